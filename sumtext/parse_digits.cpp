// Whole numbers in digits, as an amount's digits stand before its words.
#include "sumtext/internal/parse_digits.h"

namespace sumtext::parse {
namespace {

// The length of a group separator at text's start, 0 for none.
std::size_t SeparatorAt(std::string_view text) noexcept {
  if (text.starts_with(' ') || text.starts_with('\'')) return 1;
  if (text.starts_with("\u00A0") || text.starts_with("\u2019")) return text.starts_with("\u00A0") ? 2 : 3;
  if (text.starts_with("\u202F") || text.starts_with("\u2009")) return 3;
  return 0;
}

}  // namespace

bool ReadDigits(std::string_view text, int64_t& value) noexcept {
  value = 0;
  bool digitBefore = false;
  while (!text.empty()) {
    const char c = text.front();
    if (c >= '0' && c <= '9') {
      if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, c - '0', &value)) return false;
      digitBefore = true;
      text.remove_prefix(1);
      continue;
    }
    const std::size_t separator = SeparatorAt(text);
    if (separator == 0 || !digitBefore) return false;
    text.remove_prefix(separator);
    digitBefore = false;
  }
  return digitBefore;
}

bool IsDigits(std::string_view word) noexcept {
  if (word.empty()) return false;
  for (const char c : word) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace sumtext::parse
