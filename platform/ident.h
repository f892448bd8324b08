// platform/ident.h — identifiers: the names of components, classes, properties and handlers.
//
//   platform::IsValidIdent("Word1");          // true
//   platform::IsValidIdent("1st");            // false: starts with a digit
//   platform::SameIdent("word1", "WORD1");    // true: identifiers ignore ASCII case
//   std::unordered_map<std::string, int, platform::IdentHash, platform::IdentEqual> byName;
//   byName["Word1"] = 1;
//   byName.find(std::string_view("WORD1"));   // finds it: hashed and compared by SameIdent
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/export.h"

namespace platform {

// ASCII letters, digits and underscores, not starting with a digit, at least one character.
SUMTEXT_API bool IsValidIdent(std::string_view s) noexcept;

// Equal when they differ at most in the case of ASCII letters.
SUMTEXT_API bool SameIdent(std::string_view a, std::string_view b) noexcept;

// A hash that ignores the case of ASCII letters: identifiers that are SameIdent hash alike.
SUMTEXT_API std::size_t HashIdent(std::string_view s) noexcept;

// Hashing and comparing identifiers by SameIdent, for unordered containers that are also
// searched by string_view.
struct IdentHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return HashIdent(s); }
};
struct IdentEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return SameIdent(a, b); }
};

}  // namespace platform
