// numerals/fraction_words.h — the words of a decimal fraction, «целая» and «десятая» ..
// «миллионная», by case and number. Internal to the library.
//
//   detail::AgreeingFractionWord(21, detail::kWholeWord, wpD);            // "целым"
//   detail::AgreeingFractionWord(1, detail::kDecimalWords[1], wpV);       // "сотую"
#pragma once

#include <cstdint>

#include "numerals/word_tables.h"

namespace svNumerals::detail {

// A fraction word declines as a feminine adjective whose noun («часть», «доля») is left out.
struct FractionWord {
  CaseWords singular;  // after 1: одна целая, одной десятой
  CaseWords plural;    // after 2-4 and the rest: две целых, пяти десятым
};

// Cases: nominative, genitive, accusative, dative, instrumental, prepositional.
inline constexpr FractionWord kWholeWord = {
    {"целая", "целой", "целую", "целой", "целой", "целой"},
    {"целых", "целых", "целых", "целым", "целыми", "целых"},
};

// By the number of decimals, one to six.
inline constexpr FractionWord kDecimalWords[] = {
    {{"десятая", "десятой", "десятую", "десятой", "десятой", "десятой"},
     {"десятых", "десятых", "десятых", "десятым", "десятыми", "десятых"}},
    {{"сотая", "сотой", "сотую", "сотой", "сотой", "сотой"},
     {"сотых", "сотых", "сотых", "сотым", "сотыми", "сотых"}},
    {{"тысячная", "тысячной", "тысячную", "тысячной", "тысячной", "тысячной"},
     {"тысячных", "тысячных", "тысячных", "тысячным", "тысячными", "тысячных"}},
    {{"десятитысячная", "десятитысячной", "десятитысячную", "десятитысячной", "десятитысячной", "десятитысячной"},
     {"десятитысячных", "десятитысячных", "десятитысячных", "десятитысячным", "десятитысячными", "десятитысячных"}},
    {{"стотысячная", "стотысячной", "стотысячную", "стотысячной", "стотысячной", "стотысячной"},
     {"стотысячных", "стотысячных", "стотысячных", "стотысячным", "стотысячными", "стотысячных"}},
    {{"миллионная", "миллионной", "миллионную", "миллионной", "миллионной", "миллионной"},
     {"миллионных", "миллионных", "миллионных", "миллионным", "миллионными", "миллионных"}},
};

// The form of a fraction word after a number in a case: the singular of the case after 1
// (not 11); the plural of the case in the oblique cases; the genitive plural in the
// nominative and accusative, and after 0 and a whole number of thousands, millions .. in
// every case.
constexpr std::string_view AgreeingFractionWord(uint64_t value, const FractionWord& word, enumPad pad) noexcept {
  if (!IsValid(pad)) return {};
  const bool countsWhole = value == 0 || value % 1000 == 0;
  if (countsWhole) return word.plural[wpR].view();
  if (NounIndex(static_cast<unsigned>(value % 100)) == 0) return word.singular[pad].view();
  return pad == wpI || pad == wpV ? word.plural[wpR].view() : word.plural[pad].view();
}

}  // namespace svNumerals::detail
