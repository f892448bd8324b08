// sumtext/internal/date_slots.h — how the writer of sumtext/internal/date_writer.h writes: the
// months in the genitive in an encoding, made at compile time from the UTF-8 table, and the
// ordinals of the day and the year. Internal; included only by the sources that instantiate
// the writer for an encoding.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "sumtext/internal/date_writer.h"
#include "sumtext/internal/month_words.h"
#include "sumtext/internal/ordinal_writer.h"
#include "sumtext/internal/words_writer.h"

namespace sumtext::detail::dates {

// The months and the «одна » that a year leaves out.
template <typename Encoding>
struct DateWords {
  std::array<EncodedText<Encoding, 24>, 12> months;
  EncodedText<Encoding, 24> one;
};

template <typename Encoding>
constexpr DateWords<Encoding> kDateWords = [] {
  DateWords<Encoding> words;
  // The month after a day is always in the genitive: двадцать первое декабря, к первому мая.
  for (int m = 0; m < 12; ++m) {
    words.months[m] = EncodedFromUtf8<Encoding, 24>(kMonths[m][static_cast<int>(Case::genitive)]);
  }
  words.one = EncodedFromUtf8<Encoding, 24>("одна ");
  return words;
}();

template <typename Encoding>
void AppendOrdinal(std::string& out, int value, Case c, Gender g) {
  std::array<char, kOrdinalRoom<Encoding>> text;
  const char* end = WriteOrdinalNumberAs<Encoding>(text.data(), static_cast<uint64_t>(value), c, g, false);
  out.append(text.data(), static_cast<std::size_t>(end - text.data()));
}

// The ordinal of a year: 1999 is «тысяча девятьсот девяносто девятый», without «одна».
template <typename Encoding>
void AppendYearOrdinal(std::string& out, int year, Case c) {
  const std::size_t start = out.size();
  AppendOrdinal<Encoding>(out, year, c, Gender::masculine);
  const std::string_view one = kDateWords<Encoding>.one.view();
  if (std::string_view(out).substr(start).starts_with(one)) out.erase(start, one.size());
}

// Room for the words of any date in letters, reserved at once so the text never grows.
inline constexpr std::size_t kDateRoom = 160;

}  // namespace sumtext::detail::dates

namespace sumtext::detail {

template <typename Encoding>
void AppendDateAs(std::string& out, const CalendarDate& date, Case grammaticalCase, const NounView& year) {
  out.reserve(out.size() + dates::kDateRoom * ((Encoding::kWordsRoom + 767) / 768));
  if (date.month == 0) {
    // The noun after a year alone: the case asked, but the locative «году» for the
    // prepositional, as in «в две тысячи двадцать шестом году».
    dates::AppendYearOrdinal<Encoding>(out, date.year, grammaticalCase);
    out += ' ';
    out += grammaticalCase == Case::prepositional ? year.locative_form()
                                                  : year.singular[static_cast<std::size_t>(grammaticalCase)];
    return;
  }
  dates::AppendOrdinal<Encoding>(out, date.day, grammaticalCase, Gender::neuter);
  out += ' ';
  out += dates::kDateWords<Encoding>.months[date.month - 1].view();
  out += ' ';
  dates::AppendYearOrdinal<Encoding>(out, date.year, Case::genitive);
  out += ' ';
  out += year.singular[static_cast<std::size_t>(Case::genitive)];
}

}  // namespace sumtext::detail
