// sumtext/internal/noun_view.h — the forms of a noun that counting needs, in UTF-8: the view
// every writer of the core counts with, whether the noun comes from the dictionary, from a
// currency or from the caller's forms. Internal.
//
//   const NounView& rouble = …;                                    // "рубль", "рубля", …
//   FormFor(rouble, Agreement(5, Case::dative, rouble.gender, rouble.animate));   // "рублям"
//
// A NounView does not own its texts: it views UTF-8 text that outlives it.
#pragma once

#include <array>
#include <string_view>

#include "sumtext/grammar.h"
#include "sumtext/internal/agreement.h"

namespace sumtext::detail {

inline constexpr std::size_t kCases = 6;

struct NounView {
  std::array<std::string_view, kCases> singular;  // by Case
  std::array<std::string_view, kCases> plural;    // by Case
  // The nominative (and inanimate accusative) after 2, 3, 4: "рубля", "белорусских рубля",
  // "турецкие лиры". Empty: the genitive singular.
  std::string_view few;
  // The genitive plural after a number where it differs from the genitive plural: "лет", "человек".
  std::string_view count_plural;
  // The locative after «в», «на» where it differs from the prepositional: "году".
  std::string_view locative;
  Gender gender = Gender::masculine;
  bool animate = false;
  // The locative follows a cardinal as well as an ordinal: «в двадцати одном году»; without it a
  // cardinal takes the prepositional, «в одном часе езды».
  bool locative_after_cardinal = false;

  constexpr std::string_view name() const noexcept { return singular[0]; }
  constexpr std::string_view few_form() const noexcept { return few.empty() ? singular[1] : few; }
  constexpr std::string_view count_plural_form() const noexcept {
    return count_plural.empty() ? plural[1] : count_plural;
  }
  constexpr std::string_view locative_form() const noexcept { return locative.empty() ? singular[5] : locative; }
};

// The form of noun that the agreement asks for; empty for a case out of range. After a number
// in the prepositional, a noun whose locative follows cardinals takes it: «в одном году».
constexpr std::string_view FormFor(const NounView& noun, const NounAgreement& agreement) noexcept {
  const auto c = static_cast<std::size_t>(agreement.nounCase);
  if (c >= kCases) return {};
  switch (agreement.number) {
    case NounNumber::Singular:
      return agreement.nounCase == Case::prepositional && noun.locative_after_cardinal ? noun.locative_form()
                                                                                       : noun.singular[c];
    case NounNumber::Few: return noun.few_form();
    case NounNumber::Plural: break;
  }
  return agreement.nounCase == Case::genitive ? noun.count_plural_form() : noun.plural[c];
}

}  // namespace sumtext::detail
