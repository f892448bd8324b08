// numerals/internal/encodings.h — the two encodings the writers write: the Windows-1251 words
// of the tables as they are, and the same words transcoded to UTF-8 at compile time. Internal.
//
//   constexpr auto kWord = detail::Encoded<detail::Utf8, 32>(platform::Word("тысячн").view());
//   kWord.view();   // "тысячн" in UTF-8, twelve bytes
//
// A writer templated on the encoding builds its tables with Encoded from the Windows-1251
// tables, so both encodings always hold the same words and no second table is written.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text.h"

namespace svNumerals::detail {

// The Windows-1251 words as they are.
struct Cp1251 {
  static constexpr std::size_t kSlotText = 31;  // the longest slot, "восемьюдесятью восемью", is 22
  static constexpr std::size_t Encode(std::string_view words, char* out, std::size_t room) {
    if (words.size() > room) throw "a slot is too small for its words";  // stops the compilation
    std::copy(words.begin(), words.end(), out);
    return words.size();
  }
};

// The same words in UTF-8: every Cyrillic letter takes two bytes.
struct Utf8 {
  static constexpr std::size_t kSlotText = 47;
  static constexpr std::size_t Encode(std::string_view words, char* out, std::size_t room) {
    std::size_t n = 0;
    for (const char c : words) {
      const auto b = static_cast<unsigned char>(c);
      const char32_t cp = b < 0x80 ? b : platform::detail::kCp1251High[b - 0x80];
      const std::size_t length = cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
      if (n + length > room) throw "a slot is too small for its words";  // stops the compilation
      if (length == 1) {
        out[n++] = static_cast<char>(cp);
      } else if (length == 2) {
        out[n++] = static_cast<char>(0xC0 | (cp >> 6));
        out[n++] = static_cast<char>(0x80 | (cp & 0x3F));
      } else {
        out[n++] = static_cast<char>(0xE0 | (cp >> 12));
        out[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[n++] = static_cast<char>(0x80 | (cp & 0x3F));
      }
    }
    return n;
  }
};

// Words in a slot of fixed size, so that writing them can be one copy of the whole slot
// whatever their length; the bytes past size are scratch that the next write covers.
template <typename Encoding, std::size_t Capacity>
struct EncodedText {
  std::array<char, Capacity> text{};
  uint8_t size = 0;

  constexpr std::string_view view() const noexcept { return {text.data(), size}; }
};

// Windows-1251 words in the encoding, made at compile time.
template <typename Encoding, std::size_t Capacity>
constexpr EncodedText<Encoding, Capacity> Encoded(std::string_view cp1251) {
  EncodedText<Encoding, Capacity> slot;
  slot.size = static_cast<uint8_t>(Encoding::Encode(cp1251, slot.text.data(), slot.text.size()));
  return slot;
}

}  // namespace svNumerals::detail
