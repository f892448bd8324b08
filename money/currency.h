// money/currency.h — the currencies the money writers know, by ISO 4217 code.
//
//   using namespace svNumerals;
//   FindCurrency("rub");                      // crRUB: codes are read in either case
//   CurrencyOf(crRUB).minorDigits;            // 2
//   CurrencyOf(crRUB).code;                   // "RUB"
//   CurrencyOf(crJPY).minorDigits;            // 0: no minor unit
//   Currencies();                             // every member of enumCurrency, in order
//
// The units are nouns of the dictionary (numerals/nouns.h) and agree with their numbers as
// every noun does; money/money.h writes amounts in them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/export.h"

namespace svNumerals {

enum enumCurrency : uint8_t {
  crRUB,  // рубль, копейка
  crUSD,  // доллар США, цент
  crEUR,  // евро, цент
  crCNY,  // юань, фэнь
  crGBP,  // фунт стерлингов, пенс
  crCHF,  // швейцарский франк, сантим
  crJPY,  // иена, no minor unit
  crKZT,  // тенге, тиын
  crBYN,  // белорусский рубль, копейка
  crUAH,  // гривна, копейка
  crTRY,  // турецкая лира, куруш
  crINR,  // индийская рупия, пайса
  crAED,  // дирхам ОАЭ, филс
};

// What a caller may want to know of a currency without writing an amount.
struct CurrencyFacts {
  std::string_view code;       // "RUB"
  uint8_t minorDigits;         // digits of the minor unit: 2, or 0 where there is none
  std::string_view unit;       // the whole unit, nominative singular, Windows-1251
  std::string_view minorUnit;  // the minor unit, the same; empty where there is none
};

// A currency outside the members raises platform::EConvertError naming its ordinal.
SUMTEXT_API const CurrencyFacts& CurrencyOf(enumCurrency currency);
SUMTEXT_API std::optional<enumCurrency> FindCurrency(std::string_view code) noexcept;
SUMTEXT_API std::span<const enumCurrency> Currencies() noexcept;

}  // namespace svNumerals
