// Money amounts in words: the amount read from UTF-8 text with its mark, then laid out with
// its VAT.
#include <optional>
#include <string>

#include "sumtext/internal/grouped_digits.h"
#include "sumtext/internal/money_layout.h"
#include "sumtext/internal/names.h"
#include "sumtext/internal/read_amount.h"
#include "sumtext/internal/refusal.h"
#include "sumtext/internal/vat.h"

namespace sumtext {
namespace {

uint64_t Magnitude(int64_t value) noexcept {
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// The VAT part after the amount: ", в том числе НДС 20 % — двести рублей 00 копеек" in the
// layout of the amount, in the nominative and mid-sentence, or ", без НДС". The rate and its
// sign stay together, parted by a no-break space.
void AppendVat(std::string& out, const detail::Amount& amount, detail::CurrencyId currency, const detail::VatRate& rate,
               detail::MoneyLayout layout) {
  if (rate.none) {
    out += ", без НДС";
    return;
  }
  const bool negative = amount.units < 0 || amount.minor < 0;
  const detail::Units magnitude{Magnitude(amount.units), Magnitude(amount.minor)};
  const detail::Units tax = detail::VatIncluded(magnitude, detail::CurrencyAt(currency).minorDigits, rate.hundredths);
  out.append(", в том числе НДС ").append(rate.written).append("\u00A0% — ");
  if (layout.format == MoneyFormat::accounting || layout.format == MoneyFormat::words) layout.capital = false;
  detail::AppendMoney(out, tax, negative && (tax.whole != 0 || tax.minor != 0), Case::nominative, currency, layout);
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
  const Case grammatical_case = detail::CheckedCase(options.grammatical_case);
  const detail::CurrencyId currency = detail::CurrencyNamed(options.currency);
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
  const detail::Amount exact = detail::ReadAmount(amount, currency, options.exact);
  const bool negative = exact.units < 0 || exact.minor < 0;
  if (negative && !minus) {
    throw Error(ErrorKind::out_of_range,
                detail::Quoted(amount, "is below zero; ask for negative amounts to have them written with «минус»"));
  }
  // Room for the longest amount's words, about 690 bytes, in one allocation that the
  // allocator serves from its per-thread cache; the VAT part may grow it once.
  std::string out;
  out.reserve(1000);
  detail::AppendMoney(out, {Magnitude(exact.units), Magnitude(exact.minor)}, negative, grammatical_case, currency,
                      layout);
  if (vat) AppendVat(out, exact, currency, *vat, layout);
  if (options.period.value_or(!contract) && !out.ends_with('.')) out += '.';
  return out;
}

}  // namespace sumtext
