// cli/whole_number.h — a whole number as the user typed it.
//
//   sumtext::cli::ReadWholeNumber("-42");                   // -42
//   sumtext::cli::ReadWholeNumber("+7");                    // 7
//   sumtext::cli::ReadWholeNumber("1 234");                 // 1234: groups of three, as the core reads them
//   sumtext::cli::ReadWholeNumber("5'000");                 // 5000
//   sumtext::cli::ReadWholeNumber("12a");                   // sumtext::Error "'12a' is not a number"
//   sumtext::cli::ReadWholeNumber("9223372036854775808");   // sumtext::Error "… is out of range: …"
#pragma once

#include <cstdint>
#include <string_view>

namespace sumtext::cli {

// Whether c is one of the ASCII digits 0..9, in any locale.
constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Decimal digits with an optional leading '+' or '-', plain or in groups of three parted by a
// space, U+00A0, U+202F or an apostrophe (' or U+2019), as sumtext::read_whole_number reads
// them; plain digits, the usual input, without its checks. Raises sumtext::Error:
// invalid_input for text that is no whole number, out_of_range beyond 64 bits.
int64_t ReadWholeNumber(std::string_view text);

}  // namespace sumtext::cli
