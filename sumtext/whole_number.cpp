// A whole number typed in digits, read by the one reader of number text.
#include <limits>
#include <string>

#include "sumtext/internal/number_text.h"
#include "sumtext/quote.h"
#include "sumtext/sumtext.h"

namespace sumtext {

// Reads the text through detail::ReadNumberText and narrows the result to int64_t: text that is no
// whole number, a decimal point included, throws invalid_input, and one outside the int64_t range
// throws out_of_range.
int64_t read_whole_number(std::string_view text) {
  detail::NumberText number;
  if (detail::ReadNumberText(text, number) != detail::NumberFault::none || number.point || !number.whole_written) {
    throw Error(ErrorKind::invalid_input, quote(text) + " is not a number");
  }
  constexpr uint64_t kMinMagnitude = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1;
  // The magnitude 9223372036854775808 is one past the int64_t maximum, so a value flagged too
  // large passes only when it is exactly that and negative.
  if (number.whole_too_large && !(number.negative && number.whole == kMinMagnitude)) {
    throw Error(ErrorKind::out_of_range,
                quote(text) + " is out of range: whole numbers go from -9223372036854775808 to 9223372036854775807");
  }
  // The negation is done unsigned, where 0 - 2^63 wraps to 2^63 and converts to the int64_t
  // minimum; negating a signed value would overflow there.
  return number.negative ? static_cast<int64_t>(0 - number.whole) : static_cast<int64_t>(number.whole);
}

}  // namespace sumtext
