// numerals/fraction.h — decimal fractions in Russian words, read as they are written.
//
//   using namespace svNumerals;
//   Frac2Word("12,5", wpI);       // "двенадцать целых пять десятых"
//   Frac2Word("0.1", wpR);        // "ноля целых одной десятой"
//   Frac2Word("12,50", wpT);      // "двенадцатью целыми пятьюдесятью сотыми"
//   Frac2Word("1 000,001", wpD);  // "одной тысяче целых одной тысячной"
//   Frac2Word("5", wpI);          // "пять": a number without decimals is a cardinal
//   Frac2Word("12,5", wpR, NounByName("процент"));  // "двенадцати целых пяти десятых процента"
//   Frac2Word("5", wpR, NounByName("процент"));     // "пяти процентов"
//
// The value is decimal text: digits, optionally cut into groups of three by spaces or
// no-break spaces, then a point or a comma and one to six decimals. Trailing zeros count
// ("12,50" is fifty hundredths), and no floating-point type is used on the way. All text is
// Windows-1251 (the literals above stand for their Windows-1251 bytes).
#pragma once

#include <cstdint>
#include <string_view>

#include "numerals/enums.h"
#include "numerals/nouns.h"
#include "platform/export.h"
#include "platform/text.h"

namespace svNumerals {

// A decimal number as it was written: the whole part, the digits after the point as a
// number, and how many digits there were (0 when there was no point).
struct TDecimal {
  uint64_t whole = 0;
  uint32_t fraction = 0;
  int decimals = 0;
};

// Reads decimal text as described above. Anything else — a sign, blanks at either end, a
// point without decimals, more than six decimals, a whole part beyond the signed 64-bit
// range — raises platform::EConvertError quoting the text.
SUMTEXT_API TDecimal ParseDecimal(std::string_view Value);

// The decimal text Value in words in case Pad: the whole part feminine with «целая/целых»,
// then the decimals feminine with «десятая» .. «миллионная»; a value without decimals is a
// masculine cardinal. Raises what ParseDecimal raises. A case out of range gives empty text.
SUMTEXT_API platform::AnsiString Frac2Word(std::string_view Value, enumPad Pad);

// The same followed by a unit noun. After a fraction the noun is in the genitive singular in
// every case («двенадцати целых пяти десятых процента»); after a whole number it agrees and
// the numeral takes its gender, as in Num2Word («пять процентов», «двадцать одна копейка»).
SUMTEXT_API platform::AnsiString Frac2Word(std::string_view Value, enumPad Pad, const TNoun& Unit);

}  // namespace svNumerals
