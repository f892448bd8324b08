// sumtext/internal/parse_words.h — the parser's vocabulary: every form of the cardinal
// numerals and of the scale words, looked up by their text. Internal.
//
//   const parse::Word* w = parse::FindCardinalWord("двадцати");   // tens, 20, gen dat pre
//
// The words are typed here from the grammar, apart from the writers' tables, so that reading
// back what a writer wrote checks the writer.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace sumtext::parse {

// The forms a word can stand for: one bit for each case of each gender, plus the accusative
// of living beings («двух», «одного»), which the accusative of things does not share.
// Bit gender * 8 + slot; slots 0..5 are the cases in the order of sumtext::Case.
using Forms = uint32_t;
inline constexpr unsigned kAnimateSlot = 6;
inline constexpr Forms kGenderBits = 0x7F;  // the slots of one gender

// Nominative 1, genitive 2, accusative 4, dative 8, instrumental 16, prepositional 32, the
// accusative of living beings 64.
enum CaseBit : uint8_t { N = 1, G = 2, A = 4, D = 8, I = 16, P = 32, AA = 64 };

constexpr Forms InGenders(uint8_t slots, bool m, bool f, bool n) noexcept {
  return (m ? Forms{slots} : 0) | (f ? Forms{slots} << 8 : 0) | (n ? Forms{slots} << 16 : 0);
}
constexpr Forms AnyGender(uint8_t slots) noexcept { return InGenders(slots, true, true, true); }
// The slots a form has in any gender.
constexpr uint8_t Slots(Forms forms) noexcept {
  return static_cast<uint8_t>((forms | forms >> 8 | forms >> 16) & kGenderBits);
}

enum class Kind : uint8_t { zero, unit, teen, tens, hundreds, scale, none };  // none: no word yet

struct Word {
  std::string_view text;  // lower case, е for ё
  Kind kind;
  int value;                // the number; for a scale word the power of a thousand, 1 .. 6
  Forms forms;              // for a scale word: the cases its singular stands for
  uint8_t pluralSlots = 0;  // a scale word: the cases its plural stands for
};

// The word of that text (lower case, е for ё), or nullptr.
const Word* FindCardinalWord(std::string_view text) noexcept;

// Every word, for suggesting one near a misspelt word.
std::span<const Word> CardinalWords() noexcept;

// The gender of a scale word's numerals: «одна тысяча», «один миллион».
constexpr bool IsFeminineScale(int power) noexcept { return power == 1; }

}  // namespace sumtext::parse
