// Cardinal numerals read back: the words of the number, then perhaps its noun.
#include <cstdint>

#include "sumtext/internal/parse_number.h"
#include "sumtext/internal/parse_reading.h"
#include "sumtext/parse.h"

namespace sumtext {

ParsedCardinal parse_cardinal(std::string_view text, const ParseOptions& options) {
  const parse::Words words(text);
  if (words.all().empty()) parse::Refuse(text, "has no words");
  bool negative = false;
  const auto all = parse::AfterMinus(words.all(), text, negative);
  const parse::Number number = parse::ReadNumber(all, text, options.strict, negative);
  if (number.words == 0) parse::RefuseAfterNumber(all, 0, text);
  // -2^63 has no positive counterpart; its noun agrees as after its last digits, 808.
  const bool lowest = number.value == INT64_MIN;
  const int64_t counted = lowest ? static_cast<int64_t>(static_cast<uint64_t>(INT64_MIN) % 1000) : number.value;
  ParsedCardinal out;
  static_cast<Reading&>(out) =
      parse::ReadingOf(number, number.forms, all.subspan(number.words), counted, text, options);
  out.value = negative && !lowest ? -number.value : number.value;
  return out;
}

}  // namespace sumtext
