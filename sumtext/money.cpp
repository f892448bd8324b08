// Money amounts in words: the amount read from UTF-8 text with its mark, then laid out with
// its VAT.
#include <optional>
#include <string>

#include "money/amount.h"
#include "money/currency.h"
#include "sumtext/internal/convert.h"
#include "sumtext/internal/cp1251_case.h"
#include "sumtext/internal/currency_marks.h"
#include "sumtext/internal/grouped_digits.h"
#include "sumtext/internal/money_layout.h"
#include "sumtext/internal/names.h"
#include "sumtext/internal/noun_derive.h"
#include "sumtext/internal/number_text.h"
#include "sumtext/internal/vat.h"

namespace sumtext {
namespace {

uint64_t Magnitude(int64_t value) noexcept {
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

int64_t PowerOfTen(int digits) noexcept {
  int64_t p = 1;
  while (digits-- > 0) p *= 10;
  return p;
}

// A sign or abbreviation after the amount names its currency: "1 234,56 ₽" is roubles, and
// "12 $" is refused in roubles, naming both.
void CheckMark(std::string_view amount, std::string_view mark, svNumerals::enumCurrency currency) {
  if (detail::IsMarkOf(mark, currency)) return;
  const auto named = detail::CurrencyOfMark(mark);
  if (!named) throw Error(ErrorKind::invalid_input, detail::Quoted(amount, "is not a valid amount"));
  throw Error(ErrorKind::invalid_input,
              detail::Quoted(amount, detail::Concat({"is in ", svNumerals::CurrencyOf(*named).code, " by its '", mark,
                                                     "', not in ", svNumerals::CurrencyOf(currency).code})));
}

[[noreturn]] void OutOfRange(std::string_view amount) {
  throw Error(ErrorKind::out_of_range, detail::Quoted(amount, "is out of range"));
}

// "'12.345' has 3 decimals; RUB has 2".
[[noreturn]] void RefuseDecimals(std::string_view amount, std::size_t decimals, int minorDigits,
                                 std::string_view code) {
  const auto count = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " decimal" : " decimals"); };
  throw Error(ErrorKind::invalid_input, detail::Quoted(amount, "has " + count(decimals) + "; " + std::string(code) +
                                                                   " has " + std::to_string(minorDigits)));
}

// The amount of the text in whole and minor units, each with its sign, rounded half away from
// zero at the minor digits: the first digit dropped decides.
// With exact, more decimals than the currency has are refused instead.
svNumerals::MoneyAmount ReadAmount(std::string_view amount, svNumerals::enumCurrency currency, bool exact) {
  const auto& facts = svNumerals::CurrencyOf(currency);
  const int minorDigits = facts.minorDigits;
  const std::string_view code = facts.code;
  detail::NumberText number;
  if (detail::ReadNumberText(amount, number, true) != detail::NumberFault::none) {
    throw Error(ErrorKind::invalid_input, detail::Quoted(amount, "is not a valid amount"));
  }
  if (!number.mark.empty()) CheckMark(amount, number.mark, currency);
  const std::string_view fraction = number.fraction;
  if (exact && fraction.size() > static_cast<std::size_t>(minorDigits))
    RefuseDecimals(amount, fraction.size(), minorDigits, code);
  if (number.whole_too_large) OutOfRange(amount);
  svNumerals::MoneyAmount a{static_cast<int64_t>(number.whole), 0};
  for (int i = 0; i < minorDigits; ++i) {
    const auto at = static_cast<std::size_t>(i);
    a.minor = a.minor * 10 + (at < fraction.size() ? fraction[at] - '0' : 0);
  }
  const auto dropped = static_cast<std::size_t>(minorDigits);
  if (fraction.size() > dropped && fraction[dropped] >= '5' && ++a.minor == PowerOfTen(minorDigits)) {
    a.minor = 0;
    if (a.units == INT64_MAX) OutOfRange(amount);
    ++a.units;
  }
  if (number.negative) a = {-a.units, -a.minor};
  return a;
}

// The VAT part after the amount: ", в том числе НДС 20 % — двести рублей 00 копеек" in the
// layout of the amount, in the nominative and mid-sentence, or ", без НДС". The rate and its
// sign stay together, parted by a no-break space.
void AppendVat(std::string& out, const svNumerals::MoneyAmount& amount, svNumerals::enumCurrency currency,
               const detail::VatRate& rate, detail::MoneyLayout layout) {
  if (rate.none) {
    out += ", без НДС";
    return;
  }
  const bool negative = amount.units < 0 || amount.minor < 0;
  const detail::Units magnitude{Magnitude(amount.units), Magnitude(amount.minor)};
  const detail::Units tax =
      detail::VatIncluded(magnitude, svNumerals::CurrencyOf(currency).minorDigits, rate.hundredths);
  out.append(", в том числе НДС ").append(rate.written).append("\u00A0% — ");
  if (layout.format == MoneyFormat::accounting || layout.format == MoneyFormat::words) layout.capital = false;
  detail::AppendMoney(out, tax, negative && (tax.whole != 0 || tax.minor != 0), svNumerals::wpI, currency, layout);
}

bool WritesMinus(Negative negative) {
  if (negative == Negative::minus || negative == Negative::refuse) return negative == Negative::minus;
  throw Error(ErrorKind::invalid_argument,
              std::to_string(static_cast<unsigned>(negative)) + " is not a way to write amounts below zero");
}

bool IsContract(MoneyFormat format) noexcept {
  return format != MoneyFormat::accounting && format != MoneyFormat::words;
}

}  // namespace

std::string money(std::string_view amount, const MoneyOptions& options) {
  const auto pad = detail::Pad(options.grammatical_case);
  const svNumerals::enumCurrency currency = detail::CurrencyNamed(options.currency);
  const bool contract = IsContract(options.format);
  const detail::MoneyLayout layout{
      .format = options.format,
      .separator = detail::GroupSeparator(options.separator),
      .capital = options.capital.value_or(!contract || options.format == MoneyFormat::contract_full),
      .zero_minor = options.zero_minor,
      .abbrev = options.abbrev,
      .spelling = {.yo = options.yo, .nul = options.nul, .bare_thousand = options.bare_thousand}};
  const bool minus = WritesMinus(options.negative);
  const std::optional<detail::VatRate> vat =
      options.vat.empty() ? std::nullopt : std::optional<detail::VatRate>(detail::ReadVatRate(options.vat));
  detail::CheckLength(amount);
  const svNumerals::MoneyAmount exact = ReadAmount(amount, currency, options.exact);
  const bool negative = exact.units < 0 || exact.minor < 0;
  if (negative && !minus) {
    throw Error(ErrorKind::out_of_range,
                detail::Quoted(amount, "is below zero; ask for negative amounts to have them written with «минус»"));
  }
  // Room for the longest amount's words, about 690 bytes, in one allocation that the
  // allocator serves from its per-thread cache; the VAT part may grow it once.
  std::string out;
  out.reserve(1000);
  detail::AppendMoney(out, {Magnitude(exact.units), Magnitude(exact.minor)}, negative, pad, currency, layout);
  if (vat) AppendVat(out, exact, currency, *vat, layout);
  if (options.period.value_or(!contract) && !out.ends_with('.')) out += '.';
  return out;
}

}  // namespace sumtext
