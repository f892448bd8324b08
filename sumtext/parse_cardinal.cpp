// Cardinal numerals read back: the words of the number, then perhaps its noun.
#include "sumtext/internal/parse_number.h"
#include "sumtext/internal/parse_reading.h"
#include "sumtext/parse.h"

namespace sumtext {

ParsedCardinal parse_cardinal(std::string_view text, const ParseOptions& options) {
  const parse::Words words(text);
  if (words.all().empty()) parse::Refuse(text, "has no words");
  bool negative = false;
  const auto all = parse::AfterMinus(words.all(), text, negative);
  const parse::Number number = parse::ReadNumber(all, text, options.strict);
  if (number.words == 0) parse::RefuseAfterNumber(all, 0, text);
  ParsedCardinal out;
  static_cast<Reading&>(out) =
      parse::ReadingOf(number, number.forms, all.subspan(number.words), number.value, text, options);
  out.value = negative ? -number.value : number.value;
  return out;
}

}  // namespace sumtext
