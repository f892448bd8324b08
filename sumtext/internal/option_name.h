// sumtext/internal/option_name.h — an option's name in a message, marked so that each front
// spells it as its users type it (Error::spelled). Internal.
//
//   throw Error(ErrorKind::invalid_argument, detail::OptionName("trust_forms") + " is for forms …");
//   // what(): "trust_forms is for forms …"; spelled("--", '-'): "--trust-forms is for forms …"
#pragma once

#include <string>
#include <string_view>

namespace sumtext::detail {

// Around a name in the text given to Error: a control byte, which no quoted input holds.
inline constexpr char kOptionMark = '\x1F';

// The name of an option of the table, between marks.
std::string OptionName(std::string_view name);

}  // namespace sumtext::detail
