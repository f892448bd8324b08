// sumtext/internal/parse_digits.h — a whole number written in digits, in groups parted by
// spaces, apostrophes or no-break spaces: «85 000», «1'234». Internal.
//
//   int64_t v = 0;
//   parse::ReadDigits("1 234", v);   // true, v 1234
#pragma once

#include <cstdint>
#include <string_view>

namespace sumtext::parse {

// False for text that is not digits with such separators between them, or beyond 2^63-1.
bool ReadDigits(std::string_view text, int64_t& value) noexcept;

// Whether a word is digits alone.
bool IsDigits(std::string_view word) noexcept;

}  // namespace sumtext::parse
