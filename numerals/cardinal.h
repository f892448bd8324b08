// numerals/cardinal.h — cardinal numerals in Russian words, as free functions that need no
// component model.
//
//   using namespace svNumerals;
//   using namespace platform::literals;   // "…"_cp1251, see platform/text.h
//   Num2Word(21, wpR, wsMan, "рубля"_cp1251, "рублей"_cp1251, "", "");  // "двадцати одного рубля"
//   Num2Word(1000, wpV, wsMan, "", "", "", "");                         // "одну тысячу"
//   Num2Word(5, wpI, wsWoman, "копейка"_cp1251, "копейки"_cp1251, "копеек"_cp1251, "%2.2d");
//                                                                       // "05 копеек"
//   Num2Word(21, wpD, NounByName("рубль"_cp1251));                      // "двадцати одному рублю"
//   Triad2Word("две тысячи"_cp1251, "005", wpI, wsMan);                 // "две тысячи пять"
//   SelNumWord("22", "рубль"_cp1251, "рубля"_cp1251, "рублей"_cp1251);   // "рубля"
//
// The static functions of TCustomWord (numerals/words.h) of the same names are these. All
// text is Windows-1251; the comments show results as text (platform::AnsiToUtf8 turns them
// into UTF-8).
#pragma once

#include <cstdint>
#include <string_view>

#include "numerals/enums.h"
#include "numerals/nouns.h"
#include "platform/export.h"
#include "platform/text.h"

namespace svNumerals {

using platform::AnsiString;

// The word of a unit 0..9; 1 and 2 change with the gender. Empty for other values.
SUMTEXT_API AnsiString Digit2Word(uint8_t Value, enumPad Pad, enumSex Sex);
// The word of a number 10..19 or of a ten 20, 30 .. 90. Empty for other values.
SUMTEXT_API AnsiString Dec2Word(uint8_t Value, enumPad Pad, enumSex Sex);
// The word of a hundred 100, 200 .. 900 (the hundred itself, not its digit). Empty otherwise.
SUMTEXT_API AnsiString Cent2Word(uint16_t Value, enumPad Pad, enumSex Sex);

// Prefix, then one space, then the three-digit group Triad ("007", "215") in words. An
// empty Triad gives Prefix; a Triad with a non-digit among its first three characters, or
// shorter than three, raises platform::EConvertError.
SUMTEXT_API AnsiString Triad2Word(const AnsiString& Prefix, const AnsiString& Triad, enumPad Pad, enumSex Sex);

// The noun form that agrees with the number NumStr, judged by its last two characters:
// WordFor1 after 1, WordFor234 after 2-4, WordFor05_9 after 0, 5-9 and the teens (or
// WordFor234 when WordFor05_9 is empty). A last character that is not a digit, or last two
// that do not read as an integer, raise platform::EConvertError.
SUMTEXT_API AnsiString SelNumWord(const AnsiString& NumStr, const AnsiString& WordFor1, const AnsiString& WordFor234,
                                  const AnsiString& WordFor05_9);

// Value in words, in case Pad (the units group and zero in gender Sex), followed by the
// agreeing unit noun. With a MaskStr, the digits laid into it instead: through
// platform::Format when it holds "%", through platform::FormatMaskText otherwise.
// A negative Value with an empty MaskStr raises platform::EInvalidOp.
SUMTEXT_API AnsiString Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const AnsiString& WordFor1,
                                const AnsiString& WordFor234, const AnsiString& WordFor05_9, const AnsiString& MaskStr);
// The same with the noun after 0 and after whole thousands, millions ... (WordFor0), which
// in the dative, instrumental and prepositional differs from the one after 5-9:
// "нолю рублей", "двум тысячам рублей" but "пяти рублям". Empty: as WordFor05_9.
SUMTEXT_API AnsiString Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const AnsiString& WordFor1,
                                const AnsiString& WordFor234, const AnsiString& WordFor05_9, const AnsiString& MaskStr,
                                const AnsiString& WordFor0);
// The same with the forms in one struct; with Animate the accusative agrees with an
// animate noun: "одного студента", "двух студентов" (the noun after 2-4 alone is then the
// form after 5-9), "двадцать два студента".
SUMTEXT_API AnsiString Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const TNounForms& Noun, bool Animate,
                                std::string_view MaskStr);
// Value with a noun of full paradigm, in its gender and animacy, in case Pad:
// Num2Word(21, wpD, NounByName("рубль"_cp1251)) is "двадцати одному рублю".
SUMTEXT_API AnsiString Num2Word(int64_t Value, enumPad Pad, const TNoun& Noun, std::string_view MaskStr = {});

}  // namespace svNumerals
