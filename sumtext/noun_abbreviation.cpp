// How documents abbreviate a unit of the dictionary after digits.
#include "sumtext/internal/convert.h"
#include "sumtext/internal/counted.h"
#include "sumtext/internal/dictionary.h"
#include "sumtext/noun.h"

namespace sumtext {

std::string_view unit_abbreviation(std::string_view unit) {
  if (const auto plural = detail::PluralOnlyAbbreviation(unit)) return *plural;
  const detail::NounView* noun = detail::Unit(unit, std::nullopt, false);
  if (noun == nullptr) throw Error(ErrorKind::invalid_argument, "'' is not a noun of the dictionary");
  return detail::DictionaryAbbreviation(*noun);
}

}  // namespace sumtext
