// Whole numbers in words, in UTF-8.
#include "numerals/words.h"
#include "sumtext/internal/convert.h"

namespace sumtext {

void cardinal_to(std::string& out, int64_t value, const CardinalOptions& options) {
  const auto pad = detail::Pad(options.grammatical_case);
  const auto sex = detail::Sex(options.gender.value_or(Gender::masculine));
  const svNumerals::TNoun* unit = detail::Unit(options.unit, options.gender, options.animate);
  const platform::AnsiString words = detail::Guarded(
      [&] {
        using svNumerals::TCustomWord;
        if (unit != nullptr) return TCustomWord::Num2Word(value, pad, *unit);
        return TCustomWord::Num2Word(value, pad, sex, svNumerals::TNounForms{}, options.animate, {});
      },
      "Invalid floating point operation: a negative number has no words");
  platform::AppendAnsiAsUtf8(out, words);
}

std::string cardinal(int64_t value, const CardinalOptions& options) {
  std::string out;
  cardinal_to(out, value, options);
  return out;
}

}  // namespace sumtext
