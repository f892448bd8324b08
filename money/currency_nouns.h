// money/currency_nouns.h — the units of every currency in the forms the money writers use.
// Not part of the public interface.
#pragma once

#include <array>
#include <cstdint>

#include "money/currency.h"
#include "numerals/enums.h"
#include "platform/text.h"

namespace svNumerals::detail {

// A unit in the three forms that follow 1, 2-4 and 0, 5-9 (the third empty where the
// second serves for every plural), already in the case the caller wants.
struct UnitForms {
  platform::Word one, few, many;
};

// A unit by case: nominative, genitive, accusative, dative, instrumental, prepositional;
// the genitive plural that follows zero and whole thousands; the unit's gender.
struct MoneyUnit {
  std::array<UnitForms, kCaseCount> cases;
  UnitForms none;
  enumSex sex;
};

struct CurrencyUnits {
  CurrencyFacts facts;
  MoneyUnit whole;
  MoneyUnit minor;  // unused where facts.minorDigits is 0
};

// The currency's units; one outside the members raises platform::EConvertError.
const CurrencyUnits& UnitsOf(enumCurrency currency);

// The forms of a unit that agree with an amount of it in case pad. After zero and after a
// whole number of thousands, millions and so on the unit stands in the genitive plural in
// every case: "двум тысячам рублей", "нолю копеек". A case out of range has no forms.
const UnitForms& FormsFor(const MoneyUnit& unit, enumPad pad, uint64_t amount) noexcept;

}  // namespace svNumerals::detail
