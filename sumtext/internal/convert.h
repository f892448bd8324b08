// sumtext/internal/convert.h — the UTF-8 conversions' options turned into the Windows-1251
// writers' terms. Internal. What refuses an option or an input stands on the core alone, in
// sumtext/internal/refusal.h.
#pragma once

#include <optional>
#include <string_view>

#include "numerals/enums.h"
#include "numerals/nouns.h"
#include "sumtext/internal/refusal.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {

// The library's case and gender; Error (invalid_argument) for a value that is none of the
// members.
inline svNumerals::enumPad Pad(Case grammatical_case) {
  const auto value = static_cast<unsigned>(grammatical_case);
  if (value >= svNumerals::kCaseCount) RefuseCase(grammatical_case);
  return static_cast<svNumerals::enumPad>(value);
}

inline svNumerals::enumSex Sex(Gender gender) {
  const auto value = static_cast<unsigned>(gender);
  if (value >= svNumerals::kGenderCount) RefuseGender(gender);
  return static_cast<svNumerals::enumSex>(value);
}

// The noun of the dictionary a unit names; nullptr for an empty name, and Error
// (invalid_argument) for a name the dictionary lacks. With a unit, a gender or animate given
// too is an Error: the noun has its own.
const svNumerals::TNoun* Unit(std::string_view name, const std::optional<Gender>& gender, bool animate);

}  // namespace sumtext::detail
