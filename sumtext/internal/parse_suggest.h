// sumtext/internal/parse_suggest.h — the word meant by a misspelt one. Internal.
//
//   parse::WithinOneLetter("двадцть", "двадцать");   // true: one letter left out
#pragma once

#include <string_view>

namespace sumtext::parse {

// Whether a and b differ by one letter put in, left out or changed (UTF-8, letter by letter),
// and are not the same.
bool WithinOneLetter(std::string_view a, std::string_view b) noexcept;

}  // namespace sumtext::parse
