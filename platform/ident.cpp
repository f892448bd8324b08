/*
 * Checks, compares and hashes identifiers byte by byte, whatever the locale. Comparison and hash
 * must fold case alike, through AsciiLower, or equal names would hash apart.
 */
#include "platform/ident.h"

#include <algorithm>
#include <cstdint>

#include "platform/sysutils.h"

namespace platform {
namespace {

constexpr bool IsAsciiLetter(char c) noexcept { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool IsValidIdent(std::string_view s) noexcept {
  if (s.empty() || IsDigit(s.front())) return false;
  return std::ranges::all_of(s, [](char c) { return IsAsciiLetter(c) || IsDigit(c) || c == '_'; });
}

bool SameIdent(std::string_view a, std::string_view b) noexcept {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// FNV-1a over the lower-cased bytes.
std::size_t HashIdent(std::string_view s) noexcept {
  uint64_t hash = 14695981039346656037ULL;
  // Without the unsigned char cast, a byte from 0x80 up could sign-extend and flip the upper bits
  // of the hash.
  for (const char c : s) hash = (hash ^ static_cast<unsigned char>(AsciiLower(c))) * 1099511628211ULL;
  return static_cast<std::size_t>(hash);
}

}  // namespace platform
