// numerals/enum_info.h — how form files name the members of enumPad and enumSex.
#pragma once

#include "platform/properties.h"

namespace svNumerals {

const platform::TEnumInfo& PadInfo() noexcept;  // enumPad: wpI .. wpP
const platform::TEnumInfo& SexInfo() noexcept;  // enumSex: wsMan, wsWoman, wsNone

}  // namespace svNumerals
