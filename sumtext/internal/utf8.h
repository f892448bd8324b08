// sumtext/internal/utf8.h — reading UTF-8 a code point at a time, and whether text holds only
// characters that the Windows-1251 API can take. Internal.
//
//   char32_t cp = 0;
//   detail::DecodeUtf8("ж", 0, cp);           // 2, cp U+0436
//   detail::Cp1251Lacks("12 ₽");              // "Character U+20BD at byte 4 has no Windows-1251 code"
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace sumtext::detail {

// Decodes one UTF-8 sequence at s[pos]; returns its length, or 0 when it is malformed
// (truncated, overlong, a surrogate or beyond U+10FFFF).
constexpr std::size_t DecodeUtf8(std::string_view s, std::size_t pos, char32_t& cp) noexcept {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned lead = byte(pos);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  std::size_t len = 0;
  char32_t min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
    cp = lead & 0x1F;
    min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3;
    cp = lead & 0x0F;
    min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    cp = lead & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  if (pos + len > s.size()) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    const unsigned next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// The characters of Windows-1251 beyond ASCII and the 64 letters А..я: punctuation, signs and
// the letters of the other Cyrillic alphabets.
// clang-format off
inline constexpr std::array<char16_t, 64> kCp1251Others = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};
// clang-format on

// Whether Windows-1251 has a byte for the code point.
constexpr bool InCp1251(char32_t cp) noexcept {
  if (cp < 0x80 || (cp >= 0x0410 && cp <= 0x044F)) return true;
  for (const char16_t other : kCp1251Others) {
    if (other == cp) return true;
  }
  return false;
}

// Why text is not what a caller's own text may be (a noun form, a mask, a separator), naming
// the byte (counted from 1): "is not UTF-8: a malformed sequence at byte 3", "holds a control
// character at byte 2" (C0, DEL or C1, which would reach a terminal as its commands); empty
// when it is text.
std::string NotText(std::string_view text);

// Why text cannot be taken by the Windows-1251 API, naming the byte (counted from 1):
// "Invalid UTF-8 sequence at byte 3", "Character U+4E2D at byte 1 has no Windows-1251 code";
// empty when it can.
std::string Cp1251Lacks(std::string_view text);

}  // namespace sumtext::detail
