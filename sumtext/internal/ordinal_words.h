// sumtext/internal/ordinal_words.h — the ordinal of every cardinal word, as a stem and one of
// three sets of endings, in UTF-8. Internal to the library.
//
//   detail::kRows[3].stem;                // "трет": третий, третьего, третья
//   detail::kSoft[1];                     // "ьего"
//   detail::kScaleStems[0];               // "тысячн"
#pragma once

#include <array>
#include <string_view>

namespace sumtext::detail {

// The nine endings, in the order: nominative masculine; genitive masculine and neuter;
// dative; instrumental; prepositional; nominative feminine; accusative feminine;
// nominative and accusative neuter; the other feminine cases.
using Endings = std::array<std::string_view, 9>;

inline constexpr Endings kHardY = {"ый", "ого", "ому", "ым", "ом", "ая", "ую", "ое", "ой"};
inline constexpr Endings kHardO = {"ой", "ого", "ому", "ым", "ом", "ая", "ую", "ое", "ой"};
inline constexpr Endings kSoft = {"ий", "ьего", "ьему", "ьим", "ьем", "ья", "ью", "ье", "ьей"};

struct OrdinalStem {
  std::string_view cardinal;
  std::string_view stem;
  const Endings* endings;
};

// Rows in the order of the numbers: 0..19, the tens 20..90, the hundreds 100..900.
// clang-format off
inline constexpr std::array<OrdinalStem, 37> kRows = {{
    {"ноль", "нулев", &kHardO},
    {"один", "перв", &kHardY},
    {"два", "втор", &kHardO},
    {"три", "трет", &kSoft},
    {"четыре", "четверт", &kHardY},
    {"пять", "пят", &kHardY},
    {"шесть", "шест", &kHardO},
    {"семь", "седьм", &kHardO},
    {"восемь", "восьм", &kHardO},
    {"девять", "девят", &kHardY},
    {"десять", "десят", &kHardY},
    {"одиннадцать", "одиннадцат", &kHardY},
    {"двенадцать", "двенадцат", &kHardY},
    {"тринадцать", "тринадцат", &kHardY},
    {"четырнадцать", "четырнадцат", &kHardY},
    {"пятнадцать", "пятнадцат", &kHardY},
    {"шестнадцать", "шестнадцат", &kHardY},
    {"семнадцать", "семнадцат", &kHardY},
    {"восемнадцать", "восемнадцат", &kHardY},
    {"девятнадцать", "девятнадцат", &kHardY},
    {"двадцать", "двадцат", &kHardY},
    {"тридцать", "тридцат", &kHardY},
    {"сорок", "сороков", &kHardO},
    {"пятьдесят", "пятидесят", &kHardY},
    {"шестьдесят", "шестидесят", &kHardY},
    {"семьдесят", "семидесят", &kHardY},
    {"восемьдесят", "восьмидесят", &kHardY},
    {"девяносто", "девяност", &kHardY},
    {"сто", "сот", &kHardY},
    {"двести", "двухсот", &kHardY},
    {"триста", "трехсот", &kHardY},
    {"четыреста", "четырехсот", &kHardY},
    {"пятьсот", "пятисот", &kHardY},
    {"шестьсот", "шестисот", &kHardY},
    {"семьсот", "семисот", &kHardY},
    {"восемьсот", "восьмисот", &kHardY},
    {"девятьсот", "девятисот", &kHardY},
}};
// clang-format on

inline constexpr int kFirstTen = 20;
inline constexpr int kFirstHundred = 28;

// The ordinal stems of the scale words, thousand to quintillion; all take kHardY.
inline constexpr std::array<std::string_view, 6> kScaleStems = {"тысячн",    "миллионн",     "миллиардн",
                                                                "триллионн", "квадриллионн", "квинтиллионн"};

// Ending item by case (rows) and gender (columns); the masculine accusative depends on animacy.
// clang-format off
inline constexpr int kEndingItem[6][3] = {
    {1, 6, 8}, {2, 9, 2}, {1, 7, 8}, {3, 9, 3}, {4, 9, 4}, {5, 9, 5},
};
// clang-format on

}  // namespace sumtext::detail
