// The one reader of number text in UTF-8: sign, digit groups, decimal point or comma.
#include "sumtext/internal/number_text.h"

#include <cstddef>
#include <limits>

namespace sumtext::detail {
namespace {

constexpr uint64_t kMaxWhole = std::numeric_limits<int64_t>::max();

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The length of a group separator at text[pos]: a space (1), U+00A0 (2) or U+202F (3); 0 for
// anything else.
std::size_t SeparatorAt(std::string_view text, std::size_t pos) noexcept {
  const std::string_view rest = text.substr(pos);
  if (rest.starts_with(' ')) return 1;
  if (rest.starts_with("\xC2\xA0")) return 2;
  if (rest.starts_with("\xE2\x80\xAF")) return 3;
  return 0;
}

// The length of a blank at text[pos] that may stand around a number: a separator, a tab or
// a line end.
std::size_t BlankAt(std::string_view text, std::size_t pos) noexcept {
  const char c = text[pos];
  if (c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return 1;
  return SeparatorAt(text, pos);
}

// The length of a blank that ends text, or 0.
std::size_t BlankBefore(std::string_view text) noexcept {
  if (text.empty()) return 0;
  const char last = text.back();
  if (last == ' ' || last == '\t' || last == '\n' || last == '\r' || last == '\v' || last == '\f') return 1;
  if (text.ends_with("\xC2\xA0")) return 2;
  if (text.ends_with("\xE2\x80\xAF")) return 3;
  return 0;
}

std::string_view Trimmed(std::string_view text) noexcept {
  std::size_t n = 0;
  while (!text.empty() && (n = BlankAt(text, 0)) != 0) text.remove_prefix(n);
  while ((n = BlankBefore(text)) != 0) text.remove_suffix(n);
  return text;
}

// Adds a digit to the whole part, marking it too large past INT64_MAX.
void AddDigit(NumberText& number, char c) noexcept {
  const auto digit = static_cast<uint64_t>(c - '0');
  if (number.whole_too_large || number.whole > (kMaxWhole - digit) / 10) {
    number.whole_too_large = true;
    return;
  }
  number.whole = number.whole * 10 + digit;
}

// The whole part from text[pos]: plain digits, or groups of three after a first group of one
// to three. Returns the position after it, or npos for a group of another size.
std::size_t ReadWhole(std::string_view text, std::size_t pos, NumberText& number) noexcept {
  std::size_t run = 0;
  bool grouped = false;
  while (pos < text.size()) {
    if (IsDigit(text[pos])) {
      AddDigit(number, text[pos++]);
      ++run;
      continue;
    }
    const std::size_t separator = SeparatorAt(text, pos);
    if (separator == 0 || run == 0 || (grouped ? run != 3 : run > 3)) break;
    grouped = true;
    run = 0;
    pos += separator;
  }
  number.whole_written = run > 0 || grouped;
  if (grouped && run != 3) return std::string_view::npos;
  return pos;
}

}  // namespace

NumberFault ReadNumberText(std::string_view text, NumberText& number) noexcept {
  text = Trimmed(text);
  number = {};
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    number.sign = true;
    number.negative = text[pos++] == '-';
  }
  pos = ReadWhole(text, pos, number);
  if (pos == std::string_view::npos) return NumberFault::not_a_number;
  if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
    number.point = true;
    const std::size_t first = ++pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    number.fraction = text.substr(first, pos - first);
  }
  if (pos != text.size() || (!number.whole_written && number.fraction.empty())) return NumberFault::not_a_number;
  return NumberFault::none;
}

}  // namespace sumtext::detail
