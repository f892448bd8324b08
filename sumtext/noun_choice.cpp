// The noun a conversion's options name: one way of naming it at most, and a noun given by its
// forms derived once for as long as the same forms keep coming.
#include <array>
#include <optional>
#include <string>

#include "sumtext/internal/convert.h"
#include "sumtext/internal/noun_choice.h"
#include "sumtext/internal/option_name.h"
#include "sumtext/internal/paradigm_view.h"
#include "sumtext/noun.h"

namespace sumtext::detail {
namespace {

// An option's name, marked for the fronts to spell, but for any_noun, which none of them has.
std::string Named(std::string_view option) { return option == "any_noun" ? std::string(option) : OptionName(option); }

[[noreturn]] void Refuse(std::string_view option, std::string_view value, std::string_view why) {
  throw Error(ErrorKind::invalid_argument, Named(option) + " " + Quoted(value, why));
}

// The options that name a noun in every front, "unit, noun, forms or noun_forms", each name
// marked; any_noun is the C++ interface's alone.
std::string Ways() {
  return OptionName("unit") + ", " + OptionName("noun") + ", " + OptionName("forms") + " or " +
         OptionName("noun_forms");
}

// Error when more than one of the options that name a noun is given.
void CheckOneWay(const NounChoice& choice) {
  const std::string_view made =
      choice.any_noun != nullptr ? std::string_view(choice.any_noun->paradigm().singular[0]) : std::string_view();
  const std::array<std::pair<std::string_view, std::string_view>, 5> ways = {{{"unit", choice.unit},
                                                                              {"noun", choice.noun},
                                                                              {"forms", choice.forms},
                                                                              {"noun_forms", choice.noun_forms},
                                                                              {"any_noun", made}}};
  std::optional<std::size_t> given;
  for (std::size_t i = 0; i < ways.size(); ++i) {
    if (ways[i].second.empty()) continue;
    if (given) {
      const std::string earlier = (*given == 0 ? "a " : "") + Named(ways[*given].first);
      Refuse(ways[i].first, ways[i].second,
             "cannot be given with " + earlier + ": one noun follows the number, named by " + Ways());
    }
    given = i;
  }
}

// A noun made by the caller brings its gender and animacy, and its forms were checked as it
// was made.
const NounView& Made(const NounChoice& choice) {
  const std::string& name = choice.any_noun->paradigm().singular[0];
  if (choice.gender) {
    Refuse("any_noun", name, "has its own gender, so no " + OptionName("gender") + " can be given with it");
  }
  if (choice.animate) {
    Refuse("any_noun", name, "has its own animacy, so " + OptionName("animate") + " cannot be given with it");
  }
  if (choice.trusted) {
    Refuse("any_noun", name,
           "was checked as it was made, so " + OptionName("trust_forms") + " cannot be given with it");
  }
  return choice.any_noun->view();
}

std::string_view Trimmed(std::string_view text) noexcept {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The paradigm of "nominative,genitive,genitive plural" with the given gender and animacy.
Paradigm Derived(const NounChoice& choice) {
  if (!choice.gender) {
    Refuse("forms", choice.forms, "need the noun's gender: give " + OptionName("gender") + " as m, f or n with them");
  }
  std::array<std::string_view, 3> parts;
  std::size_t count = 0;
  for (std::string_view rest = choice.forms;; ++count) {
    const std::size_t comma = std::min(rest.find(','), rest.size());
    if (count < parts.size()) parts[count] = Trimmed(rest.substr(0, comma));
    if (comma == rest.size()) break;
    rest.remove_prefix(comma + 1);
  }
  if (count + 1 != parts.size()) {
    Refuse("forms", choice.forms,
           "is not three forms: give the nominative, the genitive and the genitive plural, parted by commas");
  }
  return derive_noun({parts[0], parts[1], parts[2], *choice.gender, choice.animate, choice.trusted});
}

Paradigm Written(const NounChoice& choice) {
  if (choice.gender) {
    Refuse("noun_forms", choice.noun_forms,
           "has its own gender, so no " + OptionName("gender") + " can be given with it");
  }
  if (choice.animate) {
    Refuse("noun_forms", choice.noun_forms,
           "has its own animacy, so " + OptionName("animate") + " cannot be given with it");
  }
  return parse_paradigm(choice.noun_forms);
}

// The noun last given by forms on this thread, and what it was given by.
struct Kept {
  std::string forms;
  std::string noun_forms;
  std::optional<Gender> gender;
  bool animate = false;
  bool trusted = false;
  std::optional<Paradigm> paradigm;
  NounView noun;  // over paradigm

  bool Holds(const NounChoice& c) const noexcept {
    return paradigm && forms == c.forms && noun_forms == c.noun_forms && gender == c.gender && animate == c.animate &&
           trusted == c.trusted;
  }
};

const NounView& Given(const NounChoice& choice) {
  thread_local Kept kept;
  if (kept.Holds(choice)) return kept.noun;
  Paradigm paradigm = choice.forms.empty() ? Written(choice) : Derived(choice);
  kept.paradigm.reset();
  kept.forms = choice.forms;
  kept.noun_forms = choice.noun_forms;
  kept.gender = choice.gender;
  kept.animate = choice.animate;
  kept.trusted = choice.trusted;
  kept.paradigm.emplace(std::move(paradigm));
  kept.noun = ViewOf(*kept.paradigm);
  return kept.noun;
}

}  // namespace

const NounView* NounOf(const NounChoice& choice) {
  CheckOneWay(choice);
  if (choice.any_noun != nullptr) return &Made(choice);
  if (!choice.forms.empty() || !choice.noun_forms.empty()) return &Given(choice);
  if (choice.trusted) {
    throw Error(ErrorKind::invalid_argument, OptionName("trust_forms") + " is for forms given by " +
                                                 OptionName("forms") + " or " + OptionName("noun_forms") +
                                                 ", and none are");
  }
  return Unit(choice.unit, choice.gender, choice.animate);
}

}  // namespace sumtext::detail
