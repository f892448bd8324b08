// sumtext/internal/words_writer.h — the writer of a number's words, from slots of words made at
// compile time, in any encoding of the words. Internal.
//
//   std::array<char, Utf8::kWordsRoom> text;
//   char* end = WriteWordsAs<Utf8>(text.data(), 21, Case::genitive, Gender::feminine);   // "двадцати одной"
//
// An encoding is a policy type: the most bytes one slot of words takes (kSlotText), the room
// the words of any number need (kWordsRoom), whether a group 1..999 gets a slot of its own
// in the cases whose groups all fit one (kWholeGroups), and a constexpr FromUtf8 that writes the tables' UTF-8 words in
// it. The core writes Utf8, the identity; the Windows-1251 API brings its own policy and instantiates the templates of
// sumtext/internal/words_slots.h with it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sumtext/grammar.h"
#include "sumtext/internal/agreement.h"

namespace sumtext::detail {

// The words of the tables as they are.
struct Utf8 {
  static constexpr std::size_t kSlotText = 47;  // the longest slot, "восемьюдесятью четырьмя", is 45
  static constexpr std::size_t kWordsRoom = 1152;
  // A group's words in one slot, in every case but the instrumental: tables of 64 KB pay
  // where the words are many.
  static constexpr bool kWholeGroups = true;
  static constexpr std::size_t FromUtf8(std::string_view words, char* out, std::size_t room) {
    if (words.size() > room) throw "a slot is too small for its words";  // stops the compilation
    std::copy(words.begin(), words.end(), out);
    return words.size();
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

// UTF-8 words of the tables in the encoding, made at compile time.
template <typename Encoding, std::size_t Capacity>
constexpr EncodedText<Encoding, Capacity> EncodedFromUtf8(std::string_view utf8) {
  EncodedText<Encoding, Capacity> slot;
  slot.size = static_cast<uint8_t>(Encoding::FromUtf8(utf8, slot.text.data(), slot.text.size()));
  return slot;
}

// Writes a positive number in words to out (room for Encoding::kWordsRoom): every non-zero
// group from the highest down, each followed by its scale word, the units group in the
// gender, all joined by single spaces. Case and gender must be members. Returns the end of
// the words; the bytes after it are scratch.
template <typename Encoding>
char* WriteWordsAs(char* out, uint64_t value, Case grammaticalCase, Gender gender) noexcept;

// Appends the words of a positive number as WriteWordsAs writes them: a number below 1000
// from a buffer of one group, a longer one from one of Encoding::kWordsRoom, each copied into
// out once.
template <typename Encoding>
void AppendWordsAs(std::string& out, uint64_t value, Case grammaticalCase, Gender gender);

// Writes the numeral of a number 0 .. 2^64-1 as the agreement asks for it to out (room for
// Encoding::kWordsRoom): zero, or the words in the numeral's case, with a final "один" as
// "одного" for the animate accusative. Case and gender must be members. Returns the end of
// the words; the bytes after it are scratch.
template <typename Encoding>
char* WriteNumeralAs(char* out, uint64_t value, const NounAgreement& agreement, Gender gender) noexcept;

extern template char* WriteWordsAs<Utf8>(char*, uint64_t, Case, Gender) noexcept;
extern template void AppendWordsAs<Utf8>(std::string&, uint64_t, Case, Gender);
extern template char* WriteNumeralAs<Utf8>(char*, uint64_t, const NounAgreement&, Gender) noexcept;

}  // namespace sumtext::detail
