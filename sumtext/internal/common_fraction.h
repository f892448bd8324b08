// sumtext/internal/common_fraction.h — common fractions in words: "2/3" «две третьих», "1 1/2"
// «одна целая одна вторая». Internal.
#pragma once

#include <string>
#include <string_view>

#include "sumtext/internal/noun_view.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {

// Whether text is written as a common fraction, with a '/'.
inline bool IsCommonFraction(std::string_view text) noexcept { return text.find('/') != std::string_view::npos; }

// The words of the common fraction value, and the unit in the genitive singular after it.
// Error (invalid_input) for text that is no common fraction, (out_of_range) for a number
// below zero that options refuse.
std::string CommonFraction(std::string_view value, const FractionOptions& options, const NounView* unit);

}  // namespace sumtext::detail
