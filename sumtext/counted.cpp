// A cardinal written as a construction: the noun it counts found once, then the words of
// the construction the options ask for.
#include <string>

#include "sumtext/internal/convert.h"
#include "sumtext/internal/counted.h"
#include "sumtext/internal/noun_choice.h"
#include "sumtext/internal/spelling.h"

namespace sumtext::detail {
namespace {

// Writes a number as one special construction, together with the noun it counts.
// AppendConstruction refuses clashing options, resolves the noun once, trying the plural-only
// nouns before NounOf, and hands it as a CountedNoun to the writer the options select.
// IsConstruction is the gate: AppendConstruction relies on it being true for the same options.
// PluralAfterNumber and AppendNoun work on a CountedNoun too, one choosing a form and the other
// writing it.
[[noreturn]] void Refuse(std::string_view why) { throw Error(ErrorKind::invalid_argument, std::string(why)); }

// At most one of the constructions, and none with the options that write a noun or digits
// their own way.
void CheckAlone(const CardinalOptions& options) {
  // collective with both gives 2 and is refused. A plural-only unit with no flag set gives 0, so
  // neither noun nor mask is refused here.
  const int asked = (options.collective ? 1 : 0) + (options.both ? 1 : 0) + (options.half ? 1 : 0);
  if (asked > 1) Refuse("collective, both and half are different numerals: give one of them");
  if (asked == 1 && !options.noun.empty()) {
    Refuse(
        "noun gives its own forms after a cardinal, and collective, both and half choose the forms themselves; "
        "give the noun by unit, forms or noun_forms");
  }
  if (asked == 1 && !options.mask.empty()) Refuse("a mask writes digits, and collective, both and half are words");
}

}  // namespace

bool IsConstruction(const CardinalOptions& options) {
  return options.collective || options.both || options.half || IsPluralOnly(options.unit);
}

CountedNoun CountedOf(const NounView& noun, bool from_dictionary) {
  CountedNoun counted;
  counted.name = noun.name();
  for (std::size_t c = 0; c < counted.plural.size(); ++c) counted.plural[c] = noun.plural[c];
  counted.genitive = noun.singular[static_cast<std::size_t>(Case::genitive)];
  counted.few = noun.few_form();
  counted.count_plural = noun.count_plural_form();
  counted.gender = noun.gender;
  counted.animate = noun.animate;
  counted.from_dictionary = from_dictionary;
  return counted;
}

// The genitive takes the counting plural, which is kept apart from the table of plural cases; the
// other cases index that table directly.
std::string_view PluralAfterNumber(const CountedNoun& noun, Case grammatical_case) {
  return grammatical_case == Case::genitive ? std::string_view(noun.count_plural)
                                            : std::string_view(noun.plural[static_cast<std::size_t>(grammatical_case)]);
}

void AppendNoun(std::string& out, std::string_view form, const CountedNoun& noun, bool yo) {
  // Taken before the space is added, so Respell starts at the new noun and the words already in
  // out keep their spelling. Forms that did not come from the dictionary are written as given,
  // whatever yo says.
  const std::size_t start = out.size();
  out += ' ';
  out += form;
  if (yo && noun.from_dictionary) Respell(out, start, {.yo = true});
}

void AppendConstruction(std::string& out, int64_t value, const CardinalOptions& options) {
  CheckAlone(options);
  CheckedCase(options.grammatical_case);
  CountedNoun plural;
  const bool pluralOnly = FindPluralOnly(options.unit, plural);
  if (pluralOnly && (options.gender || options.animate)) {
    Unit(options.unit, options.gender, options.animate);  // refuses, saying which
  }
  // Stays empty when the unit is not plural-only and NounOf finds nothing; the collective, both
  // and half writers then get a null pointer.
  std::optional<CountedNoun> noun;
  if (pluralOnly) {
    noun = std::move(plural);
  } else if (const NounView* found = NounOf({options.unit,
                                             {},
                                             options.forms,
                                             options.noun_forms,
                                             options.gender,
                                             options.animate,
                                             options.trust_forms})) {
    // A noun named by unit counts as a dictionary noun, which lets AppendNoun respell it.
    noun = CountedOf(*found, !options.unit.empty());
  }
  // Built apart from out, so a writer that throws halfway leaves the caller's text as it was.
  std::string text;
  if (options.collective) {
    AppendCollective(text, value, options, noun ? &*noun : nullptr);
  } else if (options.both) {
    AppendBoth(text, value, options, noun ? &*noun : nullptr);
  } else if (options.half) {
    AppendHalfWhole(text, value, options, noun ? &*noun : nullptr);
  } else {
    // With no flag set, IsConstruction holds only for a plural-only unit, so noun has a value
    // here.
    AppendPluralOnly(text, value, options, *noun);
  }
  out += text;
}

}  // namespace sumtext::detail
