// TCustomWord and TWord: the number, its settings, OnChange and the computed Text.
#include "numerals/enum_info.h"
#include "numerals/words.h"

namespace svNumerals {

using platform::Prop;
using platform::TComponentClass;

// Keeps a whole number with its case, gender, noun forms and mask, and computes the words from
// them on request. SetNum stores a new number and then calls the handler through DoChange. TWord
// adds no state here: it publishes settings that the base class already holds.
TCustomWord::TCustomWord(platform::TComponent* AOwner) : platform::TComponent(AOwner) {}

const TComponentClass& TCustomWord::ClassInfo() {
  static const TComponentClass info("TCustomWord", &platform::TComponent::ClassInfo(),
                                    &platform::NewComponent<TCustomWord>,
                                    {
                                        Prop::Int64("Value", &TCustomWord::Value, &TCustomWord::SetNum, 0),
                                        Prop::Event("OnChange", &TCustomWord::OnChange, &TCustomWord::SetOnChange),
                                        Prop::String("Text", &TCustomWord::Text, &TCustomWord::EmptyWrite),
                                    });
  return info;
}

const TComponentClass& TCustomWord::ClassType() const { return ClassInfo(); }

void TCustomWord::SetNum(int64_t Value) {
  // Setting the same number again is no change and fires nothing; otherwise the number is stored
  // first, so the handler reads the new one.
  if (Value == FValue) return;
  FValue = Value;
  DoChange();
}

void TCustomWord::DoChange() {
  // The component passes itself as the sender; with no handler assigned the change goes
  // unannounced.
  if (FOnChange) FOnChange(this);
}

// Text is computed, so a value written to the property is dropped.
void TCustomWord::EmptyWrite(const AnsiString&) {}

void TCustomWord::SetUnit(AnsiString Value) {
  // The lookup comes before both assignments: it needs Value before the move empties it, and an
  // exception from it leaves the old unit and noun paired. An empty name clears the noun, which
  // brings the separate word forms back into use.
  const TNoun* noun = Value.empty() ? nullptr : &NounByName(Value);
  FUnit = std::move(Value);
  FUnitNoun = noun;
}

AnsiString TCustomWord::FNum2Word() const {
  // A noun set through Unit takes precedence: FSex and the four word forms are then ignored, and
  // the noun brings its own gender. With 21, wpD and the noun "рубль" the text is "двадцати одному
  // рублю". The mask applies either way.
  if (FUnitNoun != nullptr) return Num2Word(FValue, FPad, *FUnitNoun, FMaskStr);
  return Num2Word(FValue, FPad, FSex, FWordFor1, FWordFor234, FWordFor05_9, FMaskStr, FWordFor0);
}

TWord::TWord(platform::TComponent* AOwner) : TCustomWord(AOwner) {}

const TComponentClass& TWord::ClassInfo() {
  static const TComponentClass info(
      "TWord", &TCustomWord::ClassInfo(), &platform::NewComponent<TWord>,
      {
          Prop::String("WordFor1", &TWord::WordFor1, &TWord::SetWordFor1),
          Prop::String("WordFor234", &TWord::WordFor234, &TWord::SetWordFor234),
          Prop::String("WordFor05_9", &TWord::WordFor05_9, &TWord::SetWordFor05_9),
          Prop::Enum<enumPad>("Padeg", PadInfo(), &TWord::Padeg, &TWord::SetPadeg, wpI),
          Prop::Enum<enumSex>("SexWord", SexInfo(), &TWord::SexWord, &TWord::SetSexWord, wsMan),
          Prop::String("MaskStr", &TWord::MaskStr, &TWord::SetMaskStr),
          Prop::String("WordFor0", &TWord::WordFor0, &TWord::SetWordFor0),
          Prop::String("Unit", &TWord::Unit, &TWord::SetUnit),
      });
  return info;
}

const TComponentClass& TWord::ClassType() const { return ClassInfo(); }

namespace {
// Registration happens during static initialization, and each ClassInfo call builds its
// description at that moment if nothing has asked for it yet.
const platform::TClassRegistration kRegisterCustomWord(TCustomWord::ClassInfo());
const platform::TClassRegistration kRegisterWord(TWord::ClassInfo());
}  // namespace

}  // namespace svNumerals
