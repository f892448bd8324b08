// Dates and years in words, written in UTF-8 straight from the UTF-8 ordinal writer.
#include "ordinals/date.h"
#include "ordinals/internal/ordinal_forms.h"
#include "sumtext/internal/convert.h"

namespace sumtext {

std::string date(std::string_view value, Case grammatical_case) {
  const auto pad = detail::Pad(grammatical_case);
  const platform::AnsiString text =
      detail::InputText(value, "is not a valid date; write YYYY-MM-DD, DD.MM.YYYY or a year");
  const svNumerals::TDate d = detail::Guarded([&] { return svNumerals::ParseDate(text); }, value, text, "a date has no negative year");
  std::string out;
  svNumerals::detail::AppendDateAs<svNumerals::detail::Utf8>(out, d, pad);
  return out;
}

}  // namespace sumtext
