// Dates and years in words: the day and the year as ordinals, the month in the genitive.
#include "ordinals/date.h"

#include <array>
#include <string>
#include <type_traits>

#include "numerals/nouns.h"
#include "ordinals/internal/ordinal_forms.h"
#include "ordinals/ordinal.h"
#include "platform/errors.h"
#include "sumtext/grammar.h"
#include "sumtext/internal/date_reader.h"
#include "sumtext/internal/month_words.h"

namespace svNumerals {
namespace {

using platform::AnsiString;
using platform::Word;

// The months and the «одна » that a year leaves out, in each encoding.
template <typename Encoding>
struct DateWords {
  std::array<detail::EncodedText<Encoding, 24>, 12> months;
  detail::EncodedText<Encoding, 24> one;
};

template <typename Encoding>
constexpr DateWords<Encoding> kDateWords = [] {
  DateWords<Encoding> words;
  // The month after a day is always in the genitive: двадцать первое декабря, к первому мая.
  for (int m = 0; m < 12; ++m) {
    const std::string_view month = sumtext::detail::kMonths[m][static_cast<int>(sumtext::Case::genitive)];
    words.months[m] = detail::Encoded<Encoding, 24>(detail::InCp1251(month).view());
  }
  words.one = detail::Encoded<Encoding, 24>(Word("одна ").view());
  return words;
}();

// Appends an ordinal.
template <typename Encoding>
void AppendOrdinal(std::string& out, int value, enumPad pad, enumSex sex) {
  std::array<char, detail::kOrdinalRoomIn<Encoding>> text;
  const char* end = detail::WriteOrdinalNumberAs<Encoding>(text.data(), static_cast<uint64_t>(value), pad, sex, false);
  out.append(text.data(), static_cast<std::size_t>(end - text.data()));
}

// Appends the ordinal of a year: 1999 is «тысяча девятьсот девяносто девятый», without «одна».
template <typename Encoding>
void AppendYearOrdinal(std::string& out, int year, enumPad pad) {
  const std::size_t start = out.size();
  AppendOrdinal<Encoding>(out, year, pad, wsMan);
  const std::string_view one = kDateWords<Encoding>.one.view();
  if (std::string_view(out).substr(start).starts_with(one)) out.erase(start, one.size());
}

// Room for the words of any date, reserved at once so the text never grows.
constexpr std::size_t kDateRoom = 160;

// «год» of the noun dictionary.
const TNoun& Year() {
  static constexpr Word kName("год");
  static const TNoun& year = NounByName(kName.view());
  return year;
}

// The noun after a year alone: the case asked, but the locative «году» for the
// prepositional, as in «в две тысячи двадцать шестом году».
std::string_view YearNoun(enumPad pad) { return pad == wpP ? Year().Locative() : Year().singular[pad]; }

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
  out.reserve(out.size() + kDateRoom * (std::is_same_v<Encoding, Utf8> ? 2 : 1));
  if (d.month == 0) {
    AppendYearOrdinal<Encoding>(out, d.year, pad);
    out += ' ';
    AppendAs<Encoding>(out, YearNoun(pad));
    return;
  }
  AppendOrdinal<Encoding>(out, d.day, pad, wsNone);
  out += ' ';
  out += kDateWords<Encoding>.months[d.month - 1].view();
  out += ' ';
  AppendYearOrdinal<Encoding>(out, d.year, wpR);
  out += ' ';
  AppendAs<Encoding>(out, Year().singular[wpR]);
}

template void AppendDateAs<Cp1251>(std::string&, const TDate&, enumPad);
template void AppendDateAs<Utf8>(std::string&, const TDate&, enumPad);

}  // namespace detail

AnsiString Date2Word(std::string_view Date, enumPad Pad) {
  const TDate d = ParseDate(Date);
  if (!IsValid(Pad)) return {};
  AnsiString out;
  detail::AppendDateAs<detail::Cp1251>(out, d, Pad);
  return out;
}

}  // namespace svNumerals
