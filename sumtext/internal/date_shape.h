// sumtext/internal/date_shape.h — which of the shapes a date text has: a whole date, a year
// alone, a month of a year ("2026-12"), or a day of a month ("--12-21", "21.12"). Internal.
#pragma once

#include <string_view>

namespace sumtext::detail {

enum class DateShape : unsigned char {
  whole,       // a date or a year alone, as the Windows-1251 reader reads it
  month_year,  // "2026-12": month 1-12 of a year 1-9999
  day_month,   // "--12-21" or "21.12": a day that exists in some year
};

struct PartialDate {
  DateShape shape = DateShape::whole;
  int year = 0;
  int month = 0;
  int day = 0;
};

// The shape of text, and for a month of a year or a day of a month its parts. Error
// (invalid_input) for text of a partial shape whose month or day does not exist.
PartialDate ReadPartialDate(std::string_view text);

}  // namespace sumtext::detail
