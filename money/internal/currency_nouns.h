// money/internal/currency_nouns.h — the units of every currency, as nouns of the dictionary.
// Not part of the public interface.
#pragma once

#include "money/currency.h"
#include "numerals/nouns.h"

namespace svNumerals::detail {

struct CurrencyUnits {
  CurrencyFacts facts;
  const TNoun* whole;
  const TNoun* minor;  // nullptr where facts.minorDigits is 0
};

// The currency's units; one outside the members raises platform::EConvertError.
const CurrencyUnits& UnitsOf(enumCurrency currency);

}  // namespace svNumerals::detail
