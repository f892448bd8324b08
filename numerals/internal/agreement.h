// numerals/internal/agreement.h — the core's agreement of a noun with a number in the terms
// of the Windows-1251 API (enumPad, enumSex, TAgreement), and the forms it picks from a
// TNoun or from a caller's TNounForms. Internal to the library.
//
//   detail::Agreement(22, wpV, wsMan, true);                  // "двадцать два студента": the 2-4 form
//   detail::FormFor({"рубль", "рубля", "рублей", ""}, TFormSlot::For0);   // "рублей"
//
// Everything here is constexpr, so the word slots of the fast writer are built from it.
#pragma once

#include <cstdint>
#include <string_view>

#include "numerals/enums.h"
#include "numerals/nouns.h"
#include "sumtext/internal/agreement.h"

namespace svNumerals::detail {

// The API's enums name the core's members in the core's order, so each converts by value.
static_assert(static_cast<int>(sumtext::Case::nominative) == wpI && static_cast<int>(sumtext::Case::genitive) == wpR &&
              static_cast<int>(sumtext::Case::accusative) == wpV && static_cast<int>(sumtext::Case::dative) == wpD &&
              static_cast<int>(sumtext::Case::instrumental) == wpT &&
              static_cast<int>(sumtext::Case::prepositional) == wpP);
static_assert(static_cast<int>(sumtext::Gender::masculine) == wsMan &&
              static_cast<int>(sumtext::Gender::feminine) == wsWoman &&
              static_cast<int>(sumtext::Gender::neuter) == wsNone);
static_assert(static_cast<int>(sumtext::detail::NounNumber::Singular) == static_cast<int>(TNounNumber::Singular) &&
              static_cast<int>(sumtext::detail::NounNumber::Few) == static_cast<int>(TNounNumber::Few) &&
              static_cast<int>(sumtext::detail::NounNumber::Plural) == static_cast<int>(TNounNumber::Plural));
static_assert(static_cast<int>(sumtext::detail::FormSlot::For1) == static_cast<int>(TFormSlot::For1) &&
              static_cast<int>(sumtext::detail::FormSlot::For234) == static_cast<int>(TFormSlot::For234) &&
              static_cast<int>(sumtext::detail::FormSlot::For05_9) == static_cast<int>(TFormSlot::For05_9) &&
              static_cast<int>(sumtext::detail::FormSlot::For0) == static_cast<int>(TFormSlot::For0));

// A case or gender beyond the members converts as well, and stays beyond them.
constexpr sumtext::Case CaseOf(enumPad pad) noexcept { return static_cast<sumtext::Case>(pad); }
constexpr sumtext::Gender GenderOf(enumSex sex) noexcept { return static_cast<sumtext::Gender>(sex); }
constexpr enumPad PadOf(sumtext::Case grammaticalCase) noexcept { return static_cast<enumPad>(grammaticalCase); }

constexpr TAgreement Agreement(uint64_t value, enumPad pad, enumSex gender, bool animate) noexcept {
  const sumtext::detail::NounAgreement a = sumtext::detail::Agreement(value, CaseOf(pad), GenderOf(gender), animate);
  return {static_cast<TNounNumber>(a.number), PadOf(a.nounCase), PadOf(a.numeralCase), a.lastOneGenitive,
          static_cast<TFormSlot>(a.slot)};
}

// A given form by its slot: an empty form after 0, 5-9 falls back to the form after 2-4, and
// an empty form after 0 to that.
constexpr std::string_view FormFor(const TNounForms& forms, TFormSlot slot) noexcept {
  const std::string_view plural = forms.wordFor05_9.empty() ? forms.wordFor234 : forms.wordFor05_9;
  switch (slot) {
    case TFormSlot::For1: return forms.wordFor1;
    case TFormSlot::For234: return forms.wordFor234;
    case TFormSlot::For05_9: return plural;
    case TFormSlot::For0: break;
  }
  return forms.wordFor0.empty() ? plural : forms.wordFor0;
}

// A form of a paradigm; empty for a case out of range.
constexpr std::string_view FormOf(const TNoun& noun, const TAgreement& a) noexcept {
  if (!IsValid(a.nounPad)) return {};
  switch (a.number) {
    case TNounNumber::Singular:
      return a.nounPad == wpP && noun.locativeAfterCardinal ? noun.Locative() : noun.singular[a.nounPad];
    case TNounNumber::Few: return noun.Few();
    case TNounNumber::Plural: break;
  }
  return a.nounPad == wpR ? noun.CountPlural() : noun.plural[a.nounPad];
}

}  // namespace svNumerals::detail
