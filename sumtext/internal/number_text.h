// sumtext/internal/number_text.h — the one reader of number text in UTF-8, for every mode
// that reads a number from text. Internal.
//
//   detail::NumberText n;
//   detail::ReadNumberText(" 1\u202F234,56 ", n);   // NumberFault::none: whole 1234, fraction "56"
//   detail::ReadNumberText("12a", n);               // NumberFault::not_a_number
//   detail::ReadNumberText("12,5 %", n, true);      // NumberFault::none: whole 12, fraction "5", mark "%"
//
// The text: blanks at either end (space, tab, line ends, U+00A0, U+202F), an optional sign,
// the whole part as plain digits or in groups of three after a first group of one to three,
// each group parted by one space, no-break space (U+00A0), narrow no-break space (U+202F) or
// apostrophe (' or U+2019), then an optional '.' or ',' and the decimals; where the mode takes
// one, a mark after them, after at most one blank: "%", "₽", "руб.". Either side of the point
// may be empty, not both. What a mode accepts beyond this (a sign, an empty side, how many
// decimals, which marks) is the mode's to decide from what was read.
#pragma once

#include <cstdint>
#include <string_view>

namespace sumtext::detail {

// Why text is no number; none when it is one.
enum class NumberFault : unsigned char { none, not_a_number };

struct NumberText {
  bool negative = false;         // a '-' was written
  bool sign = false;             // a '-' or '+' was written
  bool point = false;            // a '.' or ',' was written
  char decimal_mark = '\0';      // which of them
  bool whole_written = false;    // the whole part has at least one digit
  uint64_t whole = 0;            // the whole part, when it is at most 2^63 (the magnitude of INT64_MIN)
  bool whole_too_large = false;  // the whole part is beyond INT64_MAX
  std::string_view fraction;     // the decimals as written, a view into the text
  std::string_view mark;         // the text after the number, when the mode takes a mark: "%", "руб."
};

// Reads text as the header comment says; on a fault, number is left in an unspecified state.
// takesMark: text after the number that starts with no digit, sign or point is its mark, for
// the mode to accept or refuse; otherwise any text after the number is a fault.
NumberFault ReadNumberText(std::string_view text, NumberText& number, bool takesMark = false) noexcept;

}  // namespace sumtext::detail
