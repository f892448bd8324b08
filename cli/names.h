// cli/names.h — names the user types for modes, options and encodings, in any letter case.
//
//   sumtext::cli::SameName("money", "MONEY");   // true
//   sumtext::cli::SameName("money", "mony");    // false
#pragma once

#include <string_view>

namespace sumtext::cli {

// Whether the two are equal with ASCII upper and lower case alike.
constexpr bool SameName(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace sumtext::cli
