// tests/grammar/ordinal_words.h — every ordinal stem and every set of adjective endings it
// takes, typed from the grammar of Russian, for tests to hold the library's words against.
//
//   using namespace grammar;
//   OrdinalWord("трет", kThird, kGenitive, kFeminine, false);   // "третьей"
//
// The letter ё is written е, as the library writes it: «четвертый», «трехсотый».
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "grammar/cardinal_words.h"

namespace grammar {

// The endings of an ordinal adjective by gender, each in the six cases with the inanimate
// accusative. The animate accusative is the genitive in the masculine and as the inanimate in
// the feminine and neuter («вижу второго», «вижу вторую», «вижу второе»).
struct Endings {
  Paradigm masculine;
  Paradigm feminine;
  Paradigm neuter;
};

// An unstressed hard ending: «первый», «тысячный».
// clang-format off
inline constexpr Endings kHard = {
    {"ый", "ого", "ый", "ому", "ым", "ом"},
    {"ая", "ой", "ую", "ой", "ой", "ой"},
    {"ое", "ого", "ое", "ому", "ым", "ом"},
};
// clang-format on

// A stressed ending: «второй», «сороковой».
// clang-format off
inline constexpr Endings kStressed = {
    {"ой", "ого", "ой", "ому", "ым", "ом"},
    {"ая", "ой", "ую", "ой", "ой", "ой"},
    {"ое", "ого", "ое", "ому", "ым", "ом"},
};
// clang-format on

// «третий» alone declines with a soft sign.
// clang-format off
inline constexpr Endings kThird = {
    {"ий", "ьего", "ий", "ьему", "ьим", "ьем"},
    {"ья", "ьей", "ью", "ьей", "ьей", "ьей"},
    {"ье", "ьего", "ье", "ьему", "ьим", "ьем"},
};
// clang-format on

struct OrdinalStem {
  int64_t value;
  std::string_view stem;
  const Endings* endings;
};

// The ordinal of every word a number ends in: the units, teens, tens, hundreds and scales.
// clang-format off
inline constexpr OrdinalStem kOrdinalStems[] = {
    {0, "нулев", &kStressed},
    {1, "перв", &kHard},
    {2, "втор", &kStressed},
    {3, "трет", &kThird},
    {4, "четверт", &kHard},
    {5, "пят", &kHard},
    {6, "шест", &kStressed},
    {7, "седьм", &kStressed},
    {8, "восьм", &kStressed},
    {9, "девят", &kHard},
    {10, "десят", &kHard},
    {11, "одиннадцат", &kHard},
    {12, "двенадцат", &kHard},
    {13, "тринадцат", &kHard},
    {14, "четырнадцат", &kHard},
    {15, "пятнадцат", &kHard},
    {16, "шестнадцат", &kHard},
    {17, "семнадцат", &kHard},
    {18, "восемнадцат", &kHard},
    {19, "девятнадцат", &kHard},
    {20, "двадцат", &kHard},
    {30, "тридцат", &kHard},
    {40, "сороков", &kStressed},
    {50, "пятидесят", &kHard},
    {60, "шестидесят", &kHard},
    {70, "семидесят", &kHard},
    {80, "восьмидесят", &kHard},
    {90, "девяност", &kHard},
    {100, "сот", &kHard},
    {200, "двухсот", &kHard},
    {300, "трехсот", &kHard},
    {400, "четырехсот", &kHard},
    {500, "пятисот", &kHard},
    {600, "шестисот", &kHard},
    {700, "семисот", &kHard},
    {800, "восьмисот", &kHard},
    {900, "девятисот", &kHard},
    {1'000, "тысячн", &kHard},
    {1'000'000, "миллионн", &kHard},
    {1'000'000'000, "миллиардн", &kHard},
    {1'000'000'000'000, "триллионн", &kHard},
    {1'000'000'000'000'000, "квадриллионн", &kHard},
    {1'000'000'000'000'000'000, "квинтиллионн", &kHard},
};
// clang-format on

// The stem joined to its ending in a case and gender; animate selects the animate accusative.
inline std::string OrdinalWord(std::string_view stem, const Endings& endings, CaseIndex grammatical_case,
                               GenderIndex gender, bool animate) {
  const Paradigm& set = gender == kMasculine  ? endings.masculine
                        : gender == kFeminine ? endings.feminine
                                              : endings.neuter;
  const bool asGenitive = animate && gender == kMasculine && grammatical_case == kAccusative;
  return std::string(stem).append(set[asGenitive ? kGenitive : grammatical_case]);
}

}  // namespace grammar
