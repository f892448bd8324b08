// platform/ident.h — identifiers: the names of components, classes, properties and handlers.
//
//   platform::IsValidIdent("Word1");          // true
//   platform::IsValidIdent("1st");            // false: starts with a digit
//   platform::SameIdent("word1", "WORD1");    // true: identifiers ignore ASCII case
//   platform::HashIdent("word1") == platform::HashIdent("WORD1");   // true
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// ASCII letters, digits and underscores, not starting with a digit, at least one character.
bool IsValidIdent(std::string_view s) noexcept;

// Equal when they differ at most in the case of ASCII letters.
bool SameIdent(std::string_view a, std::string_view b) noexcept;

// A hash that ignores the case of ASCII letters: identifiers that are SameIdent hash alike.
std::size_t HashIdent(std::string_view s) noexcept;

}  // namespace platform
