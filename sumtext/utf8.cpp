// Why text is not UTF-8, or cannot be taken by the Windows-1251 API, in the words that API uses.
#include <string>

#include "sumtext/internal/utf8.h"

namespace sumtext::detail {
namespace {

// "4E2D": four hex digits at least, in upper case.
std::string Hex(char32_t cp) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string s;
  const int digits = cp > 0xFFFFF ? 6 : cp > 0xFFFF ? 5 : 4;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) s += kDigits[(cp >> shift) & 0xF];
  return s;
}

}  // namespace

std::string NotText(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t cp = 0;
    const std::size_t length = DecodeUtf8(text, pos, cp);
    if (length == 0) return "is not UTF-8: a malformed sequence at byte " + std::to_string(pos + 1);
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return "holds a control character at byte " + std::to_string(pos + 1);
    pos += length;
  }
  return {};
}

std::string Cp1251Lacks(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t cp = 0;
    const std::size_t length = DecodeUtf8(text, pos, cp);
    if (length == 0) return "Invalid UTF-8 sequence at byte " + std::to_string(pos + 1);
    if (!InCp1251(cp)) {
      return "Character U+" + Hex(cp) + " at byte " + std::to_string(pos + 1) + " has no Windows-1251 code";
    }
    pos += length;
  }
  return {};
}

}  // namespace sumtext::detail
