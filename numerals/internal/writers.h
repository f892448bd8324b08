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

// Windows-1251, this API's encoding, as a policy of the core's writers
// (sumtext/internal/words_writer.h): the core's words come in UTF-8, and FromUtf8 encodes them
// at compile time. The writers of this API are instantiated in it alone:
//
//   constexpr auto kMinus = Encoded<Cp1251, 16>(platform::Word("минус").view());
using sumtext::detail::EncodedText;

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
  word.size = Cp1251::FromUtf8(utf8, word.bytes.data(), word.bytes.size());
  return word;
}

// A table of the core, row by row, in Windows-1251.
template <typename T, std::size_t N>
constexpr auto InCp1251(const std::array<T, N>& table) {
  std::array<decltype(InCp1251(table[0])), N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = InCp1251(table[i]);
  return out;
}

// Windows-1251 words in a slot of the encoding, made at compile time.
template <typename Encoding, std::size_t Capacity>
constexpr EncodedText<Encoding, Capacity> Encoded(std::string_view cp1251) {
  EncodedText<Encoding, Capacity> slot;
  if (cp1251.size() > slot.text.size()) throw "a slot is too small for its words";  // stops the compilation
  std::copy(cp1251.begin(), cp1251.end(), slot.text.data());
  slot.size = static_cast<uint8_t>(cp1251.size());
  return slot;
}

// Appends Windows-1251 text that no table holds (a noun of the dictionary, a word the user
// gave).
template <typename Encoding>
void AppendAs(std::string& out, std::string_view cp1251) {
  out += cp1251;
}

// Room WriteWords needs: the words of any 64-bit number and the scratch it writes past them.
inline constexpr std::size_t kWordsRoom = Cp1251::kWordsRoom;

// Writes a positive number in words to out (room for kWordsRoom): every non-zero group from
// the highest down, each followed by its scale word, the units group in gender sex, all
// joined by single spaces. Case and gender must be valid. Returns the end of the words; the
// bytes after it are scratch.
char* WriteWords(char* out, uint64_t value, enumPad pad, enumSex sex) noexcept;

// Room WriteWordsAs needs in each encoding.
template <typename Encoding>
inline constexpr std::size_t kWordsRoomIn = Encoding::kWordsRoom;

// The core's writers (sumtext/internal/words_writer.h) in this API's terms: the case and
// gender convert by value.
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
