// tests/grammar/cardinal_words.h — every form of every cardinal numeral word, typed from the
// grammar of Russian, for tests to hold the library's words against.
//
//   using namespace grammar;
//   kHundreds[2][kDative];   // "тремстам"
//   Unit(1, kFeminine)[kAccusative];   // "одну"
//
// The letter ё is written е, as the library writes it: «трех», «четырехсот», «нолем».
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace grammar {

// Case positions in a paradigm, in the order of the library's cases.
enum CaseIndex { kNominative, kGenitive, kAccusative, kDative, kInstrumental, kPrepositional, kCases };
// Gender positions.
enum GenderIndex { kMasculine, kFeminine, kNeuter, kGenders };

inline constexpr CaseIndex kAllCases[] = {kNominative, kGenitive, kAccusative, kDative, kInstrumental, kPrepositional};
inline constexpr GenderIndex kAllGenders[] = {kMasculine, kFeminine, kNeuter};
// Their names, for the messages of a failed test.
inline constexpr const char* kCaseNames[] = {"nominative", "genitive",     "accusative",
                                             "dative",     "instrumental", "prepositional"};
inline constexpr const char* kGenderNames[] = {"masculine", "feminine", "neuter"};

// One word in the six cases: nominative, genitive, accusative, dative, instrumental,
// prepositional. The accusative is the inanimate one.
using Paradigm = std::array<std::string_view, kCases>;

inline constexpr Paradigm kZero = {"ноль", "ноля", "ноль", "нолю", "нолем", "ноле"};

// «один», «одна», «одно»: masculine, feminine, neuter.
// clang-format off
inline constexpr Paradigm kOne[kGenders] = {
    {"один", "одного", "один", "одному", "одним", "одном"},
    {"одна", "одной", "одну", "одной", "одной", "одной"},
    {"одно", "одного", "одно", "одному", "одним", "одном"},
};
// clang-format on

// «два», «две», «два»: only the nominative and accusative show the gender.
// clang-format off
inline constexpr Paradigm kTwo[kGenders] = {
    {"два", "двух", "два", "двум", "двумя", "двух"},
    {"две", "двух", "две", "двум", "двумя", "двух"},
    {"два", "двух", "два", "двум", "двумя", "двух"},
};
// clang-format on

// Three to nine, the same in every gender.
// clang-format off
inline constexpr Paradigm kThreeToNine[] = {
    {"три", "трех", "три", "трем", "тремя", "трех"},
    {"четыре", "четырех", "четыре", "четырем", "четырьмя", "четырех"},
    {"пять", "пяти", "пять", "пяти", "пятью", "пяти"},
    {"шесть", "шести", "шесть", "шести", "шестью", "шести"},
    {"семь", "семи", "семь", "семи", "семью", "семи"},
    {"восемь", "восьми", "восемь", "восьми", "восемью", "восьми"},
    {"девять", "девяти", "девять", "девяти", "девятью", "девяти"},
};
// clang-format on

// Ten to nineteen; kTeens[n] is 10 + n.
// clang-format off
inline constexpr Paradigm kTeens[] = {
    {"десять", "десяти", "десять", "десяти", "десятью", "десяти"},
    {"одиннадцать", "одиннадцати", "одиннадцать", "одиннадцати", "одиннадцатью", "одиннадцати"},
    {"двенадцать", "двенадцати", "двенадцать", "двенадцати", "двенадцатью", "двенадцати"},
    {"тринадцать", "тринадцати", "тринадцать", "тринадцати", "тринадцатью", "тринадцати"},
    {"четырнадцать", "четырнадцати", "четырнадцать", "четырнадцати", "четырнадцатью", "четырнадцати"},
    {"пятнадцать", "пятнадцати", "пятнадцать", "пятнадцати", "пятнадцатью", "пятнадцати"},
    {"шестнадцать", "шестнадцати", "шестнадцать", "шестнадцати", "шестнадцатью", "шестнадцати"},
    {"семнадцать", "семнадцати", "семнадцать", "семнадцати", "семнадцатью", "семнадцати"},
    {"восемнадцать", "восемнадцати", "восемнадцать", "восемнадцати", "восемнадцатью", "восемнадцати"},
    {"девятнадцать", "девятнадцати", "девятнадцать", "девятнадцати", "девятнадцатью", "девятнадцати"},
};
// clang-format on

// Twenty to ninety; kTens[n] is 10 * n, and kTens[0], kTens[1] are empty (no ten word).
// clang-format off
inline constexpr Paradigm kTens[] = {
    {},
    {},
    {"двадцать", "двадцати", "двадцать", "двадцати", "двадцатью", "двадцати"},
    {"тридцать", "тридцати", "тридцать", "тридцати", "тридцатью", "тридцати"},
    {"сорок", "сорока", "сорок", "сорока", "сорока", "сорока"},
    {"пятьдесят", "пятидесяти", "пятьдесят", "пятидесяти", "пятьюдесятью", "пятидесяти"},
    {"шестьдесят", "шестидесяти", "шестьдесят", "шестидесяти", "шестьюдесятью", "шестидесяти"},
    {"семьдесят", "семидесяти", "семьдесят", "семидесяти", "семьюдесятью", "семидесяти"},
    {"восемьдесят", "восьмидесяти", "восемьдесят", "восьмидесяти", "восемьюдесятью", "восьмидесяти"},
    {"девяносто", "девяноста", "девяносто", "девяноста", "девяноста", "девяноста"},
};
// clang-format on

// One hundred to nine hundred; kHundreds[n] is 100 * (n + 1).
// clang-format off
inline constexpr Paradigm kHundreds[] = {
    {"сто", "ста", "сто", "ста", "ста", "ста"},
    {"двести", "двухсот", "двести", "двумстам", "двумястами", "двухстах"},
    {"триста", "трехсот", "триста", "тремстам", "тремястами", "трехстах"},
    {"четыреста", "четырехсот", "четыреста", "четыремстам", "четырьмястами", "четырехстах"},
    {"пятьсот", "пятисот", "пятьсот", "пятистам", "пятьюстами", "пятистах"},
    {"шестьсот", "шестисот", "шестьсот", "шестистам", "шестьюстами", "шестистах"},
    {"семьсот", "семисот", "семьсот", "семистам", "семьюстами", "семистах"},
    {"восемьсот", "восьмисот", "восемьсот", "восьмистам", "восемьюстами", "восьмистах"},
    {"девятьсот", "девятисот", "девятьсот", "девятистам", "девятьюстами", "девятистах"},
};
// clang-format on

// A scale word is a noun: «тысяча» feminine, the others masculine, each in the singular
// and the plural.
struct ScaleWord {
  int64_t value;
  GenderIndex gender;
  Paradigm singular;
  Paradigm plural;
};

// clang-format off
inline constexpr ScaleWord kScales[] = {
    {1'000, kFeminine,
     {"тысяча", "тысячи", "тысячу", "тысяче", "тысячей", "тысяче"},
     {"тысячи", "тысяч", "тысячи", "тысячам", "тысячами", "тысячах"}},
    {1'000'000, kMasculine,
     {"миллион", "миллиона", "миллион", "миллиону", "миллионом", "миллионе"},
     {"миллионы", "миллионов", "миллионы", "миллионам", "миллионами", "миллионах"}},
    {1'000'000'000, kMasculine,
     {"миллиард", "миллиарда", "миллиард", "миллиарду", "миллиардом", "миллиарде"},
     {"миллиарды", "миллиардов", "миллиарды", "миллиардам", "миллиардами", "миллиардах"}},
    {1'000'000'000'000, kMasculine,
     {"триллион", "триллиона", "триллион", "триллиону", "триллионом", "триллионе"},
     {"триллионы", "триллионов", "триллионы", "триллионам", "триллионами", "триллионах"}},
    {1'000'000'000'000'000, kMasculine,
     {"квадриллион", "квадриллиона", "квадриллион", "квадриллиону", "квадриллионом", "квадриллионе"},
     {"квадриллионы", "квадриллионов", "квадриллионы", "квадриллионам", "квадриллионами", "квадриллионах"}},
    {1'000'000'000'000'000'000, kMasculine,
     {"квинтиллион", "квинтиллиона", "квинтиллион", "квинтиллиону", "квинтиллионом", "квинтиллионе"},
     {"квинтиллионы", "квинтиллионов", "квинтиллионы", "квинтиллионам", "квинтиллионами", "квинтиллионах"}},
};
// clang-format on

// The word of a unit 0..9 in a gender.
constexpr const Paradigm& Unit(int digit, GenderIndex gender) {
  if (digit == 0) return kZero;
  if (digit == 1) return kOne[gender];
  if (digit == 2) return kTwo[gender];
  return kThreeToNine[digit - 3];
}

}  // namespace grammar
