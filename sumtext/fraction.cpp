// Decimal fractions in words, read from UTF-8 text and written in UTF-8 straight from the
// UTF-8 word slots.
#include "sumtext/internal/common_fraction.h"
#include "sumtext/internal/convert.h"
#include "sumtext/internal/fraction_writer.h"
#include "sumtext/internal/grouped_digits.h"
#include "sumtext/internal/half.h"
#include "sumtext/internal/noun_choice.h"
#include "sumtext/internal/number_text.h"
#include "sumtext/internal/option_name.h"
#include "sumtext/internal/spelling.h"

namespace sumtext {
namespace {

constexpr std::size_t kMaxDecimals = 6;

// The number of the text: without a '+', digits on both sides of a point when there is one,
// up to six decimals, the whole part at most 2^63-1.
// A '%' after it, with or without a blank, makes it a percentage.
detail::NumberText ReadFraction(std::string_view value) {
  detail::NumberText number;
  if (detail::ReadNumberText(value, number, true) != detail::NumberFault::none || (number.sign && !number.negative) ||
      !number.whole_written || (number.point && number.fraction.empty()) ||
      (!number.mark.empty() && number.mark != "%")) {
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

bool IsNonZero(std::string_view digits) noexcept { return digits.find_first_not_of('0') != std::string_view::npos; }

// "12,5 (двенадцать целых пять десятых) процента": the digits as written, the whole part
// grouped by threes, then the words in brackets; the unit after them.
std::string Contract(const detail::NumberText& number, bool below, std::string_view words, std::size_t numeralEnd,
                     std::string_view separator) {
  std::string out;
  if (below) out += detail::kMinus;
  detail::AppendGrouped(out, number.whole, detail::GroupSeparator(separator));
  if (number.point) out.append(1, number.decimal_mark).append(number.fraction);
  out.append(" (").append(words.substr(0, numeralEnd)).append(")").append(words.substr(numeralEnd));
  return out;
}

// The options with the unit a '%' names, unless they name a noun of their own.
FractionOptions WithPercent(const FractionOptions& options) {
  FractionOptions percent = options;
  if (options.unit.empty() && options.forms.empty() && options.noun_forms.empty()) percent.unit = "процент";
  return percent;
}

}  // namespace

std::string fraction(std::string_view value, const FractionOptions& given) {
  detail::CheckLength(value);
  // A common fraction, "2/3" or "1 1/2", has a reader of its own.
  const bool common = detail::IsCommonFraction(value);
  const detail::NumberText number = common ? detail::NumberText{} : ReadFraction(value);
  const FractionOptions& options = number.mark.empty() ? given : WithPercent(given);
  const Case grammaticalCase = detail::CheckedCase(options.grammatical_case);
  if ((options.gender || options.animate) && options.forms.empty() && options.noun_forms.empty() &&
      options.unit.empty() && options.any_noun == nullptr) {
    throw Error(ErrorKind::invalid_argument,
                detail::OptionName("gender") + " and " + detail::OptionName("animate") +
                    " are those of a noun given by forms, and a fraction without one has none");
  }
  const detail::NounChoice choice{
      options.unit,    {}, options.forms, options.noun_forms, options.gender, options.animate, options.trust_forms,
      options.any_noun};
  // Halves count a noun that has only plural forms («полутора суток»); other fractions do not.
  detail::CountedNoun pluralOnly;
  const bool halfOfPluralOnly =
      options.half && detail::FindPluralOnly(options.unit, pluralOnly) && !options.gender && !options.animate;
  const detail::NounView* unit = halfOfPluralOnly ? nullptr : detail::NounOf(choice);
  const bool minus = detail::WritesMinus(options.negative);
  const bool contract = options.format == NumberFormat::contract;
  if (!contract && options.format != NumberFormat::words) {
    throw Error(ErrorKind::invalid_argument,
                std::to_string(static_cast<unsigned>(options.format)) + " is not a number format");
  }
  if (common) {
    if (contract) {
      throw Error(ErrorKind::invalid_input,
                  detail::Quoted(value, "is a common fraction; the contract format writes decimal ones"));
    }
    if (halfOfPluralOnly) detail::NounOf(choice);  // refuses the noun, as every fraction but a half does
    return detail::CommonFraction(value, options, unit);
  }
  if (halfOfPluralOnly && !(number.fraction.empty() || detail::IsHalf(number.fraction))) detail::NounOf(choice);
  if (contract && options.half && detail::IsHalf(number.fraction)) {
    throw Error(ErrorKind::invalid_input,
                detail::Quoted(value, "is a half, which half writes in words alone, not in the contract format"));
  }
  // Below zero is what is not zero: "-0,0" is zero and has no «минус».
  const bool below = number.negative && (number.whole != 0 || IsNonZero(number.fraction));
  if (below && !minus)
    throw Error(ErrorKind::out_of_range, detail::Quoted(value, "is below zero; a negative number has no words"));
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
                 .format = options.format,
                 .separator = options.separator,
                 .any_noun = options.any_noun});
    return out;
  }
  if (halfOfPluralOnly) {
    detail::AppendPluralOnlyHalf(out, number, below, options, pluralOnly);
    return out;
  }
  if (options.half && detail::IsHalf(number.fraction)) {
    detail::AppendHalf(out, number, below, options, unit);
    return out;
  }
  if (below) out += detail::kMinus;
  uint32_t decimals = 0;
  for (const char c : number.fraction) decimals = decimals * 10 + static_cast<uint32_t>(c - '0');
  detail::AppendDecimalAs<detail::Utf8>(out, number.whole, decimals, static_cast<int>(number.fraction.size()),
                                        grammaticalCase);
  if (spelling.Any()) detail::Respell(out, 0, spelling);
  const std::size_t numeralEnd = out.size();
  if (unit != nullptr) {
    // The unit in the genitive singular; forms the caller gave are written as given.
    out += ' ';
    out += unit->singular[static_cast<std::size_t>(Case::genitive)];
    if (spelling.Any() && !options.unit.empty()) detail::Respell(out, numeralEnd, spelling);
  }
  if (!contract) return out;
  return Contract(number, below, out, numeralEnd, options.separator);
}

}  // namespace sumtext
