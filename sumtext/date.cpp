// Dates and years in words, in UTF-8.
#include "ordinals/date.h"
#include "sumtext/internal/convert.h"

namespace sumtext {

std::string date(std::string_view value, Case grammatical_case) {
  const auto pad = detail::Pad(grammatical_case);
  const platform::AnsiString text =
      detail::InputText(value, "is not a valid date; write YYYY-MM-DD, DD.MM.YYYY or a year");
  return platform::AnsiToUtf8(
      detail::Guarded([&] { return svNumerals::Date2Word(text, pad); }, "a date has no negative year"));
}

}  // namespace sumtext
