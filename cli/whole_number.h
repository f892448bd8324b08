// cli/whole_number.h — a whole number as the user typed it.
//
//   sumtext::cli::ReadWholeNumber("-42");                   // -42
//   sumtext::cli::ReadWholeNumber("+7");                    // 7
//   sumtext::cli::ReadWholeNumber("12a");                   // InputError "is not a number"
//   sumtext::cli::ReadWholeNumber("9223372036854775808");   // InputError "is out of range: …"
#pragma once

#include <cstdint>
#include <string_view>

namespace sumtext::cli {

// Decimal digits with an optional leading '+' or '-', and nothing else. Raises InputError.
int64_t ReadWholeNumber(std::string_view text);

}  // namespace sumtext::cli
