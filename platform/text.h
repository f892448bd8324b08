// platform/text.h — Windows-1251 text: the string type, compile-time literals, UTF-8 conversion.
//
//   using namespace platform::literals;
//   platform::AnsiString noun = "рубля"_cp1251;        // five bytes of Windows-1251
//   constexpr platform::Word kHundred("сто");          // three bytes, in a word table
//   std::string utf8 = platform::AnsiToUtf8(noun);     // "рубля" again, as UTF-8
//   platform::Utf8ToAnsi("€ №");                       // throws nothing: both are in the code page
//   platform::Utf8ToAnsi("中");                         // throws EConvertError naming byte 1
//
// Literals are written as UTF-8 in the source and turned into Windows-1251 by a consteval
// constructor, so a character outside the code page is a compile error, not a run-time one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// Text of the library: one byte a character, in the Windows-1251 code page.
using AnsiString = std::string;

namespace detail {

// The Unicode code point of each Windows-1251 byte from 0x80 to 0xFF. The one code the
// page leaves unassigned, 0x98, maps to U+0098 so that all 256 bytes round-trip.
inline constexpr std::array<char16_t, 128> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0 А..
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // ..Я
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,                                  // E0 а..
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443,
    0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // ..я
};

// The Windows-1251 byte of a code point, or -1 when the code page has none.
constexpr int Cp1251Byte(char32_t cp) noexcept {
  if (cp < 0x80) return static_cast<int>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(cp - 0x0410 + 0xC0);
  for (std::size_t i = 0; i < kCp1251High.size(); ++i) {
    if (kCp1251High[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// Decodes one UTF-8 sequence at s[pos]; returns its length, or 0 when it is malformed
// (truncated, overlong, a surrogate or beyond U+10FFFF).
constexpr std::size_t DecodeUtf8(std::string_view s, std::size_t pos, char32_t& cp) noexcept {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned lead = byte(pos);
  std::size_t len = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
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
  } else return 0;
  if (pos + len > s.size()) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    const unsigned next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// A compile-time failure: calling this in a constant expression stops the build.
void LiteralNotInCp1251();  // never defined

}  // namespace detail

// A constant Windows-1251 text of at most Capacity bytes, built from a UTF-8 literal at
// compile time. Word tables hold these; view() gives the bytes without any conversion.
template <std::size_t Capacity>
class FixedText {
 public:
  template <std::size_t N>
  consteval FixedText(const char (&utf8)[N]) {  // NOLINT: implicit, so tables read as literals
    const std::string_view in(utf8, N - 1);
    for (std::size_t pos = 0; pos < in.size();) {
      char32_t cp = 0;
      const std::size_t len = detail::DecodeUtf8(in, pos, cp);
      const int b = len == 0 ? -1 : detail::Cp1251Byte(cp);
      if (b < 0 || size_ >= Capacity) detail::LiteralNotInCp1251();
      bytes_[size_++] = static_cast<char>(b);
      pos += len;
    }
  }
  constexpr FixedText() = default;

  static constexpr std::size_t kCapacity = Capacity;

  constexpr std::string_view view() const noexcept { return {bytes_.data(), size_}; }
  constexpr std::size_t size() const noexcept { return size_; }
  constexpr bool empty() const noexcept { return size_ == 0; }

  // Implicit, so a literal goes wherever the library takes text.
  constexpr operator std::string_view() const noexcept { return view(); }  // NOLINT
  operator AnsiString() const { return AnsiString(view()); }               // NOLINT

 private:
  std::array<char, Capacity> bytes_{};
  std::size_t size_ = 0;
};

template <std::size_t N>
FixedText(const char (&)[N]) -> FixedText<N>;

// A word of a table: every numeral, scale word, stem and ending fits in 24 bytes.
using Word = FixedText<24>;

namespace detail {

// A UTF-8 string literal as a template argument: room for its bytes and the final NUL.
template <std::size_t N>
struct Utf8Literal {
  consteval Utf8Literal(const char (&utf8)[N]) {  // NOLINT: implicit, from the literal itself
    for (std::size_t i = 0; i < N; ++i) text[i] = utf8[i];
  }
  char text[N];
};

}  // namespace detail

inline namespace literals {

// "рубля"_cp1251: the Windows-1251 text of a UTF-8 literal, made at compile time, so the
// Windows-1251 functions can be called with Russian words as they are written:
//
//   using namespace platform::literals;
//   svNumerals::TCustomWord::SelNumWord("22", "рубль"_cp1251, "рубля"_cp1251, "рублей"_cp1251);
template <detail::Utf8Literal Literal>
consteval FixedText<sizeof(Literal.text)> operator""_cp1251() {
  return FixedText<sizeof(Literal.text)>(Literal.text);
}

}  // namespace literals

// Converts UTF-8 to Windows-1251. Malformed UTF-8, or a character that the code page lacks,
// raises EConvertError naming the byte position (counted from 1).
SUMTEXT_API AnsiString Utf8ToAnsi(std::string_view utf8);

// Converts Windows-1251 to UTF-8. Every byte has a character, so this never fails.
SUMTEXT_API std::string AnsiToUtf8(std::string_view ansi);

// The same, appended to out, for callers that reuse one buffer.
SUMTEXT_API void AppendAnsiAsUtf8(std::string& out, std::string_view ansi);

}  // namespace platform
