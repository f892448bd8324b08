// numerals/enum_info.h — how form files name the members of enumPad and enumSex.
#pragma once

#include "platform/export.h"
#include "platform/properties.h"

namespace svNumerals {

SUMTEXT_API const platform::TEnumInfo& PadInfo() noexcept;  // enumPad: wpI .. wpP
SUMTEXT_API const platform::TEnumInfo& SexInfo() noexcept;  // enumSex: wsMan, wsWoman, wsNone

}  // namespace svNumerals
