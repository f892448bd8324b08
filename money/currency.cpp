// The currencies: codes, minor digits, and their units as nouns of the dictionary.
#include <array>
#include <string>

#include "money/internal/currency_nouns.h"
#include "numerals/internal/writers.h"
#include "platform/errors.h"
#include "platform/sysutils.h"
#include "sumtext/internal/currency.h"

namespace svNumerals {
namespace detail {
namespace {

struct Currency {
  std::string_view code;
  uint8_t minorDigits;
  Cp1251Word whole;  // the dictionary names of the units
  Cp1251Word minor;  // empty where there is no minor unit
};

// The core's table, with the names in Windows-1251 for the dictionary.
constexpr auto kCurrencies = [] {
  std::array<Currency, sumtext::detail::kCurrencyTable.size()> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const sumtext::detail::CurrencyRow& row = sumtext::detail::kCurrencyTable[i];
    table[i] = {row.code, row.minorDigits, InCp1251(row.whole), InCp1251(row.minor)};
  }
  return table;
}();

constexpr enumCurrency kMembers[] = {crRUB, crUSD, crEUR, crCNY, crGBP, crCHF, crJPY,
                                     crKZT, crBYN, crUAH, crTRY, crINR, crAED};
static_assert(std::size(kMembers) == std::size(kCurrencies));

using Table = std::array<CurrencyUnits, std::size(kCurrencies)>;

// Every unit is a noun of the dictionary; a name it lacks fails the first use loudly.
Table Resolve() {
  Table table;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Currency& c = kCurrencies[i];
    const TNoun& whole = NounByName(c.whole.view());
    const TNoun* minor = c.minorDigits == 0 ? nullptr : &NounByName(c.minor.view());
    table[i] = {
        {c.code, c.minorDigits, whole.Name(), minor == nullptr ? std::string_view() : minor->Name()}, &whole, minor};
  }
  return table;
}

}  // namespace

const CurrencyUnits& UnitsOf(enumCurrency currency) {
  static const Table table = Resolve();
  if (currency >= table.size()) {
    throw platform::EConvertError("Currency " + std::string(platform::IntToStr(currency)) + " is not known");
  }
  return table[currency];
}

}  // namespace detail

const CurrencyFacts& CurrencyOf(enumCurrency currency) { return detail::UnitsOf(currency).facts; }

std::optional<enumCurrency> FindCurrency(std::string_view code) noexcept {
  const auto found = sumtext::detail::FindCurrencyCode(code);
  if (!found) return std::nullopt;
  return detail::kMembers[sumtext::detail::IndexOf(*found)];
}

std::span<const enumCurrency> Currencies() noexcept { return detail::kMembers; }

}  // namespace svNumerals
