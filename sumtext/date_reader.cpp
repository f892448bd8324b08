// The reader of dates: the shape of the text, then the calendar.
#include "sumtext/internal/date_reader.h"

namespace sumtext::detail {
namespace {

// Turns date text into year, month and day, and explains a refusal in words. ReadDate first has
// ReadShape split the text by its separators, then checks the numbers against the calendar and
// returns the first fault it meets. WhyNoDate takes that fault with the same CalendarDate, because
// its messages quote the numbers read.
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// The number of the digits text[from, from + count), or -1 when one of them is no digit.
int ReadDigits(std::string_view text, std::size_t from, std::size_t count) noexcept {
  // An empty run is a failure too, so empty text or a missing day, as in ".2.2026", is refused as
  // a wrong shape.
  if (count == 0 || from + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool IsLeap(int year) noexcept { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must be 1 to 12, as it indexes the table; ReadDate checks it before calling.
int DaysIn(int month, int year) noexcept {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The parts of YYYY-MM-DD, D.M.YYYY or YYYY, not yet checked against the calendar; false for
// text of another shape.
bool ReadShape(std::string_view text, CalendarDate& d) noexcept {
  d = {};
  const std::size_t dot = text.find('.');
  // Hyphens are tested first, so text with both separators must pass as YYYY-MM-DD or fail.
  if (text.find('-') != std::string_view::npos) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    d = {ReadDigits(text, 0, 4), ReadDigits(text, 5, 2), ReadDigits(text, 8, 2)};
  } else if (dot != std::string_view::npos) {
    const std::size_t second = text.find('.', dot + 1);
    // For "1.02.2026" dot is 1 and second is 4: one digit of day, two of month and 9 - 4 - 1 = 4
    // of year.
    if (second == std::string_view::npos || dot > 2 || second - dot - 1 > 2 || text.size() - second - 1 != 4) {
      return false;
    }
    d = {ReadDigits(text, second + 1, 4), ReadDigits(text, dot + 1, second - dot - 1), ReadDigits(text, 0, dot)};
  } else {
    if (text.size() > 4) return false;
    d.year = ReadDigits(text, 0, text.size());
  }
  // A part the shape lacks stays 0, while -1 marks one that could not be read.
  return d.year >= 0 && d.month >= 0 && d.day >= 0;
}

}  // namespace

DateFault ReadDate(std::string_view text, CalendarDate& d) noexcept {
  if (!ReadShape(text, d)) return DateFault::shape;
  if (d.year == 0) return DateFault::no_year;
  // "00.00.2026" also leaves month and day at 0; the search for a separator tells it from a bare
  // "2026" and lets it go on to fail as no_month.
  if (d.month == 0 && d.day == 0 && text.find_first_of(".-") == std::string_view::npos) return DateFault::none;
  if (d.month < 1 || d.month > 12) return DateFault::no_month;
  if (d.day == 0) return DateFault::no_day_zero;
  // Needs the month check above. "29.02.2023" fails as 29 > 28, while 2024 allows it.
  if (d.day > DaysIn(d.month, d.year)) return DateFault::no_such_day;
  return DateFault::none;
}

// The text has no subject, since the caller puts the quoted value before it. For "2026-02-30" it
// ends in "February 2026 has 28 days".
std::string WhyNoDate(DateFault fault, const CalendarDate& d) {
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

}  // namespace sumtext::detail
