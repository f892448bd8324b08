// The cases, genders and noun of a number's words.
#include <string>

#include "sumtext/internal/parse_noun.h"
#include "sumtext/internal/parse_reading.h"

namespace sumtext::parse {

// taken must be less than all.size(): it is the index of the first word left over.
void RefuseAfterNumber(std::span<const Token> all, std::size_t taken, std::string_view text) {
  const Token& next = all[taken];
  if (taken == 0) Refuse(text, QuotedWord(next.text) + " is not a numeral");
  Refuse(text, QuotedWord(next.text) + " cannot follow " + QuotedWord(all[taken - 1].text) +
                   ": it is neither a numeral nor a noun counted by one");
}

// rest must be a part of a larger token array with at least one token before it, since the refusal
// below reads the token in front of rest.
Reading ReadingOf(const Number& number, Forms forms, std::span<const Token> rest, int64_t countedAs,
                  std::string_view text, const ParseOptions& options) {
  Reading r;
  r.agrees = number.agrees;
  r.disagreeing = number.disagreeing;
  // Set from the number's own words; a noun that disagrees later does not change it.
  r.gender_mismatch = !number.agrees && number.genderOnly;
  if (!rest.empty()) {
    NounMatch noun;
    if (!MatchNoun(rest, countedAs, number.endsInScale, options.noun, noun)) {
      Refuse(text, QuotedWord(rest.front().text) + " cannot follow " + QuotedWord((rest.data() - 1)->text) +
                       ": it is neither a numeral nor a noun counted by one");
    }
    const Token& first = rest.front();
    const Token& last = rest.back();
    // One view from the first word's start to the last word's end, blanks between included; it
    // needs every token to view the same text.
    r.unit = std::string_view(first.text.data(),
                              static_cast<std::size_t>(last.text.data() + last.text.size() - first.text.data()));
    r.unit_name = noun.unitName;
    r.noun_singular = (noun.numbers & kSingular) != 0;
    r.noun_plural = (noun.numbers & kPlural) != 0;
    // With no form in common the number's forms are kept, so cases and genders are still reported,
    // and an earlier disagreement keeps its word.
    if ((forms & noun.forms) != 0) {
      forms &= noun.forms;
    } else if (r.agrees) {
      r.agrees = false;
      r.disagreeing = r.unit;
    }
    if (!r.agrees && options.strict) {
      Refuse(text, QuotedWord(r.unit) + " does not agree with the number before it");
    }
  }
  r.cases = CasesOf(forms);
  r.genders = GendersOf(forms);
  // CasesOf folds AA into A, so this flag is what still tells them apart.
  r.animate_possible = (Slots(forms) & AA) != 0;
  return r;
}

}  // namespace sumtext::parse
