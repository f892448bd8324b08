// money/money.h — money amounts in Russian words: exact amounts, currencies, document formats.
//
//   using namespace svNumerals;
//   TRurWord::Money2Word("1 234,56", wpI);                // "Одна тысяча двести тридцать четыре рубля 56 копеек."
//   TRurWord::Money2Word(1234, 56, wpR);                  // "Одной тысячи двухсот тридцати четырех рублей 56 копеек."
//   MoneyOptions contract;
//   contract.format = mfContract;
//   contract.separator = " ";
//   TRurWord::Money2Word("85000", wpI, contract);         // "85 000 (восемьдесят пять тысяч) рублей 00 копеек"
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
// The static conversions and the option structs are those of money/amount.h, which a program
// that needs no components includes alone. All text is Windows-1251; the comments show
// results as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "money/amount.h"
#include "money/currency.h"
#include "numerals/words.h"
#include "platform/export.h"

namespace svNumerals {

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

  // The whole units and hundredths, which SetNum sets from the amount. Setting them alone
  // changes neither the amount nor the text, and a form file stores them as they are: it
  // writes them after Value, so they read back as they were saved.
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

  // The conversions of money/amount.h, by the names the component has always had.
  static void FormatMoney(long double Value, int64_t& Rur, int64_t& Kop);
  static AnsiString Rur2Word(long double Value, enumPad Pad, bool NumDecimal);
  static MoneyAmount ReadAmount(std::string_view Text, enumCurrency Currency);
  static MoneyAmount RoundAmount(long double Value, enumCurrency Currency);
  static AnsiString Money2Word(int64_t Units, int64_t Minor, enumPad Pad, const MoneyOptions& Options = {});
  static AnsiString Money2Word(MoneyAmount Amount, enumPad Pad, const MoneyOptions& Options = {});
  static AnsiString Money2Word(std::string_view Amount, enumPad Pad, const MoneyOptions& Options = {});
  static AnsiString Money2Word(long double Amount, enumPad Pad, const MoneyOptions& Options = {});

 protected:
  AnsiString FNum2Word() const override;

 private:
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
