// The units mode: the nouns of the dictionary that --unit takes, one a line.
#include <string>
#include <string_view>

#include "cli/mode.h"
#include "numerals/nouns.h"
#include "platform/text.h"

namespace sumtext::cli {
namespace {

std::string_view GenderName(svNumerals::enumSex sex) {
  switch (sex) {
    case svNumerals::wsMan: return "m";
    case svNumerals::wsWoman: return "f";
    case svNumerals::wsNone: return "n";
  }
  return "?";
}

// "рубль<TAB>m<TAB>inanimate": the name, the gender as -g spells it, and the animacy.
std::string ListUnits() {
  platform::AnsiString out;
  for (const svNumerals::TNoun& noun : svNumerals::Nouns()) {
    out.append(noun.Name()).append(1, '\t').append(GenderName(noun.gender)).append(1, '\t');
    out.append(noun.animate ? "animate" : "inanimate").append(1, '\n');
  }
  return platform::AnsiToUtf8(out);
}

}  // namespace

const Mode& UnitsMode() {
  static constexpr Mode kMode{.summary = "the unit nouns that --unit knows, with gender and animacy",
                              .operand = "",
                              .options = {},
                              .make = nullptr,
                              .list = &ListUnits};
  return kMode;
}

}  // namespace sumtext::cli
