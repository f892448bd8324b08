// sumtext/internal/read_amount.h — an amount of money read from UTF-8 text, with the mark of
// its currency if one follows it. Internal.
//
//   detail::ReadAmount("1 234,565", rub, false);   // {1234, 57}
//   detail::ReadAmount("12 ₽", rub, false);        // {12, 0}
//   detail::ReadAmount("12 $", rub, false);        // Error: "'12 $' is in USD by its '$', not in RUB"
//   detail::ReadAmount("1.005", rub, true);        // Error: "'1.005' has 3 decimals; RUB has 2"
#pragma once

#include <string_view>

#include "sumtext/internal/amount.h"
#include "sumtext/internal/currency.h"

namespace sumtext::detail {

// The amount of the text in whole and minor units, each with its sign, rounded half away from
// zero at the currency's minor digits; with exact, more decimals than the currency has are
// refused instead. Error (invalid_input) for text that is not an amount, or whose mark names
// another currency; (out_of_range) for more whole units than int64_t holds.
Amount ReadAmount(std::string_view text, CurrencyId currency, bool exact);

}  // namespace sumtext::detail
