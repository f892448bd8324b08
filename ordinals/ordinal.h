// ordinals/ordinal.h — ordinal numerals in Russian words, as free functions that need no
// component model.
//
//   using namespace svNumerals;
//   using namespace platform::literals;
//   Num2Ord(21, wpI, wsMan, false);                     // "двадцать первый"
//   Num2Ord(2000, wpR, wsMan, false);                   // "двухтысячного"
//   Num2Ord(2, wpV, wsMan, true);                       // "второго" (an animate noun)
//   Num2Ord(5, wpP, NounByName("страница"_cp1251));     // "пятой странице"
//   SelOrdWord("три"_cp1251, wpI, wsWoman, false);      // "третья"
//
// The static functions of TOrdWord (ordinals/ordinals.h) of the same names are these. All
// text is Windows-1251; the comments show results as text.
#pragma once

#include <array>
#include <cstdint>

#include "numerals/enums.h"
#include "numerals/nouns.h"
#include "platform/export.h"
#include "platform/text.h"

namespace svNumerals {

using platform::AnsiString;

// The ordinal of one cardinal word in the nominative masculine ("один" .. "девятьсот",
// "ноль"), in the given case, gender and animacy; empty for any other word.
SUMTEXT_API AnsiString SelOrdWord(const AnsiString& NumWord, enumPad Pad, enumSex Sex, bool Life);

// The stem OrdForms[0] followed by the one of the endings OrdForms[1..9] that the case,
// gender and animacy select: 1 nominative masculine (and inanimate accusative), 2 genitive
// masculine and neuter (and animate accusative), 3 dative, 4 instrumental, 5 prepositional,
// 6 nominative feminine, 7 accusative feminine, 8 nominative and accusative neuter,
// 9 the other feminine cases. The stem alone for a case or gender out of range.
SUMTEXT_API AnsiString SelOrdPad(enumPad Pad, enumSex Sex, bool Life, const std::array<AnsiString, 10>& OrdForms);

// Value as an ordinal: the cardinal words with the last one made ordinal, or for an exact
// multiple of a thousand, million .. quintillion one compound word ("двадцатиоднотысячный").
// A negative Value raises platform::EInvalidOp, as Num2Word does.
SUMTEXT_API AnsiString Num2Ord(int64_t Value, enumPad Pad, enumSex Sex, bool Life);
// The ordinal agreeing with a noun of full paradigm as an adjective, in the noun's gender
// and animacy, then the noun in the singular of case Pad (the prepositional as after «в»):
// Num2Ord(21, wpR, NounByName("день"_cp1251)) is "двадцать первого дня".
SUMTEXT_API AnsiString Num2Ord(int64_t Value, enumPad Pad, const TNoun& Noun);

}  // namespace svNumerals
