// sumtext/internal/noun_choice.h — the one noun a conversion's options name after the number:
// a unit of the dictionary, or a noun given by its forms. Internal.
#pragma once

#include <optional>
#include <string_view>

#include "sumtext/internal/noun_view.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {

// The options that name a noun, as every conversion that takes one has them.
struct NounChoice {
  std::string_view unit;
  std::string_view noun;  // a cardinal's own four forms, which it writes itself
  std::string_view forms;
  std::string_view noun_forms;
  std::optional<Gender> gender;
  bool animate = false;
  bool trusted = false;
  const Noun* any_noun = nullptr;
};

// The noun to count: nullptr when none is named, or when noun names it by four forms. A noun
// given by forms stays valid until the next call on the same thread; the last one is kept,
// so that converting many numbers with the same forms derives them once. Error
// (invalid_argument) for two ways of naming a noun at once, for forms without a gender, for
// a gender or animate given with a noun that has its own, and for forms that are refused.
// A sumtext::Noun given as any_noun is the caller's, counted as it is.
const NounView* NounOf(const NounChoice& choice);

}  // namespace sumtext::detail
