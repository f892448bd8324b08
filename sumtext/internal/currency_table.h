// sumtext/internal/currency_table.h — the currencies by ISO 4217 code: the digits of the
// minor unit and the dictionary names of both units, in UTF-8. Internal to the library.
//
//   detail::kCurrencyTable[0].whole;         // "рубль"
//   detail::kCurrencyTable[6].minorDigits;   // 0: the yen has no minor unit
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace sumtext::detail {

struct CurrencyRow {
  std::string_view code;
  uint8_t minorDigits;
  std::string_view whole;  // the dictionary names of the units
  std::string_view minor;  // empty where there is no minor unit
};

// In the order of the Windows-1251 API's enumCurrency.
// clang-format off
inline constexpr std::array<CurrencyRow, 13> kCurrencyTable = {{
    {"RUB", 2, "рубль", "копейка"},
    {"USD", 2, "доллар США", "цент"},
    {"EUR", 2, "евро", "цент"},
    {"CNY", 2, "юань", "фэнь"},
    {"GBP", 2, "фунт стерлингов", "пенс"},
    {"CHF", 2, "швейцарский франк", "сантим"},
    {"JPY", 0, "иена", ""},
    {"KZT", 2, "тенге", "тиын"},
    {"BYN", 2, "белорусский рубль", "копейка"},
    {"UAH", 2, "гривна", "копейка"},
    {"TRY", 2, "турецкая лира", "куруш"},
    {"INR", 2, "индийская рупия", "пайса"},
    {"AED", 2, "дирхам ОАЭ", "филс"},
}};
// clang-format on

}  // namespace sumtext::detail
