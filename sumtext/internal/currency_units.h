// sumtext/internal/currency_units.h — the units of each currency as nouns of the core's
// dictionary, found once. Internal.
//
//   const CurrencyUnits& rub = detail::UnitsOf(*detail::FindCurrencyCode("RUB"));
//   FormFor(rub.whole, Agreement(5, Case::genitive, rub.whole.gender, false));   // "рублей"
//   detail::UnitsOf(*detail::FindCurrencyCode("JPY")).minor;                       // nullptr
#pragma once

#include "sumtext/internal/currency.h"
#include "sumtext/internal/noun_view.h"

namespace sumtext::detail {

struct CurrencyUnits {
  const NounView& whole;
  const NounView* minor;  // nullptr where the currency has no minor unit
};

const CurrencyUnits& UnitsOf(CurrencyId currency);

}  // namespace sumtext::detail
