// Whole numbers in words, in UTF-8.
#include "numerals/words.h"
#include "sumtext/detail.h"

namespace sumtext {

void cardinal_to(std::string& out, int64_t value, const CardinalOptions& options) {
  const auto pad = detail::Pad(options.grammatical_case);
  const auto sex = detail::Sex(options.gender);
  const platform::AnsiString words = detail::Guarded(
      [&] { return svNumerals::TCustomWord::Num2Word(value, pad, sex, "", "", "", ""); },
      "a negative number has no words");
  platform::AppendAnsiAsUtf8(out, words);
}

std::string cardinal(int64_t value, const CardinalOptions& options) {
  std::string out;
  cardinal_to(out, value, options);
  return out;
}

}  // namespace sumtext
