// numerals/internal/fraction_words.h — the core's words of a decimal fraction, «целая» and
// «десятая» .. «миллионная», in either encoding and as nouns that agree with their numeral.
// Internal to the library.
//
//   detail::FractionWordFor(21, detail::kWholeWord, wpD);        // "целой"
//   detail::FractionWordFor(5, detail::kDecimalWords[1], wpT);   // "сотыми"
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "numerals/internal/agreement.h"
#include "numerals/internal/word_tables.h"
#include "numerals/internal/writers.h"
#include "numerals/nouns.h"
#include "sumtext/internal/fraction_words.h"

namespace svNumerals::detail {

// A fraction word of the core in Windows-1251. It declines as a feminine adjective whose noun
// («часть», «доля») is left out, and counts as a feminine noun: after 2-4 it is «целых»,
// «десятых», as after 5.
struct FractionWord {
  std::array<Cp1251Word, kCaseCount> singular;  // одна целая, одной десятой
  std::array<Cp1251Word, kCaseCount> plural;    // пяти целых, двум десятым
};

constexpr FractionWord InCp1251(const sumtext::detail::FractionWord& word) {
  return {InCp1251(word.singular), InCp1251(word.plural)};
}

// «целая», and the decimals by their number, one to six.
inline constexpr FractionWord kWholeWords = InCp1251(sumtext::detail::kWholeWords);
inline constexpr std::array<FractionWord, 6> kDecimalWordTable = [] {
  std::array<FractionWord, 6> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = InCp1251(sumtext::detail::kDecimalWordTable[i]);
  return table;
}();

// The paradigm of a fraction word, for the agreement rule that every noun follows.
constexpr TNoun MakeFractionNoun(const FractionWord& word) {
  TNoun noun;
  for (int c = 0; c < kCaseCount; ++c) {
    noun.singular[c] = word.singular[c].view();
    noun.plural[c] = word.plural[c].view();
  }
  noun.few = word.plural[wpI].view();
  noun.gender = wsWoman;
  return noun;
}

inline constexpr TNoun kWholeWord = MakeFractionNoun(kWholeWords);

// clang-format off
inline constexpr std::array<TNoun, 6> kDecimalWords = {
    MakeFractionNoun(kDecimalWordTable[0]), MakeFractionNoun(kDecimalWordTable[1]),
    MakeFractionNoun(kDecimalWordTable[2]), MakeFractionNoun(kDecimalWordTable[3]),
    MakeFractionNoun(kDecimalWordTable[4]), MakeFractionNoun(kDecimalWordTable[5]),
};
// clang-format on

// The fraction words in an encoding (Cp1251 or Utf8 of numerals/internal/writers.h), made at
// compile time: «целая», then the decimals «десятая» .. «миллионная».
template <typename Encoding>
struct EncodedFractionWords {
  using Forms = std::array<EncodedText<Encoding, 32>, kCaseCount>;
  std::array<Forms, 7> singular;
  std::array<Forms, 7> plural;
};

template <typename Encoding>
inline constexpr EncodedFractionWords<Encoding> kFractionText = [] {
  EncodedFractionWords<Encoding> text;
  for (int w = 0; w < 7; ++w) {
    const FractionWord& word = w == 0 ? kWholeWords : kDecimalWordTable[w - 1];
    for (int c = 0; c < kCaseCount; ++c) {
      text.singular[w][c] = Encoded<Encoding, 32>(word.singular[c].view());
      text.plural[w][c] = Encoded<Encoding, 32>(word.plural[c].view());
    }
  }
  return text;
}();

// The same words as nouns in the encoding, for the agreement rule: «целая», then the decimals.
template <typename Encoding>
inline constexpr std::array<TNoun, 7> kFractionNouns = [] {
  std::array<TNoun, 7> nouns;
  for (int w = 0; w < 7; ++w) {
    for (int c = 0; c < kCaseCount; ++c) {
      nouns[w].singular[c] = kFractionText<Encoding>.singular[w][c].view();
      nouns[w].plural[c] = kFractionText<Encoding>.plural[w][c].view();
    }
    nouns[w].few = nouns[w].plural[wpI];
    nouns[w].gender = wsWoman;
  }
  return nouns;
}();

// The form of a fraction word after its feminine numeral value in case pad.
constexpr std::string_view FractionWordFor(uint64_t value, const TNoun& word, enumPad pad) noexcept {
  return FormOf(word, Agreement(value, pad, wsWoman, false));
}

// Appends the words of a number with decimals in the encoding (Cp1251 or Utf8 of
// numerals/internal/writers.h): both parts, each a feminine numeral and its fraction word,
// then the unit, when there is one, in the genitive singular.
template <typename Encoding>
void AppendFractionAs(std::string& out, uint64_t whole, uint32_t fraction, int decimals, enumPad pad,
                      const TNoun* unit);

}  // namespace svNumerals::detail
