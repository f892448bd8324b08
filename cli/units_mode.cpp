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

// "рубль<TAB>m<TAB>inanimate<TAB>руб.": the name, the gender as -g spells it, the animacy and
// the abbreviation after digits, empty where documents write the word.
std::string ListUnits() {
  std::string out;
  for (const svNumerals::TNoun& noun : svNumerals::Nouns()) {
    out.append(platform::AnsiToUtf8(noun.Name())).append(1, '\t').append(GenderName(noun.gender)).append(1, '\t');
    out.append(noun.animate ? "animate" : "inanimate").append(1, '\t');
    out.append(svNumerals::AbbreviationOf(noun)).append(1, '\n');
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
