// A noun made once, holding its paradigm in UTF-8 and the view over it that the writers count.
#include "sumtext/internal/noun_derive.h"
#include "sumtext/internal/noun_view.h"
#include "sumtext/internal/paradigm_view.h"
#include "sumtext/noun.h"

namespace sumtext {

// Held where it is made and never moved, so the view's texts stay where the paradigm keeps them.
struct Noun::Held {
  explicit Held(Paradigm p) : paradigm(std::move(p)), view(detail::ViewOf(paradigm)) {}

  const Paradigm paradigm;
  const detail::NounView view;
};

Noun::Noun(Paradigm paradigm) : held_(std::make_shared<const Held>(std::move(paradigm))) {}

Noun::Noun(const DictionaryForms& forms) : Noun(derive_noun(forms)) {}

Noun::Noun(const std::array<std::string_view, 6>& singular, const std::array<std::string_view, 6>& plural,
           Gender gender, bool animate)
    : Noun(detail::WrittenOut(singular, plural, gender, animate)) {}

Noun Noun::from_forms(std::string_view nominative, std::string_view genitive, std::string_view genitive_plural,
                      Gender gender, bool animate) {
  return Noun(DictionaryForms{nominative, genitive, genitive_plural, gender, animate});
}

const Paradigm& Noun::paradigm() const noexcept { return held_->paradigm; }

const detail::NounView& Noun::view() const noexcept { return held_->view; }

}  // namespace sumtext
