// sumtext/internal/convert.h — the noun a unit names in the core's dictionary, and the check of
// a gender. Internal. What refuses an option or an input stands in sumtext/internal/refusal.h.
#pragma once

#include <optional>
#include <string_view>

#include "sumtext/internal/noun_view.h"
#include "sumtext/internal/refusal.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {

// The gender as it is; Error (invalid_argument) for a value that is none of the members.
inline Gender CheckedGender(Gender gender) {
  if (static_cast<unsigned>(gender) > static_cast<unsigned>(Gender::neuter)) RefuseGender(gender);
  return gender;
}

// The noun of the dictionary a unit names; nullptr for an empty name, and Error
// (invalid_argument) for a name the dictionary lacks. With a unit, a gender or animate given
// too is an Error: the noun has its own.
const NounView* Unit(std::string_view name, const std::optional<Gender>& gender, bool animate);

}  // namespace sumtext::detail
