// Ordinals in words, in UTF-8.
#include "ordinals/ordinals.h"
#include "sumtext/detail.h"

namespace sumtext {

std::string ordinal(int64_t value, const OrdinalOptions& options) {
  const auto pad = detail::Pad(options.grammatical_case);
  const auto sex = detail::Sex(options.gender);
  return platform::AnsiToUtf8(detail::Guarded(
      [&] { return svNumerals::TOrdWord::Num2Ord(value, pad, sex, options.animate); },
      "a negative number has no ordinal"));
}

}  // namespace sumtext
