// TOrdWord: the ordinal component.
#include "numerals/enum_info.h"
#include "ordinals/ordinals.h"

namespace svNumerals {

using platform::Prop;
using platform::TComponentClass;

TOrdWord::TOrdWord(platform::TComponent* AOwner) : TCustomWord(AOwner) {}

// The function-local static is built on the first call, so the registration object below can use
// it during static initialization, and the parent's ClassInfo is called while it is being built.
const TComponentClass& TOrdWord::ClassInfo() {
  static const TComponentClass info(
      "TOrdWord", &TCustomWord::ClassInfo(), &platform::NewComponent<TOrdWord>,
      {
          Prop::Enum<enumPad>("Padeg", PadInfo(), &TOrdWord::Padeg, &TOrdWord::SetPadeg, wpI),
          Prop::Enum<enumSex>("SexWord", SexInfo(), &TOrdWord::SexWord, &TOrdWord::SetSexWord, wsMan),
          Prop::Boolean("Life", &TOrdWord::Life, &TOrdWord::SetLife, false),
          Prop::String("Unit", &TOrdWord::Unit, &TOrdWord::SetUnit),
      });
  return info;
}

const TComponentClass& TOrdWord::ClassType() const { return ClassInfo(); }

AnsiString TOrdWord::FNum2Word() const {
  // A unit noun takes precedence: its gender and animacy replace SexWord and Life, and the noun
  // follows the ordinal. Either way a negative Value raises EInvalidOp.
  if (UnitNoun() != nullptr) return Num2Ord(Value(), Padeg(), *UnitNoun());
  return Num2Ord(Value(), Padeg(), SexWord(), FLife);
}

namespace {
const platform::TClassRegistration kRegisterOrdWord(TOrdWord::ClassInfo());
}  // namespace

}  // namespace svNumerals
