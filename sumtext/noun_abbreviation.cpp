// How documents abbreviate a unit of the dictionary after digits.
#include "numerals/nouns.h"
#include "sumtext/internal/convert.h"
#include "sumtext/noun.h"

namespace sumtext {

std::string_view unit_abbreviation(std::string_view unit) {
  const svNumerals::TNoun* noun = detail::Unit(unit, std::nullopt, false);
  if (noun == nullptr) throw Error(ErrorKind::invalid_argument, "'' is not a noun of the dictionary");
  return svNumerals::AbbreviationOf(*noun);
}

}  // namespace sumtext
