// Ordinals in words, written in UTF-8 straight from the UTF-8 stems and endings.
#include <array>

#include "sumtext/internal/convert.h"
#include "sumtext/internal/counted.h"
#include "sumtext/internal/noun_choice.h"
#include "sumtext/internal/ordinal_plural.h"
#include "sumtext/internal/ordinal_writer.h"
#include "sumtext/internal/spelling.h"

namespace sumtext {
namespace {

void RefuseIfBelowZero(int64_t value) {
  if (value < 0) {
    throw Error(ErrorKind::out_of_range, std::to_string(value) + " is below zero; a negative number has no ordinal");
  }
}

// A unit of the nouns that have only plural forms, named alone; every other way of giving a
// noun is left to the dictionary, which refuses such a name.
bool PluralOnlyUnit(const OrdinalOptions& options, detail::CountedNoun& noun) {
  return options.forms.empty() && options.noun_forms.empty() && !options.trust_forms && options.any_noun == nullptr &&
         detail::FindPluralOnly(options.unit, noun);
}

// Before a noun that has only plural forms the ordinal stands in the plural of the case, and
// the noun too, the prepositional included: «первые сутки», «о первых сутках».
void AppendPluralOnly(std::string& out, int64_t value, const OrdinalOptions& options, const detail::CountedNoun& noun) {
  if (options.gender || options.animate) detail::Unit(options.unit, options.gender, options.animate);  // refuses
  std::string text;
  detail::AppendOrdinalPlural(text, static_cast<uint64_t>(value), options.grammatical_case, options);
  detail::AppendNoun(text, noun.plural[static_cast<std::size_t>(options.grammatical_case)], noun, options.yo);
  out += text;
}

// The words of the ordinal alone, in a checked case and gender.
void AppendOrdinalWords(std::string& out, int64_t value, Case c, Gender gender, bool animate) {
  RefuseIfBelowZero(value);
  std::array<char, detail::kOrdinalRoom<detail::Utf8>> text;
  const char* end =
      detail::WriteOrdinalNumberAs<detail::Utf8>(text.data(), static_cast<uint64_t>(value), c, gender, animate);
  out.append(text.data(), static_cast<std::size_t>(end - text.data()));
}

}  // namespace

void ordinal_to(std::string& out, int64_t value, Case grammaticalCase, Gender gender) {
  const Case c = detail::CheckedCase(grammaticalCase);  // the case is refused before the gender
  AppendOrdinalWords(out, value, c, detail::CheckedGender(gender), false);
}

void ordinal_to(std::string& out, int64_t value, const OrdinalOptions& options) {
  const Case grammaticalCase = detail::CheckedCase(options.grammatical_case);
  const bool noNoun = options.unit.empty() && options.forms.empty() && options.noun_forms.empty() &&
                      !options.trust_forms && options.any_noun == nullptr;
  if (noNoun && !options.yo && !options.bare_thousand) {
    return AppendOrdinalWords(out, value, grammaticalCase,
                              detail::CheckedGender(options.gender.value_or(Gender::masculine)), options.animate);
  }
  // Only a unit named alone can be a noun with plural forms only.
  if (!options.unit.empty()) {
    if (detail::CountedNoun plural; PluralOnlyUnit(options, plural)) {
      RefuseIfBelowZero(value);
      AppendPluralOnly(out, value, options, plural);
      return;
    }
  }
  const Gender gender = detail::CheckedGender(options.gender.value_or(Gender::masculine));
  const detail::NounView* unit = noNoun ? nullptr
                                        : detail::NounOf({options.unit,
                                                          {},
                                                          options.forms,
                                                          options.noun_forms,
                                                          options.gender,
                                                          options.animate,
                                                          options.trust_forms,
                                                          options.any_noun});
  const std::size_t start = out.size();
  AppendOrdinalWords(out, value, grammaticalCase, unit != nullptr ? unit->gender : gender,
                     unit != nullptr ? unit->animate : options.animate);
  if (options.yo || options.bare_thousand) {
    detail::Respell(out, start, {.yo = options.yo, .bare_thousand = options.bare_thousand});
  }
  // An ordinal is an adjective: its noun stands in the singular of the case, the locative
  // for the prepositional.
  const std::string_view noun = unit == nullptr ? std::string_view()
                                : grammaticalCase == Case::prepositional
                                    ? unit->locative_form()
                                    : unit->singular[static_cast<std::size_t>(grammaticalCase)];
  if (noun.empty()) return;
  const std::size_t nounStart = out.size();
  out += ' ';
  out += noun;
  // Forms the caller gave are written as given.
  if (options.yo && !options.unit.empty()) detail::Respell(out, nounStart, {.yo = true});
}

std::string ordinal(int64_t value, const OrdinalOptions& options) {
  std::string out;
  ordinal_to(out, value, options);
  return out;
}

}  // namespace sumtext
