// platform/ident.h — identifiers: the names of components, classes, properties and handlers.
//
//   platform::IsValidIdent("Word1");          // true
//   platform::IsValidIdent("1st");            // false: starts with a digit
//   platform::SameIdent("word1", "WORD1");    // true: identifiers ignore ASCII case
#pragma once

#include <string_view>

#include "platform/export.h"

namespace platform {

// ASCII letters, digits and underscores, not starting with a digit, at least one character.
SUMTEXT_API bool IsValidIdent(std::string_view s) noexcept;

// Equal when they differ at most in the case of ASCII letters.
SUMTEXT_API bool SameIdent(std::string_view a, std::string_view b) noexcept;

}  // namespace platform
