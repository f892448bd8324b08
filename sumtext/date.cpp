// Dates and years in words, read from UTF-8 text and written in UTF-8 straight from the
// UTF-8 ordinal writer.
#include "ordinals/internal/date_reader.h"
#include "ordinals/internal/ordinal_forms.h"
#include "sumtext/internal/convert.h"

namespace sumtext {

std::string date(std::string_view value, Case grammatical_case) {
  const auto pad = detail::Pad(grammatical_case);
  detail::CheckLength(value);
  svNumerals::TDate d;
  const svNumerals::detail::DateFault fault = svNumerals::detail::ReadDate(value, d);
  if (fault != svNumerals::detail::DateFault::none) {
    throw Error(ErrorKind::invalid_input, detail::Quoted(value, svNumerals::detail::WhyNoDate(fault, d)));
  }
  std::string out;
  svNumerals::detail::AppendDateAs<svNumerals::detail::Utf8>(out, d, pad);
  return out;
}

}  // namespace sumtext
