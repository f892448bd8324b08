// numerals/internal/fraction_words.h — the core's words of a decimal fraction, «целая» and
// «десятая» .. «миллионная», in Windows-1251 as nouns that agree with their numeral.
// Internal to the library.
//
//   detail::kWholeWord.singular[wpD];        // "целой"
//   detail::kDecimalWords[1].plural[wpT];    // "сотыми"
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

// Appends the words of a number with decimals as the core's writer writes them
// (sumtext/internal/fraction_writer.h), in Windows-1251: both parts, each a feminine numeral
// and its fraction word, then the unit, when there is one, in the genitive singular.
template <typename Encoding>
void AppendFractionAs(std::string& out, uint64_t whole, uint32_t fraction, int decimals, enumPad pad,
                      const TNoun* unit);

}  // namespace svNumerals::detail
