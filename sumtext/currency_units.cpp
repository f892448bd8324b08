// The units of the currencies, looked up in the dictionary by the names of the currency table.
#include <array>
#include <string>
#include <utility>

#include "sumtext/internal/currency_units.h"
#include "sumtext/internal/dictionary.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {
namespace {

// Every unit is a noun of the dictionary; a name it lacks fails the first use loudly.
const NounView& Noun(std::string_view name) {
  const NounView* noun = FindDictionaryNoun(name);
  if (noun == nullptr) {
    throw Error(ErrorKind::invalid_argument, "the dictionary has no noun '" + std::string(name) + "' of a currency");
  }
  return *noun;
}

CurrencyUnits Resolve(const CurrencyRow& row) {
  return {Noun(row.whole), row.minorDigits == 0 ? nullptr : &Noun(row.minor)};
}

template <std::size_t... I>
std::array<CurrencyUnits, kCurrencyCount> ResolveAll(std::index_sequence<I...>) {
  return {Resolve(kCurrencyTable[I])...};
}

}  // namespace

const CurrencyUnits& UnitsOf(CurrencyId currency) {
  static const std::array<CurrencyUnits, kCurrencyCount> units = ResolveAll(std::make_index_sequence<kCurrencyCount>());
  return units[IndexOf(currency)];
}

}  // namespace sumtext::detail
