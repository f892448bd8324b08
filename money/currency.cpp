// The currencies: codes, minor digits and units by case.
#include <algorithm>
#include <array>

#include "money/currency_nouns.h"
#include "platform/errors.h"
#include "platform/sysutils.h"

namespace svNumerals {
namespace detail {
namespace {

constexpr MoneyUnit kRouble = {
    {{
        {"рубль", "рубля", "рублей"},
        {"рубля", "рублей", ""},
        {"рубль", "рубля", "рублей"},
        {"рублю", "рублям", ""},
        {"рублем", "рублями", ""},
        {"рубле", "рублях", ""},
    }},
    {"рублей", "рублей", "рублей"},
    wsMan,
};

constexpr MoneyUnit kKopeck = {
    {{
        {"копейка", "копейки", "копеек"},
        {"копейки", "копеек", ""},
        {"копейку", "копейки", "копеек"},
        {"копейке", "копейкам", ""},
        {"копейкой", "копейками", ""},
        {"копейке", "копейках", ""},
    }},
    {"копеек", "копеек", "копеек"},
    wsWoman,
};

constexpr CurrencyFacts Facts(std::string_view code, uint8_t minorDigits, const MoneyUnit& whole,
                              const MoneyUnit& minor) {
  return {code, minorDigits, whole.cases[wpI].one.view(), minorDigits == 0 ? "" : minor.cases[wpI].one.view()};
}

// In the order of enumCurrency.
constexpr CurrencyUnits kCurrencies[] = {
    {Facts("RUB", 2, kRouble, kKopeck), kRouble, kKopeck},
};

constexpr enumCurrency kMembers[] = {crRUB};
static_assert(std::size(kMembers) == std::size(kCurrencies));

constexpr UnitForms kNoForms = {"", "", ""};

}  // namespace

const CurrencyUnits& UnitsOf(enumCurrency currency) {
  if (currency >= std::size(kCurrencies)) {
    throw platform::EConvertError("Currency " + std::string(platform::IntToStr(currency)) + " is not known");
  }
  return kCurrencies[currency];
}

const UnitForms& FormsFor(const MoneyUnit& unit, enumPad pad, uint64_t amount) noexcept {
  if (amount % 1000 == 0) return unit.none;
  return IsValid(pad) ? unit.cases[pad] : kNoForms;
}

}  // namespace detail

const CurrencyFacts& CurrencyOf(enumCurrency currency) { return detail::UnitsOf(currency).facts; }

std::optional<enumCurrency> FindCurrency(std::string_view code) noexcept {
  const auto same = [code](enumCurrency c) {
    const std::string_view known = detail::kCurrencies[c].facts.code;
    return std::equal(known.begin(), known.end(), code.begin(), code.end(),
                      [](char a, char b) { return a == platform::AnsiUpperChar(b); });
  };
  const auto* it = std::find_if(std::begin(detail::kMembers), std::end(detail::kMembers), same);
  if (it == std::end(detail::kMembers)) return std::nullopt;
  return *it;
}

std::span<const enumCurrency> Currencies() noexcept { return detail::kMembers; }

}  // namespace svNumerals
