// money/money.h — money amounts as roubles and kopecks in Russian words.
//
//   using namespace svNumerals;
//   TRurWord::Rur2Word(1234.56L, wpI, true);   // "Одна тысяча двести тридцать четыре рубля 56 копеек."
//   TRurWord::Rur2Word(1.01L, wpV, false);     // "Один рубль одну копейку."
//   int64_t rur, kop;
//   TRurWord::FormatMoney(0.999L, rur, kop);   // rur == 1, kop == 0: rounded to whole kopecks
//
// All text is Windows-1251 (the literals above stand for their Windows-1251 bytes).
#pragma once

#include <cstdint>

#include "numerals/words.h"

namespace svNumerals {

class TRurWord : public TCustomWord {
 public:
  // Splits an amount, rounded half away from zero to whole kopecks, into whole roubles
  // (with the amount's sign) and kopecks 0..99. An amount that is not a number, infinite,
  // or too large for 64-bit roubles raises platform::EConvertError.
  static void FormatMoney(long double Value, int64_t& Rur, int64_t& Kop);

  // The amount in case Pad: the roubles in words, then the kopecks as two digits
  // (NumDecimal true) or in words, with a capital first letter and a closing full stop.
  // An amount of -1 or less raises platform::EInvalidOp; one FormatMoney rejects, its error.
  static AnsiString Rur2Word(long double Value, enumPad Pad, bool NumDecimal);
};

}  // namespace svNumerals
