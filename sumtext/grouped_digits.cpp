// The digits of a contract layout, grouped by threes.
#include "sumtext/internal/grouped_digits.h"

#include <array>
#include <charconv>

#include "sumtext/internal/option_name.h"
#include "sumtext/internal/refusal.h"
#include "sumtext/internal/utf8.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

}  // namespace

// The result may view the caller's text, which must then outlive it.
std::string_view GroupSeparator(std::string_view separator) {
  if (separator.empty()) return kNoBreakSpace;
  if (const std::string why = NotText(separator); !why.empty()) {
    throw Error(ErrorKind::invalid_argument, OptionName("separator") + " " + Quoted(separator, why));
  }
  return separator;
}

void AppendGrouped(std::string& out, uint64_t value, std::string_view separator) {
  // 2^64 - 1 has 20 digits, so to_chars always fits and its error code needs no check.
  std::array<char, 20> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  const auto size = static_cast<std::size_t>(end - digits.data());
  for (std::size_t i = 0; i < size; ++i) {
    // Counts the digits still to come: 1234567 gets separators at i = 1 and 4, while i > 0 keeps
    // 123456 from starting with one.
    if (i > 0 && (size - i) % 3 == 0) out += separator;
    out += digits[i];
  }
}

}  // namespace sumtext::detail
