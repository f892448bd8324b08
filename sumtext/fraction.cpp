// Decimal fractions in words, written in UTF-8 straight from the UTF-8 word slots.
#include "numerals/fraction.h"
#include "numerals/internal/fraction_words.h"
#include "numerals/internal/writers.h"
#include "sumtext/internal/convert.h"

namespace sumtext {

std::string fraction(std::string_view value, const FractionOptions& options) {
  const auto pad = detail::Pad(options.grammatical_case);
  const svNumerals::TNoun* unit = detail::Unit(options.unit, std::nullopt, false);
  const platform::AnsiString text = detail::InputText(value, "is not a valid decimal number");
  const svNumerals::TDecimal d =
      detail::Guarded([&] { return svNumerals::ParseDecimal(text); }, value, text,
                      "a fraction below zero has no words");
  std::string out;
  if (d.decimals == 0) {
    // A number without decimals is a cardinal, agreeing with its unit.
    cardinal_to(out, static_cast<int64_t>(d.whole), {.grammatical_case = options.grammatical_case, .unit = options.unit});
  } else {
    svNumerals::detail::AppendFractionAs<svNumerals::detail::Utf8>(out, d.whole, d.fraction, d.decimals, pad, unit);
  }
  return out;
}

}  // namespace sumtext
