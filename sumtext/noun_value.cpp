// A noun made once, holding its paradigm in UTF-8 and in Windows-1251 for the writers.
#include "sumtext/cp1251_noun.h"
#include "sumtext/internal/noun_derive.h"
#include "sumtext/noun.h"

namespace sumtext {

Noun::Noun(Paradigm paradigm)
    : paradigm_(std::move(paradigm)), cp1251_(std::make_shared<const Cp1251Noun>(paradigm_)) {}

Noun::Noun(const DictionaryForms& forms) : Noun(derive_noun(forms)) {}

Noun::Noun(const std::array<std::string_view, 6>& singular, const std::array<std::string_view, 6>& plural,
           Gender gender, bool animate)
    : Noun(detail::WrittenOut(singular, plural, gender, animate)) {}

Noun Noun::from_forms(std::string_view nominative, std::string_view genitive, std::string_view genitive_plural,
                      Gender gender, bool animate) {
  return Noun(DictionaryForms{nominative, genitive, genitive_plural, gender, animate});
}

}  // namespace sumtext
