// sumtext/internal/date_reader.h — the reader of dates, reporting why text is no date instead
// of raising, so that each interface raises its own error. Internal.
//
//   CalendarDate d;
//   detail::ReadDate("2026-02-30", d);            // DateFault::no_such_day
//   detail::WhyNoDate(DateFault::no_such_day, d); // "is not a valid date: February 2026 has 28 days"
#pragma once

#include <string>
#include <string_view>

namespace sumtext::detail {

// A date as read: a year alone has month and day 0.
struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

enum class DateFault : unsigned char {
  none,
  shape,        // neither YYYY-MM-DD, D.M.YYYY nor a year
  no_year,      // the year 0
  no_month,     // a month beyond 1 .. 12
  no_day_zero,  // the day 0
  no_such_day,  // a day beyond its month's
};

// Reads YYYY-MM-DD, D.M.YYYY or a year of up to four digits (the bytes are ASCII in every
// encoding a date can be written in, so the reading is the same for Windows-1251 and UTF-8
// text). On a fault, date holds what was read of the parts.
DateFault ReadDate(std::string_view text, CalendarDate& date) noexcept;

// What follows the quoted text in the message of a fault: "is not a valid date; write
// YYYY-MM-DD, DD.MM.YYYY or a year". ASCII, so it reads the same in either encoding.
std::string WhyNoDate(DateFault fault, const CalendarDate& date);

}  // namespace sumtext::detail
