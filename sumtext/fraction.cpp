// Decimal fractions in words, read from UTF-8 text and written in UTF-8 straight from the
// UTF-8 word slots.
#include "numerals/internal/fraction_words.h"
#include "numerals/internal/writers.h"
#include "sumtext/internal/convert.h"
#include "sumtext/internal/noun_choice.h"
#include "sumtext/internal/number_text.h"

namespace sumtext {
namespace {

constexpr std::size_t kMaxDecimals = 6;

// The number of the text: unsigned, digits on both sides of a point when there is one, up to
// six decimals, the whole part at most 2^63-1.
detail::NumberText ReadFraction(std::string_view value) {
  detail::NumberText number;
  if (detail::ReadNumberText(value, number) != detail::NumberFault::none || number.sign || !number.whole_written ||
      (number.point && number.fraction.empty())) {
    throw Error(ErrorKind::invalid_input, detail::Quoted(value, "is not a valid decimal number"));
  }
  if (number.fraction.size() > kMaxDecimals) {
    throw Error(ErrorKind::invalid_input, detail::Quoted(value, "has more than six decimals"));
  }
  if (number.whole_too_large) {
    throw Error(ErrorKind::out_of_range,
                detail::Quoted(value, "is out of range: the whole part is at most 9223372036854775807"));
  }
  return number;
}

}  // namespace

std::string fraction(std::string_view value, const FractionOptions& options) {
  const auto pad = detail::Pad(options.grammatical_case);
  if ((options.gender || options.animate) && options.forms.empty() && options.noun_forms.empty() &&
      options.unit.empty()) {
    throw Error(ErrorKind::invalid_argument,
                "gender and animate are those of a noun given by forms, and a fraction without one has none");
  }
  const svNumerals::TNoun* unit = detail::NounOf(
      {options.unit, {}, options.forms, options.noun_forms, options.gender, options.animate, options.trust_forms});
  detail::CheckLength(value);
  const detail::NumberText number = ReadFraction(value);
  std::string out;
  if (number.fraction.empty()) {
    // A number without decimals is a cardinal, agreeing with its unit.
    cardinal_to(out, static_cast<int64_t>(number.whole),
                {.grammatical_case = options.grammatical_case,
                 .gender = options.gender,
                 .animate = options.animate,
                 .unit = options.unit,
                 .forms = options.forms,
                 .noun_forms = options.noun_forms,
                 .trust_forms = options.trust_forms});
    return out;
  }
  uint32_t decimals = 0;
  for (const char c : number.fraction) decimals = decimals * 10 + static_cast<uint32_t>(c - '0');
  svNumerals::detail::AppendFractionAs<svNumerals::detail::Utf8>(out, number.whole, decimals,
                                                                 static_cast<int>(number.fraction.size()), pad, unit);
  return out;
}

}  // namespace sumtext
