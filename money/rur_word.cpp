// TRurWord: the money component.
#include <cmath>

#include "money/money.h"
#include "numerals/enum_info.h"

namespace svNumerals {

using platform::Prop;
using platform::TComponentClass;

TRurWord::TRurWord(platform::TComponent* AOwner) : TCustomWord(AOwner) {}

const TComponentClass& TRurWord::ClassInfo() {
  static const TComponentClass info(
      "TRurWord", &TCustomWord::ClassInfo(), &platform::NewComponent<TRurWord>,
      {
          Prop::Float("Value", static_cast<long double (TRurWord::*)() const noexcept>(&TRurWord::Value),
                      static_cast<void (TRurWord::*)(long double)>(&TRurWord::SetNum)),
          Prop::Int64("Trunc", &TRurWord::Trunc, &TRurWord::SetTrunc),
          Prop::Byte("Frac", &TRurWord::Frac, &TRurWord::SetFrac),
          Prop::Enum<enumPad>("Padeg", PadInfo(), &TRurWord::Padeg, &TRurWord::SetPadeg, wpI),
          Prop::Boolean("NumDecimal", &TRurWord::NumDecimal, &TRurWord::SetNumDecimal, true),
      });
  return info;
}

const TComponentClass& TRurWord::ClassType() const { return ClassInfo(); }

void TRurWord::SetNum(long double Value) {
  // A not-a-number is never equal to anything; it goes on to FormatMoney, which rejects it.
  if (Value == FAmount) return;
  int64_t rur = 0;
  int64_t kop = 0;
  FormatMoney(Value, rur, kop);
  FTrunc = rur;
  FFrac = static_cast<uint8_t>(kop);
  FAmount = Value;
  DoChange();
}

AnsiString TRurWord::FNum2Word() const { return Rur2Word(FAmount, Padeg(), FNumDecimal); }

namespace {
const platform::TClassRegistration kRegisterRurWord(TRurWord::ClassInfo());
}  // namespace

}  // namespace svNumerals
