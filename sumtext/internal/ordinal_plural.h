// sumtext/internal/ordinal_plural.h — an ordinal in the plural of a case: «первые», «третьих»,
// «двадцать пятыми». Internal.
//
//   detail::AppendOrdinalPlural(out, 3, Case::instrumental, {});   // "третьими"
//
// The plural of an ordinal stands before a noun that has only plural forms («первые сутки»)
// and as the denominator of a common fraction («две третьих»). The accusative is the
// nominative's, as for the inanimate nouns both are written with.
#pragma once

#include <cstdint>
#include <string>

#include "sumtext/sumtext.h"

namespace sumtext::detail {

// Only yo and bare_thousand of spelling are read.
void AppendOrdinalPlural(std::string& out, uint64_t value, Case grammatical_case, const OrdinalOptions& spelling);

}  // namespace sumtext::detail
