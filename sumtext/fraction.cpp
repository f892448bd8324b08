// Decimal fractions in words, in UTF-8.
#include "numerals/fraction.h"
#include "sumtext/internal/convert.h"

namespace sumtext {

std::string fraction(std::string_view value, const FractionOptions& options) {
  const auto pad = detail::Pad(options.grammatical_case);
  const svNumerals::TNoun* unit = detail::Unit(options.unit, std::nullopt, false);
  const platform::AnsiString text = detail::InputText(value, "is not a valid decimal number");
  return platform::AnsiToUtf8(detail::Guarded(
      [&] { return unit != nullptr ? svNumerals::Frac2Word(text, pad, *unit) : svNumerals::Frac2Word(text, pad); },
      "a fraction below zero has no words"));
}

}  // namespace sumtext
