// TRurWord: the money component.
#include <cmath>
#include <string_view>

#include "money/money.h"
#include "numerals/enum_info.h"

namespace svNumerals {

using platform::Prop;
using platform::TComponentClass;

namespace {

// Holds one amount of money and publishes it with its layout settings as named properties. SetNum
// splits a new amount into whole units and hundredths, stores all three values and notifies the
// owner's handler. FNum2Word keeps no text of its own: it gathers the settings through Options and
// converts the stored amount anew, so a changed setting shows in the next text although OnChange
// does not fire for it.
constexpr std::string_view kCurrencyNames[] = {"crRUB", "crUSD", "crEUR", "crCNY", "crGBP", "crCHF", "crJPY",
                                               "crKZT", "crBYN", "crUAH", "crTRY", "crINR", "crAED"};
constexpr platform::TEnumInfo kCurrencyInfo{"enumCurrency", kCurrencyNames};
constexpr std::string_view kFormatNames[] = {"mfAccounting", "mfWords", "mfContract"};
constexpr platform::TEnumInfo kFormatInfo{"enumMoneyFormat", kFormatNames};
constexpr std::string_view kNegativeNames[] = {"ngRefuse", "ngMinus"};
constexpr platform::TEnumInfo kNegativeInfo{"enumNegative", kNegativeNames};

}  // namespace

TRurWord::TRurWord(platform::TComponent* AOwner) : TCustomWord(AOwner) {}

const TComponentClass& TRurWord::ClassInfo() {
  // Built on the first call, with the parent's description built before it as an argument, so it
  // does not matter which source file's static objects are initialized first.
  static const TComponentClass info(
      "TRurWord", &TCustomWord::ClassInfo(), &platform::NewComponent<TRurWord>,
      {
          Prop::Float("Value", static_cast<long double (TRurWord::*)() const noexcept>(&TRurWord::Value),
                      static_cast<void (TRurWord::*)(long double)>(&TRurWord::SetNum)),
          Prop::Int64("Trunc", &TRurWord::Trunc, &TRurWord::SetTrunc),
          Prop::Byte("Frac", &TRurWord::Frac, &TRurWord::SetFrac),
          Prop::Enum<enumPad>("Padeg", PadInfo(), &TRurWord::Padeg, &TRurWord::SetPadeg, wpI),
          Prop::Boolean("NumDecimal", &TRurWord::NumDecimal, &TRurWord::SetNumDecimal, true),
          Prop::Enum<enumCurrency>("Currency", kCurrencyInfo, &TRurWord::Currency, &TRurWord::SetCurrency, crRUB),
          Prop::Enum<enumMoneyFormat>("Format", kFormatInfo, &TRurWord::Format, &TRurWord::SetFormat, mfAccounting),
          Prop::String("Separator", &TRurWord::Separator, &TRurWord::SetSeparator),
          Prop::Boolean("Capital", &TRurWord::Capital, &TRurWord::SetCapital, true),
          Prop::Boolean("Period", &TRurWord::Period, &TRurWord::SetPeriod, true),
          Prop::Boolean("ZeroMinor", &TRurWord::ZeroMinor, &TRurWord::SetZeroMinor, true),
          Prop::Enum<enumNegative>("Negative", kNegativeInfo, &TRurWord::Negative, &TRurWord::SetNegative, ngRefuse),
      });
  return info;
}

const TComponentClass& TRurWord::ClassType() const { return ClassInfo(); }

void TRurWord::SetNum(long double Value) {
  // A not-a-number is never equal to anything; it goes on to FormatMoney, which rejects it.
  if (Value == FAmount) return;
  // The split goes into locals, so an error raised by FormatMoney leaves the old amount, Trunc and
  // Frac together. No currency is passed: the split is into hundredths whatever Currency is set
  // to.
  int64_t rur = 0;
  int64_t kop = 0;
  FormatMoney(Value, rur, kop);
  FTrunc = rur;
  FFrac = static_cast<uint8_t>(kop);
  // The amount is kept unrounded: 0.999 gives Trunc 1 and Frac 0 while Value stays 0.999. The
  // handler runs last and so sees all three new values.
  FAmount = Value;
  DoChange();
}

MoneyOptions TRurWord::Options() const noexcept {
  MoneyOptions options;
  options.currency = FCurrency;
  // NumDecimal matters in mfAccounting alone; mfContract stays as it is even when NumDecimal is
  // false.
  options.format = FFormat == mfAccounting && !FNumDecimal ? mfWords : FFormat;
  if (!FSeparator.empty()) options.separator = FSeparator;
  options.capital = FCapital;
  // The period is left unset rather than set to true: Money2Word then ends mfAccounting and
  // mfWords with a full stop and mfContract without one, whereas true would force one after
  // mfContract too.
  if (!FPeriod) options.period = false;
  options.zeroMinor = FZeroMinor;
  options.negative = FNegative;
  return options;
}

// SetNum accepts a negative amount, but with ngRefuse it is this conversion that raises
// platform::EInvalidOp, once the amount rounds to something below zero.
AnsiString TRurWord::FNum2Word() const { return Money2Word(FAmount, Padeg(), Options()); }

namespace {
const platform::TClassRegistration kRegisterRurWord(TRurWord::ClassInfo());
}  // namespace

}  // namespace svNumerals
