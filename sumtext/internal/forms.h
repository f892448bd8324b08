// sumtext/internal/forms.h — whole numbers with the caller's own noun forms or a mask. Internal.
#pragma once

#include <cstdint>
#include <string>

#include "sumtext/internal/noun_view.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {

// cardinal_to for options with a noun or a mask: Error (invalid_argument) for forms the case
// needs and lacks, more than four forms, a noun with a unit, or a format string that cannot
// format a whole number; Error (invalid_input) for a number an edit mask cannot show whole.
// unit is the noun the options name, when they name one but by noun. out is as it was when it
// throws.
void AppendCardinalWithForms(std::string& out, int64_t value, const CardinalOptions& options, const NounView* unit);

}  // namespace sumtext::detail
