// money/money.h — money amounts in Russian words: exact amounts, currencies, document formats.
//
//   using namespace svNumerals;
//   TRurWord::Money2Word("1 234,56", wpI);                // "Одна тысяча двести тридцать четыре рубля 56 копеек."
//   TRurWord::Money2Word(1234, 56, wpR);                  // "Одной тысячи двухсот тридцати четырех рублей 56 копеек."
//   MoneyOptions contract;
//   contract.format = mfContract;
//   contract.separator = " ";
//   TRurWord::Money2Word("85000", wpI, contract);         // "85 000 (восемьдесят пять тысяч) рублей 00 копеек."
//   MoneyOptions withSign;
//   withSign.negative = ngMinus;
//   TRurWord::Money2Word("-1.5", wpI, withSign);          // "Минус один рубль 50 копеек."
//   TRurWord::ReadAmount("2.675", crRUB);                 // {2, 68}: rounded half away from zero
//
//   TRurWord::Rur2Word(1234.56L, wpI, true);   // "Одна тысяча двести тридцать четыре рубля 56 копеек."
//   TRurWord::Rur2Word(1.01L, wpV, false);     // "Один рубль одну копейку."
//   int64_t rur, kop;
//   TRurWord::FormatMoney(0.999L, rur, kop);   // rur == 1, kop == 0: rounded to whole kopecks
//
//   auto* sum = new TRurWord(form);   // a component: Value, Trunc, Frac, Padeg, NumDecimal, ...
//   sum->SetNum(12.05L);              // Trunc() == 12, Frac() == 5, fires OnChange
//   sum->Text();                      // "Двенадцать рублей 05 копеек."
//
// All text is Windows-1251; the comments show results as text.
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
#include "numerals/words.h"
#include "platform/export.h"

namespace svNumerals {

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
  bool zeroMinor = true;                // "00 копеек" kept (true) or left out when there are none
  enumNegative negative = ngRefuse;
};

// An exact amount: whole and minor units, both with the amount's sign (-1.50 is {-1, -50},
// -0.50 is {0, -50}).
struct MoneyAmount {
  int64_t units = 0;
  int64_t minor = 0;
  friend bool operator==(const MoneyAmount&, const MoneyAmount&) = default;
};

// The money component. Its Value is an amount (long double) that takes the place of the
// inherited whole number; Trunc and Frac keep the whole units and hundredths of the amount
// last set. The currency and layout settings default to roubles in the accounting format.
class SUMTEXT_API TRurWord : public TCustomWord {
 public:
  explicit TRurWord(platform::TComponent* AOwner);
  static const platform::TComponentClass& ClassInfo();
  const platform::TComponentClass& ClassType() const override;

  long double Value() const noexcept { return FAmount; }
  // Stores an amount that differs from the stored one, with its whole units and hundredths,
  // then calls OnChange. An amount FormatMoney rejects (not a number, infinite, out of
  // range) raises its error before anything is stored; the same amount changes nothing.
  void SetNum(long double Value);

  int64_t Trunc() const noexcept { return FTrunc; }
  void SetTrunc(int64_t Value) noexcept { FTrunc = Value; }
  uint8_t Frac() const noexcept { return FFrac; }
  void SetFrac(uint8_t Value) noexcept { FFrac = Value; }
  // Kopecks in digits (true) or in words (false) in the accounting format.
  bool NumDecimal() const noexcept { return FNumDecimal; }
  void SetNumDecimal(bool Value) noexcept { FNumDecimal = Value; }
  using TCustomWord::Padeg;
  using TCustomWord::SetPadeg;

