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

#include <cstddef>
#include <cstdint>
#include <optional>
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

// The arguments of a format string, as its writer asks for them by their place.
class FormatArguments {
 public:
  virtual std::size_t Count() const noexcept = 0;
  // The argument as a width, a precision or the place of the next one; nullopt when it is not
  // a whole number.
  virtual std::optional<int64_t> Whole(std::size_t place) const noexcept = 0;
  // Appends the argument by the conversion's type letter, in lower case, and precision (-1 for
  // none); false, having appended nothing, when the type does not take the argument.
  virtual bool Append(std::string& out, std::size_t place, char type, int precision) const = 0;

 protected:
  ~FormatArguments() = default;
};

// The format string with the arguments laid into its %[index:][-][width][.precision]type
// conversions (widths, precisions and indexes at most 4096, '*' taking the next argument);
// false, with out as it was, when a conversion does not suit its argument, an argument is
// missing, an index is out of range or the string ends inside a conversion.
bool FormatTo(std::string& out, std::string_view format, const FormatArguments& args);

// Appends an integer conversion: 'd' signed decimal, 'u' the 64 bits unsigned, 'x' the 64
// bits in upper-case hex; precision (or -1 for none) is the minimum number of digits.
void AppendIntegerConversion(std::string& out, char type, int precision, int64_t value);

}  // namespace sumtext::detail
