// Whole numbers in words, written in UTF-8 straight from the UTF-8 word slots.
#include <array>

#include "sumtext/internal/agreement.h"
#include "sumtext/internal/convert.h"
#include "sumtext/internal/counted.h"
#include "sumtext/internal/forms.h"
#include "sumtext/internal/grouped_digits.h"
#include "sumtext/internal/noun_choice.h"
#include "sumtext/internal/noun_view.h"
#include "sumtext/internal/spelling.h"
#include "sumtext/internal/words_alone.h"
#include "sumtext/internal/words_writer.h"

namespace sumtext {

namespace {

// The words of the case as they are, with no agreement to look up.
void AppendPlain(std::string& out, uint64_t magnitude, Case c, Gender gender) {
  std::array<char, detail::Utf8::kWordsRoom> text;
  const char* end = detail::WriteWordsAs<detail::Utf8>(text.data(), magnitude, c, gender);
  out.append(text.data(), static_cast<std::size_t>(end - text.data()));
}

// Without a unit, only zero and the animate accusative change the numeral.
bool IsPlain(uint64_t magnitude, Case c, const detail::NounView* unit, bool animate) {
  return unit == nullptr && magnitude != 0 && !(animate && c == Case::accusative);
}

// The words of a number 0 .. 2^64-1 and its unit, appended to out; gives where the numeral
// ends, before the space and the noun.
std::size_t AppendWords(std::string& out, uint64_t magnitude, Case c, Gender gender, const detail::NounView* unit,
                        bool animate) {
  if (IsPlain(magnitude, c, unit, animate)) {
    AppendPlain(out, magnitude, c, gender);
    return out.size();
  }
  std::array<char, detail::Utf8::kWordsRoom> text;
  const Gender numeralGender = unit != nullptr ? unit->gender : gender;
  const detail::NounAgreement agreement =
      detail::Agreement(magnitude, c, numeralGender, unit != nullptr ? unit->animate : animate);
  const char* end = detail::WriteNumeralAs<detail::Utf8>(text.data(), magnitude, agreement, numeralGender);
  const auto size = static_cast<std::size_t>(end - text.data());
  const std::string_view noun = unit != nullptr ? detail::FormFor(*unit, agreement) : std::string_view();
  out.reserve(out.size() + size + (noun.empty() ? 0 : 1 + noun.size()));
  out.append(text.data(), size);
  const std::size_t numeralEnd = out.size();
  if (noun.empty()) return numeralEnd;
  out += ' ';
  out += noun;
  return numeralEnd;
}

// The words below zero or spelled as asked: «минус» and the words of the magnitude, then
// the spelling pass over them. A dictionary noun takes its ё too; forms the caller gave are
// written as given.
void AppendSpelled(std::string& out, int64_t value, Case c, Gender gender, const detail::NounView* unit,
                   const CardinalOptions& options) {
  if (value < 0 && !detail::WritesMinus(options.negative)) detail::RefuseBelowZero(value);
  const std::size_t start = out.size();
  if (value < 0) out += detail::kMinus;
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::size_t numeralEnd = AppendWords(out, magnitude, c, gender, unit, options.animate);
  detail::Respell(out, start, numeralEnd,
                  {.yo = options.yo, .nul = options.nul, .bare_thousand = options.bare_thousand});
  if (options.yo && !options.unit.empty()) detail::Respell(out, numeralEnd, {.yo = true});
}

// "10 (десять) рабочих дней": the grouped digits, the numeral in brackets, the noun after
// them. The numeral alone, in the noun's gender and animacy, is the head of the words with
// the noun.
void AppendContract(std::string& out, int64_t value, const CardinalOptions& options, const detail::NounView* unit) {
  if (!options.mask.empty()) {
    throw Error(ErrorKind::invalid_argument,
                "a mask writes digits of its own, so it cannot stand with the contract format");
  }
  CardinalOptions words = options;
  words.format = NumberFormat::words;
  const std::string full = cardinal(value, words);
  const std::string numeral = cardinal(value, {.grammatical_case = options.grammatical_case,
                                               .gender = unit != nullptr ? unit->gender : options.gender,
                                               .animate = unit != nullptr ? unit->animate : options.animate,
                                               .negative = options.negative,
                                               .yo = options.yo,
                                               .bare_thousand = options.bare_thousand,
                                               .nul = options.nul});
  const std::string_view noun =
      std::string_view(full).starts_with(numeral) ? std::string_view(full).substr(numeral.size()) : "";
  const std::string_view separator = detail::GroupSeparator(options.separator);
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  out.reserve(out.size() + full.size() + numeral.size() + 32);
  if (value < 0) out += detail::kMinus;
  detail::AppendGrouped(out, magnitude, separator);
  out.append(" (").append(numeral).append(")").append(noun);
}

void AppendWithOptions(std::string& out, int64_t value, const CardinalOptions& options) {
  if (detail::IsConstruction(options)) return detail::AppendConstruction(out, value, options);
  const Case c = detail::CheckedCase(options.grammatical_case);
  const Gender gender = detail::CheckedGender(options.gender.value_or(Gender::masculine));
  const detail::NounView* unit =
      options.unit.empty() && options.forms.empty() && options.noun_forms.empty() && !options.trust_forms &&
              options.any_noun == nullptr
          ? nullptr
          : detail::NounOf({options.unit, options.noun, options.forms, options.noun_forms, options.gender,
                            options.animate, options.trust_forms, options.any_noun});
  if (options.format == NumberFormat::contract) return AppendContract(out, value, options, unit);
  if (options.format != NumberFormat::words) {
    throw Error(ErrorKind::invalid_argument,
                std::to_string(static_cast<unsigned>(options.format)) + " is not a number format");
  }
  if (!options.noun.empty() || !options.mask.empty()) return detail::AppendCardinalWithForms(out, value, options, unit);
  detail::WritesMinus(options.negative);  // a way that is none of the members is refused for every number
  if (value < 0 || options.yo || options.nul || options.bare_thousand) {
    return AppendSpelled(out, value, c, gender, unit, options);
  }
  AppendWords(out, static_cast<uint64_t>(value), c, gender, unit, options.animate);
}

// Zero and the numbers below it, apart so that the usual call has no frame.
[[gnu::noinline]] void AppendNotAbove(std::string& out, int64_t value, Case c, Gender gender) {
  AppendWithOptions(out, value, {.grammatical_case = c, .gender = gender});
}

}  // namespace

// A new option that changes the words of a number above zero belongs here too.
bool detail::AsksForWordsAlone(const CardinalOptions& o) noexcept {
  return !o.animate && o.unit.empty() && o.noun.empty() && o.mask.empty() && o.forms.empty() && o.noun_forms.empty() &&
         !o.trust_forms && o.negative == Negative::minus && !o.yo && !o.bare_thousand && !o.nul &&
         o.format == NumberFormat::words && o.separator.empty() && !o.collective && !o.both && !o.half &&
         o.any_noun == nullptr;
}

static_assert(detail::kWordsAloneRoom == detail::Utf8::kWordsRoom);

char* detail::WriteWordsAlone(char* out, int64_t value, const CardinalOptions& options) {
  if (value <= 0 || !AsksForWordsAlone(options)) return nullptr;
  const Case c = CheckedCase(options.grammatical_case);  // the case is refused before the gender
  return WriteWordsAs<Utf8>(out, static_cast<uint64_t>(value), c,
                            CheckedGender(options.gender.value_or(Gender::masculine)));
}

void cardinal_to(std::string& out, int64_t value, const CardinalOptions& options) {
  // The usual call: a number above zero, no option beyond its case and gender. Zero has no
  // group, so it goes the way of agreement.
  if (value > 0 && detail::AsksForWordsAlone(options)) {
    const Case c = detail::CheckedCase(options.grammatical_case);  // the case is refused before the gender
    return detail::AppendWordsAs<detail::Utf8>(out, static_cast<uint64_t>(value), c,
                                               detail::CheckedGender(options.gender.value_or(Gender::masculine)));
  }
  AppendWithOptions(out, value, options);
}

// The words alone in a case and gender need no look at options.
void cardinal_to(std::string& out, int64_t value, Case grammaticalCase, Gender gender) {
  if (value > 0) {
    const Case c = detail::CheckedCase(grammaticalCase);  // the case is refused before the gender
    return detail::AppendWordsAs<detail::Utf8>(out, static_cast<uint64_t>(value), c, detail::CheckedGender(gender));
  }
  AppendNotAbove(out, value, grammaticalCase, gender);
}

std::string cardinal(int64_t value, const CardinalOptions& options) {
  std::string out;
  cardinal_to(out, value, options);
  return out;
}

}  // namespace sumtext
