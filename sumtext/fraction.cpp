// Decimal fractions in words, read from UTF-8 text and written in UTF-8 straight from the
// UTF-8 word slots.
#include "numerals/internal/fraction_words.h"
#include "numerals/internal/writers.h"
#include "sumtext/internal/convert.h"
#include "sumtext/internal/noun_choice.h"
#include "sumtext/internal/number_text.h"
#include "sumtext/internal/option_name.h"
#include "sumtext/internal/spelling.h"

namespace sumtext {
namespace {

constexpr std::size_t kMaxDecimals = 6;

// The number of the text: without a '+', digits on both sides of a point when there is one,
// up to six decimals, the whole part at most 2^63-1.
detail::NumberText ReadFraction(std::string_view value) {
  detail::NumberText number;
  if (detail::ReadNumberText(value, number) != detail::NumberFault::none || (number.sign && !number.negative) || !number.whole_written ||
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

bool IsNonZero(std::string_view digits) noexcept {
  return digits.find_first_not_of('0') != std::string_view::npos;
}

}  // namespace

std::string fraction(std::string_view value, const FractionOptions& options) {
  const auto pad = detail::Pad(options.grammatical_case);
  if ((options.gender || options.animate) && options.forms.empty() && options.noun_forms.empty() &&
      options.unit.empty() && options.any_noun == nullptr) {
    throw Error(ErrorKind::invalid_argument,
                detail::OptionName("gender") + " and " + detail::OptionName("animate") +
                    " are those of a noun given by forms, and a fraction without one has none");
  }
  const svNumerals::TNoun* unit = detail::NounOf(
      {options.unit, {}, options.forms, options.noun_forms, options.gender, options.animate, options.trust_forms,
       options.any_noun});
  const bool minus = detail::WritesMinus(options.negative);
  detail::CheckLength(value);
  const detail::NumberText number = ReadFraction(value);
  // Below zero is what is not zero: "-0,0" is zero and has no «минус».
  const bool below = number.negative && (number.whole != 0 || IsNonZero(number.fraction));
  if (below && !minus) throw Error(ErrorKind::out_of_range, detail::Quoted(value, "is below zero; a negative number has no words"));
  const detail::Spelling spelling{.yo = options.yo, .nul = options.nul};
  std::string out;
  if (number.fraction.empty()) {
    // A number without decimals is a cardinal, agreeing with its unit.
    const auto whole = static_cast<int64_t>(number.whole);
    cardinal_to(out, below ? -whole : whole,
                {.grammatical_case = options.grammatical_case,
                 .gender = options.gender,
                 .animate = options.animate,
                 .unit = options.unit,
                 .forms = options.forms,
                 .noun_forms = options.noun_forms,
                 .trust_forms = options.trust_forms,
                 .yo = options.yo,
                 .nul = options.nul,
                 .any_noun = options.any_noun});
    return out;
  }
  if (below) out += detail::kMinus;
  uint32_t decimals = 0;
  for (const char c : number.fraction) decimals = decimals * 10 + static_cast<uint32_t>(c - '0');
  svNumerals::detail::AppendFractionAs<svNumerals::detail::Utf8>(out, number.whole, decimals,
                                                                 static_cast<int>(number.fraction.size()), pad, nullptr);
  if (spelling.Any()) detail::Respell(out, 0, spelling);
  if (unit == nullptr) return out;
  // The unit in the genitive singular; forms the caller gave are written as given.
  const std::size_t start = out.size();
  out += ' ';
  platform::AppendAnsiAsUtf8(out, unit->singular[svNumerals::wpR]);
  if (spelling.Any() && !options.unit.empty()) detail::Respell(out, start, spelling);
  return out;
}

}  // namespace sumtext
