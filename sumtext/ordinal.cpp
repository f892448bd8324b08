// Ordinals in words, in UTF-8.
#include "ordinals/ordinals.h"
#include "sumtext/internal/convert.h"

namespace sumtext {

std::string ordinal(int64_t value, const OrdinalOptions& options) {
  const auto pad = detail::Pad(options.grammatical_case);
  const auto sex = detail::Sex(options.gender.value_or(Gender::masculine));
  const svNumerals::TNoun* unit = detail::Unit(options.unit, options.gender, options.animate);
  return platform::AnsiToUtf8(detail::Guarded(
      [&] {
        using svNumerals::TOrdWord;
        if (unit != nullptr) return TOrdWord::Num2Ord(value, pad, *unit);
        return TOrdWord::Num2Ord(value, pad, sex, options.animate);
      },
      "Invalid floating point operation: a negative number has no ordinal"));
}

}  // namespace sumtext
