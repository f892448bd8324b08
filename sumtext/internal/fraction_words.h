// sumtext/internal/fraction_words.h — the words of a decimal fraction in UTF-8, «целая» and
// «десятая» .. «миллионная», by case. Internal to the library.
//
//   detail::kWholeWords.plural[static_cast<int>(Case::dative)];          // "целым"
//   detail::kDecimalWordTable[1].plural[static_cast<int>(Case::instrumental)];  // "сотыми"
#pragma once

#include <array>

#include "sumtext/internal/word_tables.h"

namespace sumtext::detail {

// A fraction word declines as a feminine adjective whose noun («часть», «доля») is left out,
// and counts as a feminine noun: after 2-4 it is «целых», «десятых», as after 5.
struct FractionWord {
  CaseWords singular;  // одна целая, одной десятой
  CaseWords plural;    // пяти целых, двум десятым
};

// Cases: nominative, genitive, accusative, dative, instrumental, prepositional.
// clang-format off
inline constexpr FractionWord kWholeWords = {
    {"целая", "целой", "целую", "целой", "целой", "целой"},
    {"целых", "целых", "целых", "целым", "целыми", "целых"},
};
// clang-format on

// By the number of decimals, one to six.
// clang-format off
inline constexpr std::array<FractionWord, 6> kDecimalWordTable = {{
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
}};
// clang-format on

}  // namespace sumtext::detail
