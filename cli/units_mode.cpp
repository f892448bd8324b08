// The units mode: the nouns that --unit takes, one a line.
#include <string>
#include <string_view>

#include "cli/mode.h"
#include "sumtext/grammar.h"
#include "sumtext/internal/noun_table.h"
#include "sumtext/noun.h"

namespace sumtext::cli {
namespace {

std::string_view GenderName(sumtext::Gender gender) {
  switch (gender) {
    case sumtext::Gender::masculine: return "m";
    case sumtext::Gender::feminine: return "f";
    case sumtext::Gender::neuter: return "n";
  }
  return "?";
}

// "рубль<TAB>m<TAB>inanimate<TAB>руб.": the name, the gender as -g spells it ("-" for a noun
// with plural forms only, «сутки»), the animacy and the abbreviation after digits, empty where
// documents write the word.
std::string ListUnits() {
  std::string out;
  for (const auto& noun : sumtext::detail::noun_table::kEntries) {
    const std::string_view name = noun.singular[0];
    out.append(name).append(1, '\t').append(GenderName(noun.gender)).append(1, '\t');
    out.append(noun.animate ? "animate" : "inanimate").append(1, '\t');
    out.append(sumtext::unit_abbreviation(name)).append(1, '\n');
  }
  // The nouns with plural forms only have no gender to give.
  for (const std::string_view name : sumtext::plural_only_units()) {
    out.append(name).append("\t-\tinanimate\t").append(sumtext::unit_abbreviation(name)).append(1, '\n');
  }
  return out;
}

}  // namespace

const Mode& UnitsMode() {
  static constexpr Mode kMode{.summary = "the unit nouns that --unit knows, with gender, animacy and abbreviation",
                              .operand = "",
                              .options = {},
                              .make = nullptr,
                              .list = &ListUnits};
  return kMode;
}

}  // namespace sumtext::cli
