// The digits of a contract layout, grouped by threes.
#include "sumtext/internal/grouped_digits.h"

#include <array>
#include <charconv>

#include "platform/errors.h"
#include "platform/text.h"
#include "sumtext/internal/convert.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// Whether every character of the separator is UTF-8 that Windows-1251 has too.
bool IsWritableSeparator(std::string_view separator) noexcept {
  for (std::size_t pos = 0; pos < separator.size();) {
    char32_t cp = 0;
    const std::size_t length = platform::detail::DecodeUtf8(separator, pos, cp);
    if (length == 0 || platform::detail::Cp1251Byte(cp) < 0) return false;
    pos += length;
  }
  return true;
}

}  // namespace

std::string_view GroupSeparator(std::string_view separator) {
  if (separator.empty()) return kNoBreakSpace;
  if (!IsWritableSeparator(separator)) {
    try {
      platform::Utf8ToAnsi(separator);  // names the character and its byte
    } catch (const platform::EConvertError& e) {
      throw Error(ErrorKind::invalid_argument, "separator " + Quoted(separator, e.Message()));
    }
  }
  return separator;
}

void AppendGrouped(std::string& out, uint64_t value, std::string_view separator) {
  std::array<char, 20> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  const auto size = static_cast<std::size_t>(end - digits.data());
  for (std::size_t i = 0; i < size; ++i) {
    if (i > 0 && (size - i) % 3 == 0) out += separator;
    out += digits[i];
  }
}

}  // namespace sumtext::detail
