// numerals/internal/writers.h — the writers that the cardinal, ordinal and money conversions share.
// Not part of the public interface.
//
// Everything here writes to one caller-owned buffer and looks words up by number, so a
// conversion builds its text without temporaries.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "numerals/enums.h"
#include "numerals/nouns.h"
#include "platform/text.h"
#include "sumtext/internal/words_writer.h"

namespace svNumerals::detail {

using platform::AnsiString;

// The two encodings the writers write: Windows-1251, this API's own, and the core's UTF-8
// (sumtext/internal/words_writer.h). Each is a policy of the core's writers: the core's words
// come in UTF-8 and FromUtf8 encodes them at compile time. Encoded turns Windows-1251 words
// into either, so a table typed in Windows-1251 serves both:
//
//   constexpr auto kStem = Encoded<Utf8, 24>(platform::Word("тысячн").view());   // 12 bytes of UTF-8
using sumtext::detail::EncodedText;
using sumtext::detail::Utf8;

// The Windows-1251 words as they are.
struct Cp1251 {
  static constexpr std::size_t kSlotText = 31;  // the longest slot, "восемьюдесятью восемью", is 22
  static constexpr std::size_t kWordsRoom = 768;
  static constexpr bool kWholeGroups = false;
  static constexpr std::size_t FromUtf8(std::string_view utf8, char* out, std::size_t room) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
      char32_t cp = 0;
      const std::size_t length = platform::detail::DecodeUtf8(utf8, pos, cp);
      const int byte = length == 0 ? -1 : platform::detail::Cp1251Byte(cp);
      if (byte < 0 || n == room) throw "a word of the tables has no Windows-1251 text";  // stops the compilation
      out[n++] = static_cast<char>(byte);
      pos += length;
    }
    return n;
  }
};

// Windows-1251 words in UTF-8: every Cyrillic letter takes two bytes.
constexpr std::size_t Cp1251AsUtf8(std::string_view words, char* out, std::size_t room) {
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

// A word of the core's tables in Windows-1251: every one fits in a Word's 24 bytes.
struct Cp1251Word {
  std::array<char, platform::Word::kCapacity> bytes{};
  std::size_t size = 0;

  constexpr std::string_view view() const noexcept { return {bytes.data(), size}; }
};

// A UTF-8 word of the core's tables in Windows-1251; a word the code page cannot hold, or
// one too long, stops the compilation.
constexpr Cp1251Word InCp1251(std::string_view utf8) {
  Cp1251Word word;
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = 0;
    const std::size_t length = platform::detail::DecodeUtf8(utf8, pos, cp);
    const int byte = length == 0 ? -1 : platform::detail::Cp1251Byte(cp);
    if (byte < 0 || word.size == word.bytes.size()) throw "a word of the tables has no Windows-1251 text";
    word.bytes[word.size++] = static_cast<char>(byte);
    pos += length;
  }
  return word;
}

// A table of the core, row by row, in Windows-1251.
template <typename T, std::size_t N>
constexpr auto InCp1251(const std::array<T, N>& table) {
  std::array<decltype(InCp1251(table[0])), N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = InCp1251(table[i]);
  return out;
}

// Windows-1251 words in the encoding, made at compile time.
template <typename Encoding, std::size_t Capacity>
constexpr EncodedText<Encoding, Capacity> Encoded(std::string_view cp1251) {
  EncodedText<Encoding, Capacity> slot;
  if constexpr (std::is_same_v<Encoding, Utf8>) {
    slot.size = static_cast<uint8_t>(Cp1251AsUtf8(cp1251, slot.text.data(), slot.text.size()));
  } else {
    if (cp1251.size() > slot.text.size()) throw "a slot is too small for its words";  // stops the compilation
    std::copy(cp1251.begin(), cp1251.end(), slot.text.data());
    slot.size = static_cast<uint8_t>(cp1251.size());
  }
  return slot;
}

// Appends Windows-1251 text that no table holds (a noun of the dictionary, a word the user
// gave) in the encoding.
template <typename Encoding>
void AppendAs(std::string& out, std::string_view cp1251) {
  if constexpr (std::is_same_v<Encoding, Utf8>) {
    platform::AppendAnsiAsUtf8(out, cp1251);
  } else {
    out += cp1251;
  }
}

