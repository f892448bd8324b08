// Dates and years in words in Windows-1251, by the core's writer of dates: the day and the
// year as ordinals, the month in the genitive.
#include "ordinals/date.h"

#include <string>

#include "numerals/nouns.h"
#include "ordinals/internal/ordinal_forms.h"
#include "ordinals/ordinal.h"
#include "platform/errors.h"
#include "sumtext/grammar.h"
#include "sumtext/internal/date_reader.h"
#include "sumtext/internal/date_slots.h"
#include "sumtext/internal/noun_view.h"

namespace svNumerals {
namespace {

using platform::AnsiString;
using platform::Word;

// «год» of the noun dictionary.
const TNoun& Year() {
  static constexpr Word kName("год");
  static const TNoun& year = NounByName(kName.view());
  return year;
}

// «год» as the core's writer counts it, viewing the dictionary's Windows-1251 text.
const sumtext::detail::NounView& YearView() {
  static const sumtext::detail::NounView view = [] {
    const TNoun& year = Year();
    sumtext::detail::NounView noun;
    noun.singular = year.singular;
    noun.plural = year.plural;
    noun.few = year.few;
    noun.count_plural = year.countPlural;
    noun.locative = year.locative;
    noun.gender = static_cast<sumtext::Gender>(year.gender);
    noun.animate = year.animate;
    noun.locative_after_cardinal = year.locativeAfterCardinal;
    return noun;
  }();
  return view;
}

}  // namespace

TDate ParseDate(std::string_view Date) {
  sumtext::detail::CalendarDate d;
  const sumtext::detail::DateFault fault = sumtext::detail::ReadDate(Date, d);
  if (fault != sumtext::detail::DateFault::none) {
    throw platform::EConvertError("'" + std::string(Date) + "' " + sumtext::detail::WhyNoDate(fault, d));
  }
  return {d.year, d.month, d.day};
}

namespace detail {

template <typename Encoding>
void AppendDateAs(std::string& out, const TDate& d, enumPad pad) {
  sumtext::detail::AppendDateAs<Encoding>(out, {d.year, d.month, d.day}, static_cast<sumtext::Case>(pad), YearView());
}

template void AppendDateAs<Cp1251>(std::string&, const TDate&, enumPad);

}  // namespace detail

AnsiString Date2Word(std::string_view Date, enumPad Pad) {
  const TDate d = ParseDate(Date);
  if (!IsValid(Pad)) return {};
  AnsiString out;
  detail::AppendDateAs<detail::Cp1251>(out, d, Pad);
  return out;
}

}  // namespace svNumerals