  enumCurrency Currency() const noexcept { return FCurrency; }
  void SetCurrency(enumCurrency Value) noexcept { FCurrency = Value; }
  enumMoneyFormat Format() const noexcept { return FFormat; }
  void SetFormat(enumMoneyFormat Value) noexcept { FFormat = Value; }
  // Empty stands for the no-break space.
  const AnsiString& Separator() const noexcept { return FSeparator; }
  void SetSeparator(AnsiString Value) { FSeparator = std::move(Value); }
  bool Capital() const noexcept { return FCapital; }
  void SetCapital(bool Value) noexcept { FCapital = Value; }
  // False leaves the full stop out; true, the default, writes the format's own (none after contract).
  bool Period() const noexcept { return FPeriod; }
  void SetPeriod(bool Value) noexcept { FPeriod = Value; }
  bool ZeroMinor() const noexcept { return FZeroMinor; }
  void SetZeroMinor(bool Value) noexcept { FZeroMinor = Value; }
  enumNegative Negative() const noexcept { return FNegative; }
  void SetNegative(enumNegative Value) noexcept { FNegative = Value; }

  // The settings as Money2Word takes them; NumDecimal false turns mfAccounting into mfWords.
  MoneyOptions Options() const noexcept;

  // Splits an amount, rounded half away from zero to whole kopecks, into whole roubles
  // (with the amount's sign) and kopecks 0..99. An amount that is not a number, infinite,
  // or out of range for 64-bit roubles raises platform::EConvertError.
  static void FormatMoney(long double Value, int64_t& Rur, int64_t& Kop);

  // The amount in roubles in case Pad: the roubles in words, then the kopecks as two digits
  // (NumDecimal true) or in words, with a capital first letter and a closing full stop.
  // An amount below zero after rounding raises platform::EInvalidOp; one FormatMoney
  // rejects, its error.
  static AnsiString Rur2Word(long double Value, enumPad Pad, bool NumDecimal);

  // Decimal text, "1234.56", "1234,56", "-1 234 567.89": an optional sign, the whole units
  // as plain digits or in groups of three parted by a space or a no-break space (0xA0), and
  // an optional decimal point or comma with any number of digits; either side of it may be
  // empty, not both. Rounded half away from zero to the currency's minor digits. Other text
  // raises platform::EConvertError "'X' is not a valid amount"; more than
  // 9 223 372 036 854 775 807 whole units after rounding, "'X' is out of range".
  static MoneyAmount ReadAmount(std::string_view Text, enumCurrency Currency);
  // A long double rounded as the header comment says; not a number or infinite raises
  // "'nan' is not a valid amount", too large "'1e+19' is out of range".
  static MoneyAmount RoundAmount(long double Value, enumCurrency Currency);

  // The amount in case Pad as Options lay it out. Units and Minor have the amount's sign;
  // mixed signs, Units of INT64_MIN or Minor not below 10 to the currency's minor digits
  // raise platform::EConvertError. Below zero with ngRefuse raises platform::EInvalidOp.
  static AnsiString Money2Word(int64_t Units, int64_t Minor, enumPad Pad, const MoneyOptions& Options = {});
  static AnsiString Money2Word(MoneyAmount Amount, enumPad Pad, const MoneyOptions& Options = {});
  // ReadAmount, then the above: the amount never passes through a floating-point type.
  static AnsiString Money2Word(std::string_view Amount, enumPad Pad, const MoneyOptions& Options = {});
  // RoundAmount, then the above.
  static AnsiString Money2Word(long double Amount, enumPad Pad, const MoneyOptions& Options = {});

 protected:
  AnsiString FNum2Word() const override;

 private:
  // The form reader's writers of Trunc and Frac: both follow from Value, so stored values
  // that contradict it are not taken.
  void ReadTrunc(int64_t) noexcept {}
  void ReadFrac(uint8_t) noexcept {}

  long double FAmount = 0;
  int64_t FTrunc = 0;
  uint8_t FFrac = 0;
  bool FNumDecimal = true;
  enumCurrency FCurrency = crRUB;
  enumMoneyFormat FFormat = mfAccounting;
  AnsiString FSeparator;
  bool FCapital = true;
  bool FPeriod = true;
  bool FZeroMinor = true;
  enumNegative FNegative = ngRefuse;
};

}  // namespace svNumerals
