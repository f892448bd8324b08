// numerals/enum_info.h — how form files name the members of enumPad and enumSex, for the
// property tables of components that publish a case or a gender.
//
//   using namespace svNumerals;
//   PadInfo().name;              // "enumPad"
//   PadInfo().members[wpR];      // "wpR"
//   SexInfo().members[wsWoman];  // "wsWoman"
//   platform::Prop::Enum<enumPad>("Padeg", PadInfo(), &TMyWord::Padeg, &TMyWord::SetPadeg, wpI);
#pragma once

#include "platform/export.h"
#include "platform/properties.h"

namespace svNumerals {

SUMTEXT_API const platform::TEnumInfo& PadInfo() noexcept;  // enumPad: wpI .. wpP
SUMTEXT_API const platform::TEnumInfo& SexInfo() noexcept;  // enumSex: wsMan, wsWoman, wsNone

}  // namespace svNumerals
