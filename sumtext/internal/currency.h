// sumtext/internal/currency.h — a currency of the table found by its ISO 4217 code, and what
// the core knows of it. Internal.
//
//   const auto rub = detail::FindCurrencyCode("rub");   // codes are read in either case
//   detail::CurrencyAt(*rub).minorDigits;                // 2
//   detail::CurrencyAt(*detail::FindCurrencyCode("JPY")).minor;   // "": no minor unit
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "sumtext/internal/currency_table.h"

namespace sumtext::detail {

// A currency: its place in kCurrencyTable, which is the order of the Windows-1251 API's
// enumCurrency.
enum class CurrencyId : uint8_t {};

inline constexpr std::size_t kCurrencyCount = kCurrencyTable.size();

constexpr std::size_t IndexOf(CurrencyId id) noexcept { return static_cast<std::size_t>(id); }

// The row of a currency found by FindCurrencyCode or taken from 0 .. kCurrencyCount - 1.
constexpr const CurrencyRow& CurrencyAt(CurrencyId id) noexcept { return kCurrencyTable[IndexOf(id)]; }

// The currency of a code, its Latin letters in either case; nullopt for none.
constexpr std::optional<CurrencyId> FindCurrencyCode(std::string_view code) noexcept {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  for (std::size_t i = 0; i < kCurrencyCount; ++i) {
    const std::string_view known = kCurrencyTable[i].code;
    if (known.size() != code.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < code.size() && same; ++k) same = known[k] == upper(code[k]);
    if (same) return static_cast<CurrencyId>(i);
  }
  return std::nullopt;
}

}  // namespace sumtext::detail
