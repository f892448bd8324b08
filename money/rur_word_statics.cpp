// The static conversions of TRurWord, which are the free functions of money/amount.h.
#include "money/amount.h"
#include "money/money.h"

namespace svNumerals {

// Forwards the component's static conversions to the free functions of the same names, adding no
// checks or state. The svNumerals:: in front of each call is essential: inside a member the bare
// name finds the member first, and the function would call itself without end.
void TRurWord::FormatMoney(long double Value, int64_t& Rur, int64_t& Kop) { svNumerals::FormatMoney(Value, Rur, Kop); }

AnsiString TRurWord::Rur2Word(long double Value, enumPad Pad, bool NumDecimal) {
  return svNumerals::Rur2Word(Value, Pad, NumDecimal);
}

MoneyAmount TRurWord::ReadAmount(std::string_view Text, enumCurrency Currency) {
  return svNumerals::ReadAmount(Text, Currency);
}

MoneyAmount TRurWord::RoundAmount(long double Value, enumCurrency Currency) {
  return svNumerals::RoundAmount(Value, Currency);
}

// The argument types alone choose among the four overloads, so each parameter list has to match
// that of its free counterpart.
AnsiString TRurWord::Money2Word(int64_t Units, int64_t Minor, enumPad Pad, const MoneyOptions& Options) {
  return svNumerals::Money2Word(Units, Minor, Pad, Options);
}

AnsiString TRurWord::Money2Word(MoneyAmount Amount, enumPad Pad, const MoneyOptions& Options) {
  return svNumerals::Money2Word(Amount, Pad, Options);
}

AnsiString TRurWord::Money2Word(std::string_view Amount, enumPad Pad, const MoneyOptions& Options) {
  return svNumerals::Money2Word(Amount, Pad, Options);
}

AnsiString TRurWord::Money2Word(long double Amount, enumPad Pad, const MoneyOptions& Options) {
  return svNumerals::Money2Word(Amount, Pad, Options);
}

}  // namespace svNumerals
