// Roubles and kopecks of a long double: the split and the text.
#include "money/money.h"

namespace svNumerals {

void TRurWord::FormatMoney(long double Value, int64_t& Rur, int64_t& Kop) {
  const MoneyAmount amount = RoundAmount(Value, crRUB);
  Rur = amount.units;
  Kop = amount.minor < 0 ? -amount.minor : amount.minor;
}

AnsiString TRurWord::Rur2Word(long double Value, enumPad Pad, bool NumDecimal) {
  MoneyOptions options;
  options.format = NumDecimal ? mfAccounting : mfWords;
  return Money2Word(Value, Pad, options);
}

}  // namespace svNumerals
