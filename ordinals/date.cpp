// Dates and years in words: the day and the year as ordinals, the month in the genitive.
#include "ordinals/date.h"

#include <array>
#include <string>
#include <type_traits>

#include "numerals/nouns.h"
#include "sumtext/internal/date_reader.h"
#include "ordinals/internal/ordinal_forms.h"
#include "ordinals/ordinal.h"
#include "platform/errors.h"

namespace svNumerals {
namespace {

using platform::AnsiString;
using platform::Word;

// The month after a day is always in the genitive: двадцать первое декабря, к первому мая.
constexpr Word kMonths[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                            "июля",   "августа", "сентября", "октября", "ноября", "декабря"};

// The months and the «одна » that a year leaves out, in each encoding.
template <typename Encoding>
struct DateWords {
  std::array<detail::EncodedText<Encoding, 24>, 12> months;
  detail::EncodedText<Encoding, 24> one;
};

template <typename Encoding>
constexpr DateWords<Encoding> kDateWords = [] {
  DateWords<Encoding> words;
  for (int m = 0; m < 12; ++m) words.months[m] = detail::Encoded<Encoding, 24>(kMonths[m].view());
  words.one = detail::Encoded<Encoding, 24>(Word("одна ").view());
  return words;
}();

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// The number of the digits text[from, from + count), or -1 when one of them is no digit.
int ReadDigits(std::string_view text, std::size_t from, std::size_t count) noexcept {
  if (count == 0 || from + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool IsLeap(int year) noexcept { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int month, int year) noexcept {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The parts of YYYY-MM-DD, D.M.YYYY or YYYY, not yet checked against the calendar; false for
// text of another shape.
bool ReadShape(std::string_view text, TDate& d) noexcept {
  d = {};
  const std::size_t dot = text.find('.');
  if (text.find('-') != std::string_view::npos) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    d = {ReadDigits(text, 0, 4), ReadDigits(text, 5, 2), ReadDigits(text, 8, 2)};
  } else if (dot != std::string_view::npos) {
    const std::size_t second = text.find('.', dot + 1);
    if (second == std::string_view::npos || dot > 2 || second - dot - 1 > 2 || text.size() - second - 1 != 4) {
      return false;
    }
    d = {ReadDigits(text, second + 1, 4), ReadDigits(text, dot + 1, second - dot - 1), ReadDigits(text, 0, dot)};
  } else {
    if (text.size() > 4) return false;
    d.year = ReadDigits(text, 0, text.size());
  }
  return d.year >= 0 && d.month >= 0 && d.day >= 0;
}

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
  TDate d;
  const detail::DateFault fault = detail::ReadDate(Date, d);
  if (fault != detail::DateFault::none) {
    throw platform::EConvertError("'" + std::string(Date) + "' " + detail::WhyNoDate(fault, d));
  }
  return d;
}

namespace detail {

DateFault ReadDate(std::string_view text, TDate& d) noexcept {
  if (!ReadShape(text, d)) return DateFault::shape;
  if (d.year == 0) return DateFault::no_year;
  if (d.month == 0 && d.day == 0 && text.find_first_of(".-") == std::string_view::npos) return DateFault::none;
  if (d.month < 1 || d.month > 12) return DateFault::no_month;
  if (d.day == 0) return DateFault::no_day_zero;
  if (d.day > DaysIn(d.month, d.year)) return DateFault::no_such_day;
  return DateFault::none;
}

std::string WhyNoDate(DateFault fault, const TDate& d) {
  std::string why = "is not a valid date";
  switch (fault) {
    case DateFault::none:
    case DateFault::shape: return why + "; write YYYY-MM-DD, DD.MM.YYYY or a year";
    case DateFault::no_year: return why + ": there is no year 0";
    case DateFault::no_month: return why + ": there is no month " + std::to_string(d.month);
    case DateFault::no_day_zero: return why + ": there is no day 0";
    case DateFault::no_such_day:
      return why + ": " + kMonthNames[d.month - 1] + " " + std::to_string(d.year) + " has " +
             std::to_string(DaysIn(d.month, d.year)) + " days";
  }
  return why;
}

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
