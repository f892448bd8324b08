// sumtext/internal/paradigm_view.h — a paradigm seen as the noun the writers count. Internal.
//
//   const Paradigm box = derive_noun({"упаковка", "упаковки", "упаковок", Gender::feminine});
//   FormFor(ViewOf(box), Agreement(5, Case::dative, Gender::feminine, false));   // "упаковкам"
#pragma once

#include "sumtext/internal/noun_view.h"
#include "sumtext/noun.h"

namespace sumtext::detail {

// The view of a paradigm's forms; it views the paradigm's text, which must outlive it. A
// paradigm has a form for every place, so no locative of its own: the prepositional serves.
inline NounView ViewOf(const Paradigm& paradigm) noexcept {
  NounView view;
  for (std::size_t c = 0; c < kCases; ++c) {
    view.singular[c] = paradigm.singular[c];
    view.plural[c] = paradigm.plural[c];
  }
  view.few = paradigm.few;
  view.count_plural = paradigm.count_plural;
  view.gender = paradigm.gender;
  view.animate = paradigm.animate;
  return view;
}

}  // namespace sumtext::detail
