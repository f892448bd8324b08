// sumtext/internal/number_mask.h — a whole number laid into an edit mask or a format string,
// in UTF-8. Internal.
//
//   detail::LaidIntoEditMask("000 000;0;_", "1234");    // U"1234__": one character a position
//   detail::LaidIntoEditMask("!000 000;0;_", "1234");   // U"__1 234"
//   std::string out;
//   detail::FormatWholeNumber(out, "№ %.6d", 42);        // true, out "№ 000042"
//   detail::FormatWholeNumber(out, "%s", 42);            // false: no conversion takes a number
//
// An edit mask is its body, then optionally ";" and 0 or 1 (whether the value already holds
// the literal characters, default 1), then optionally ";" and the blank character (default
// "_"). In the body 0 and 9 take a digit, # a digit or a sign, L and l a letter, A and a a
// letter or a digit, C and c any character; \ makes the next character a literal; ! fills
// from the right; > and < turn what follows to upper or lower case, <> back to as it is.
// A format string copies its text and lays the number into each
// %[index:][-][width][.precision] conversion of type d, u or x.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sumtext::detail {

// The characters of the mask with value laid in, one a position; value itself when the mask
// has no position. Both are UTF-8; a character of value that does not fit its position shows
// as the blank. A letter is one that has a case: Latin, or Cyrillic of Windows-1251.
std::u32string LaidIntoEditMask(std::string_view mask, std::string_view value);

// Appends the code points as UTF-8.
void AppendUtf8(std::string& out, std::u32string_view text);

// Appends the format string with value laid into its conversions; false, with out as it was,
// when a conversion does not take a whole number, refers to an argument other than value, or
// the string ends inside one.
bool FormatWholeNumber(std::string& out, std::string_view format, int64_t value);

}  // namespace sumtext::detail
