#include "platform/ident.h"

#include <algorithm>

#include "platform/sysutils.h"

namespace platform {
namespace {

constexpr bool IsAsciiLetter(char c) noexcept { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr char AsciiLower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IsValidIdent(std::string_view s) noexcept {
  if (s.empty() || IsDigit(s.front())) return false;
  return std::ranges::all_of(s, [](char c) { return IsAsciiLetter(c) || IsDigit(c) || c == '_'; });
}

bool SameIdent(std::string_view a, std::string_view b) noexcept {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace platform
