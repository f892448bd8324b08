// Hashing identifiers for the library's name indexes; not part of the public interface.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform::detail {

// A hash that ignores the case of ASCII letters: identifiers that are SameIdent hash alike.
std::size_t HashIdent(std::string_view s) noexcept;

// Hashing and comparing identifiers by SameIdent, for unordered containers that are also
// searched by string_view.
struct IdentHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return HashIdent(s); }
};
struct IdentEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept;
};

}  // namespace platform::detail
