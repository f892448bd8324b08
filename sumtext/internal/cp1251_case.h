// sumtext/internal/cp1251_case.h — the case and gender of the options in the terms of the
// Windows-1251 writers, for the conversions that still call them (money, and a cardinal laid
// into a mask). Internal.
#pragma once

#include "numerals/enums.h"
#include "sumtext/internal/convert.h"

namespace sumtext::detail {

// Error (invalid_argument) for a value that is none of the members.
inline svNumerals::enumPad Pad(Case grammatical_case) {
  return static_cast<svNumerals::enumPad>(CheckedCase(grammatical_case));
}

inline svNumerals::enumSex Sex(Gender gender) { return static_cast<svNumerals::enumSex>(CheckedGender(gender)); }

}  // namespace sumtext::detail
