/*
 * Keeps one constant name table per enum, listed in the order of the enum's values so that a
 * member indexes its own name, and hands out references that stay valid for the whole program.
 */
#include "numerals/enum_info.h"

#include <string_view>

namespace svNumerals {
namespace {

constexpr std::string_view kPadNames[] = {"wpI", "wpR", "wpV", "wpD", "wpT", "wpP"};
constexpr std::string_view kSexNames[] = {"wsMan", "wsWoman", "wsNone"};
constexpr platform::TEnumInfo kPadInfo{"enumPad", kPadNames};
constexpr platform::TEnumInfo kSexInfo{"enumSex", kSexNames};

}  // namespace

const platform::TEnumInfo& PadInfo() noexcept { return kPadInfo; }
const platform::TEnumInfo& SexInfo() noexcept { return kSexInfo; }

}  // namespace svNumerals
