// The partial shapes of a date: a month of a year, and a day of a month without a year.
#include <string>

#include "sumtext/internal/convert.h"
#include "sumtext/internal/date_shape.h"

namespace sumtext::detail {
namespace {

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The digits of text[from, from + count) as a number; false when any is not a digit.
bool Digits(std::string_view text, std::size_t from, std::size_t count, int& value) noexcept {
  if (from + count > text.size()) return false;
  value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (!IsDigit(text[i])) return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// The most days a month has in any year: February has 29 in a leap year.
int MostDays(int month) noexcept {
  constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kDays[month - 1];
}

void CheckMonth(std::string_view text, int month) {
  if (month < 1 || month > 12) {
    throw Error(ErrorKind::invalid_input,
                Quoted(text, "is not a valid date: the month " + std::to_string(month) + " is none of 1 to 12"));
  }
}

void CheckDay(std::string_view text, int day, int month) {
  CheckMonth(text, month);
  if (day < 1 || day > MostDays(month)) {
    throw Error(ErrorKind::invalid_input, Quoted(text, "is not a valid date: the month " + std::to_string(month) +
                                                           " has no day " + std::to_string(day)));
  }
}

// "D.M", "DD.MM" and the mixes: one or two digits either side of one point.
bool ReadDayDotMonth(std::string_view text, PartialDate& date) noexcept {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos || point == 0 || point > 2 || text.size() - point - 1 == 0 ||
      text.size() - point - 1 > 2) {
    return false;
  }
  return Digits(text, 0, point, date.day) && Digits(text, point + 1, text.size() - point - 1, date.month);
}

}  // namespace

PartialDate ReadPartialDate(std::string_view text) {
  PartialDate date;
  if (text.size() == 7 && text[4] == '-' && Digits(text, 0, 4, date.year) && Digits(text, 5, 2, date.month)) {
    date.shape = DateShape::month_year;
    CheckMonth(text, date.month);
    if (date.year == 0) throw Error(ErrorKind::invalid_input, Quoted(text, "is not a valid date: there is no year 0"));
    return date;
  }
  const bool isoDay = text.size() == 7 && text.starts_with("--") && text[4] == '-' && Digits(text, 2, 2, date.month) &&
                      Digits(text, 5, 2, date.day);
  if (!isoDay && !ReadDayDotMonth(text, date)) return PartialDate{};
  date.shape = DateShape::day_month;
  CheckDay(text, date.day, date.month);
  return date;
}

}  // namespace sumtext::detail