// Room WriteWords needs: the words of any 64-bit number and the scratch it writes past them.
inline constexpr std::size_t kWordsRoom = Cp1251::kWordsRoom;

// Writes a positive number in words to out (room for kWordsRoom): every non-zero group from
// the highest down, each followed by its scale word, the units group in gender sex, all
// joined by single spaces. Case and gender must be valid. Returns the end of the words; the
// bytes after it are scratch.
char* WriteWords(char* out, uint64_t value, enumPad pad, enumSex sex) noexcept;

// Room the UTF-8 writers need.
inline constexpr std::size_t kUtf8WordsRoom = Utf8::kWordsRoom;

// Room WriteWordsAs needs in each encoding.
template <typename Encoding>
inline constexpr std::size_t kWordsRoomIn = Encoding::kWordsRoom;

// The core's writers (sumtext/internal/words_writer.h) in this API's terms, in either
// encoding (Cp1251 or Utf8): the case and gender convert by value.
template <typename Encoding>
char* WriteWordsAs(char* out, uint64_t value, enumPad pad, enumSex sex) noexcept {
  return sumtext::detail::WriteWordsAs<Encoding>(out, value, static_cast<sumtext::Case>(pad),
                                                 static_cast<sumtext::Gender>(sex));
}

template <typename Encoding>
void AppendWordsAs(std::string& out, uint64_t value, enumPad pad, enumSex sex) {
  sumtext::detail::AppendWordsAs<Encoding>(out, value, static_cast<sumtext::Case>(pad),
                                           static_cast<sumtext::Gender>(sex));
}

// The numeral of a number 0 .. 2^64-1 as the agreement asks for it, as the core's
// WriteNumeralAs writes it.
template <typename Encoding>
char* WriteNumeralAs(char* out, uint64_t value, const TAgreement& agreement, enumSex sex) noexcept {
  const sumtext::detail::NounAgreement core{static_cast<sumtext::detail::NounNumber>(agreement.number),
                                            static_cast<sumtext::Case>(agreement.nounPad),
                                            static_cast<sumtext::Case>(agreement.numeralPad), agreement.lastOneGenitive,
                                            static_cast<sumtext::detail::FormSlot>(agreement.slot)};
  return sumtext::detail::WriteNumeralAs<Encoding>(out, value, core, static_cast<sumtext::Gender>(sex));
}

// Appends a group 0..999 in words to out, as Triad2Word joins it to its prefix, the prefix
// being out from position prefixStart on: when the prefix is not empty one space comes
// first, then the group's words separated by single spaces.
void AppendTriad(AnsiString& out, std::size_t prefixStart, unsigned group, enumPad pad, enumSex sex);

// Removes blanks (bytes up to the space) from both ends of out[from..].
void TrimFrom(AnsiString& out, std::size_t from);

// The arguments of Num2Word with a noun given as forms, so the writers can pass them along
// as one. With animate, the accusative follows the animate rule ("одного", "двух").
struct NumberRequest {
  int64_t value;
  enumPad pad;
  enumSex sex;
  TNounForms noun;
  std::string_view mask;
  bool animate;
};

// Appends the text of Num2Word to out in the encoding; the part appended is exactly what
// Num2Word returns, in that encoding.
template <typename Encoding>
void AppendNumberAs(AnsiString& out, const NumberRequest& request);

// Appends value and the noun that agrees with it in case pad, the numeral in the noun's
// gender, or with a mask the digits laid into it and the noun, in the encoding.
template <typename Encoding>
void AppendCountedAs(AnsiString& out, int64_t value, enumPad pad, const TNoun& noun, std::string_view mask);

}  // namespace svNumerals::detail

// Instantiated once, in numerals/words_writer.cpp.
namespace sumtext::detail {
extern template char* WriteWordsAs<svNumerals::detail::Cp1251>(char*, uint64_t, sumtext::Case,
                                                               sumtext::Gender) noexcept;
extern template void AppendWordsAs<svNumerals::detail::Cp1251>(std::string&, uint64_t, sumtext::Case, sumtext::Gender);
extern template char* WriteNumeralAs<svNumerals::detail::Cp1251>(char*, uint64_t, const NounAgreement&,
                                                                 sumtext::Gender) noexcept;
}  // namespace sumtext::detail
