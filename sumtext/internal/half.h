// sumtext/internal/half.h — a fraction of a half in words: «половина», «полтора рубля»,
// «два с половиной часа». Internal.
#pragma once

#include <string>

#include "sumtext/internal/counted.h"
#include "sumtext/internal/noun_view.h"
#include "sumtext/internal/number_text.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {

// Whether the decimals are those of a half: "5", "50", "500" ….
bool IsHalf(std::string_view decimals) noexcept;

// The words of number, a whole and a half, with the unit agreeing, appended to out; below
// zero after «минус». The unit in Windows-1251 as the dictionary or forms gave it.
void AppendHalf(std::string& out, const NumberText& number, bool below, const FractionOptions& options,
                const NounView* unit);

// The same with a noun that has only plural forms: «полутора суток», «двух с половиной
// суток», «половина суток». Error (out_of_range) where the noun has no form: after «полтора»
// and after 22, 23, 24 … in the nominative and accusative.
void AppendPluralOnlyHalf(std::string& out, const NumberText& number, bool below, const FractionOptions& options,
                          const CountedNoun& noun);

}  // namespace sumtext::detail
