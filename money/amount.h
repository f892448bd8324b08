// money/amount.h — money amounts in Russian words, as free functions that need no component
// model: exact amounts, currencies, document formats.
//
//   using namespace svNumerals;
//   Money2Word("1 234,56", wpI);                // "Одна тысяча двести тридцать четыре рубля 56 копеек."
//   Money2Word(1234, 56, wpR);                  // "Одной тысячи двухсот тридцати четырех рублей 56 копеек."
//   MoneyOptions contract;
//   contract.format = mfContract;
//   contract.separator = " ";
//   Money2Word("85000", wpI, contract);         // "85 000 (восемьдесят пять тысяч) рублей 00 копеек"
//   ReadAmount("2.675", crRUB);                 // {2, 68}: rounded half away from zero
//   Rur2Word(1.01L, wpV, false);                // "Один рубль одну копейку."
//
// The static functions of TRurWord (money/money.h) of the same names are these. All text is
// Windows-1251; the comments show results as text.
//
// Amounts are rounded to the currency's minor unit half away from zero on their decimal
// digits: the digits as written for text, the shortest decimal text that reads back to the
// same value for a long double (its exact value where its precision is coarser than the
// minor unit).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "money/currency.h"
#include "numerals/enums.h"
#include "platform/export.h"
#include "platform/text.h"

namespace svNumerals {

using platform::AnsiString;

// How an amount is laid out; 1234.56 roubles in the nominative:
//   mfAccounting  Одна тысяча двести тридцать четыре рубля 56 копеек.
//   mfWords       Одна тысяча двести тридцать четыре рубля пятьдесят шесть копеек.
//   mfContract    1 234 (одна тысяча двести тридцать четыре) рубля 56 копеек
enum enumMoneyFormat : uint8_t {
  mfAccounting,  // whole units in words, minor units in digits
  mfWords,       // both in words
  mfContract,    // whole units in grouped digits, then in words in brackets; minor units in digits
};

// What an amount below zero does: raise platform::EInvalidOp, or lead the text with «минус».
enum enumNegative : uint8_t {
  ngRefuse,
  ngMinus,
};

// Everything about an amount's text but its case.
struct MoneyOptions {
  enumCurrency currency = crRUB;
  enumMoneyFormat format = mfAccounting;
  std::string_view separator = "\xA0";  // between groups of three digits in mfContract; Windows-1251
  bool capital = true;                  // the first letter in upper case
  // A closing full stop; unset, the format's own: after accounting and words, which stand as a
  // sentence, not after contract, which stands inside one.
  std::optional<bool> period;
  bool zeroMinor = true;  // "00 копеек" kept (true) or left out when there are none
  enumNegative negative = ngRefuse;
};

// An exact amount: whole and minor units, both with the amount's sign (-1.50 is {-1, -50},
// -0.50 is {0, -50}).
struct MoneyAmount {
  int64_t units = 0;
  int64_t minor = 0;
  friend bool operator==(const MoneyAmount&, const MoneyAmount&) = default;
};

// Splits an amount, rounded half away from zero to whole kopecks, into whole roubles
// (with the amount's sign) and kopecks 0..99. An amount that is not a number, infinite,
// or out of range for 64-bit roubles raises platform::EConvertError.
SUMTEXT_API void FormatMoney(long double Value, int64_t& Rur, int64_t& Kop);

// The amount in roubles in case Pad: the roubles in words, then the kopecks as two digits
// (NumDecimal true) or in words, with a capital first letter and a closing full stop.
// An amount below zero after rounding raises platform::EInvalidOp; one FormatMoney
// rejects, its error.
SUMTEXT_API AnsiString Rur2Word(long double Value, enumPad Pad, bool NumDecimal);

// Decimal text, "1234.56", "1234,56", "-1 234 567.89": an optional sign, the whole units
// as plain digits or in groups of three parted by a space or a no-break space (0xA0), and
// an optional decimal point or comma with any number of digits; either side of it may be
// empty, not both. Rounded half away from zero to the currency's minor digits. Other text
// raises platform::EConvertError "'X' is not a valid amount"; more than
// 9 223 372 036 854 775 807 whole units after rounding, "'X' is out of range".
SUMTEXT_API MoneyAmount ReadAmount(std::string_view Text, enumCurrency Currency);
// A long double rounded as the header comment says; not a number or infinite raises
// "'nan' is not a valid amount", too large "'1e+19' is out of range".
SUMTEXT_API MoneyAmount RoundAmount(long double Value, enumCurrency Currency);

// The amount in case Pad as Options lay it out. Units and Minor have the amount's sign;
// mixed signs, Units of INT64_MIN or Minor not below 10 to the currency's minor digits
// raise platform::EConvertError. Below zero with ngRefuse raises platform::EInvalidOp.
SUMTEXT_API AnsiString Money2Word(int64_t Units, int64_t Minor, enumPad Pad, const MoneyOptions& Options = {});
SUMTEXT_API AnsiString Money2Word(MoneyAmount Amount, enumPad Pad, const MoneyOptions& Options = {});
// ReadAmount, then the above: the amount never passes through a floating-point type.
SUMTEXT_API AnsiString Money2Word(std::string_view Amount, enumPad Pad, const MoneyOptions& Options = {});
// RoundAmount, then the above.
SUMTEXT_API AnsiString Money2Word(long double Amount, enumPad Pad, const MoneyOptions& Options = {});

}  // namespace svNumerals
