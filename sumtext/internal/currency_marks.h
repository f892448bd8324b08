// sumtext/internal/currency_marks.h — how documents abbreviate each currency's units, and the
// signs and abbreviations that may follow an amount typed in it. Internal.
//
//   const CurrencyId rub = *detail::FindCurrencyCode("RUB");
//   detail::MarksOf(rub).whole;                       // "руб."
//   detail::CurrencyOfMark("₽");                      // the rouble
//   detail::CurrencyOfMark("$");                      // the US dollar
//   detail::IsMarkOf("¥", *detail::FindCurrencyCode("CNY"));   // true, as for the yen
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "sumtext/internal/currency.h"

namespace sumtext::detail {

struct CurrencyMarks {
  std::string_view whole;                 // the abbreviation of the whole unit: "руб."
  std::string_view minor;                 // of the minor unit: "коп."; empty where there is none
  std::array<std::string_view, 5> typed;  // what may follow an amount: "₽", "руб." …; unused places empty
};

// The marks of a currency.
const CurrencyMarks& MarksOf(CurrencyId currency) noexcept;

// Whether the typed marks of the currency hold mark, in any letter case.
bool IsMarkOf(std::string_view mark, CurrencyId currency) noexcept;

// The first currency whose typed marks hold mark; nullopt for none. A sign two currencies
// share ("¥") names the first of them.
std::optional<CurrencyId> CurrencyOfMark(std::string_view mark) noexcept;

}  // namespace sumtext::detail
