// money/money.h — money amounts as roubles and kopecks in Russian words.
//
//   using namespace svNumerals;
//   TRurWord::Rur2Word(1234.56L, wpI, true);   // "Одна тысяча двести тридцать четыре рубля 56 копеек."
//   TRurWord::Rur2Word(1.01L, wpV, false);     // "Один рубль одну копейку."
//   int64_t rur, kop;
//   TRurWord::FormatMoney(0.999L, rur, kop);   // rur == 1, kop == 0: rounded to whole kopecks
//
//   auto* sum = new TRurWord(form);   // a component: Value, Trunc, Frac, Padeg, NumDecimal
//   sum->SetNum(12.05L);              // Trunc() == 12, Frac() == 5, fires OnChange
//   sum->Text();                      // "Двенадцать рублей 05 копеек."
//
// All text is Windows-1251 (the literals above stand for their Windows-1251 bytes).
#pragma once

#include <cstdint>

#include "numerals/words.h"
#include "platform/export.h"

namespace svNumerals {

// The money component. Its Value is an amount (long double) that takes the place of the
// inherited whole number; Trunc and Frac keep the roubles and kopecks of the amount last set.
class SUMTEXT_API TRurWord : public TCustomWord {
 public:
  explicit TRurWord(platform::TComponent* AOwner);
  static const platform::TComponentClass& ClassInfo();
  const platform::TComponentClass& ClassType() const override;

  long double Value() const noexcept { return FAmount; }
  // Stores an amount that differs from the stored one, with its roubles and kopecks, then
  // calls OnChange. An amount FormatMoney rejects (not a number, infinite, too large)
  // raises its error before anything is stored; the same amount changes nothing.
  void SetNum(long double Value);

  int64_t Trunc() const noexcept { return FTrunc; }
  void SetTrunc(int64_t Value) noexcept { FTrunc = Value; }
  uint8_t Frac() const noexcept { return FFrac; }
  void SetFrac(uint8_t Value) noexcept { FFrac = Value; }
  bool NumDecimal() const noexcept { return FNumDecimal; }
  void SetNumDecimal(bool Value) noexcept { FNumDecimal = Value; }
  using TCustomWord::Padeg;
  using TCustomWord::SetPadeg;

  // Splits an amount, rounded half away from zero to whole kopecks, into whole roubles
  // (with the amount's sign) and kopecks 0..99. An amount that is not a number, infinite,
  // or too large for 64-bit roubles raises platform::EConvertError.
  static void FormatMoney(long double Value, int64_t& Rur, int64_t& Kop);

  // The amount in case Pad: the roubles in words, then the kopecks as two digits
  // (NumDecimal true) or in words, with a capital first letter and a closing full stop.
  // An amount of -1 or less raises platform::EInvalidOp; one FormatMoney rejects, its error.
  static AnsiString Rur2Word(long double Value, enumPad Pad, bool NumDecimal);

 protected:
  AnsiString FNum2Word() const override;

 private:
  long double FAmount = 0;
  int64_t FTrunc = 0;
  uint8_t FFrac = 0;
  bool FNumDecimal = true;
};

}  // namespace svNumerals
