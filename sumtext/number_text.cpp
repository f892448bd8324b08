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
  const char c = text[pos];
  if (c == ' ') return 1;
  const std::size_t left = text.size() - pos;
  if (c == '\xC2') return left >= 2 && text[pos + 1] == '\xA0' ? 2 : 0;
  if (c == '\xE2') return left >= 3 && text[pos + 1] == '\x80' && text[pos + 2] == '\xAF' ? 3 : 0;
  return 0;
}

bool IsControlBlank(char c) noexcept { return c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The text without the blanks at either end: spaces, tabs, line ends, U+00A0 and U+202F.
std::string_view Trimmed(std::string_view text) noexcept {
  std::size_t n = 0;
  while (!text.empty() && (IsControlBlank(text[0]) || (n = SeparatorAt(text, 0)) != 0)) {
    text.remove_prefix(IsControlBlank(text[0]) ? 1 : n);
  }
  while (!text.empty()) {
    const char last = text.back();
    if (last == ' ' || IsControlBlank(last)) {
      text.remove_suffix(1);
    } else if (text.ends_with("\xC2\xA0")) {
      text.remove_suffix(2);
    } else if (text.ends_with("\xE2\x80\xAF")) {
      text.remove_suffix(3);
    } else {
      break;
    }
  }
  return text;
}

// Adds a digit to the whole part, marking it too large past INT64_MAX.
void AddDigit(NumberText& number, char c) noexcept {
  const auto digit = static_cast<uint64_t>(c - '0');
  if (number.whole_too_large || number.whole > kMaxWhole / 10 ||
      (number.whole == kMaxWhole / 10 && digit > kMaxWhole % 10)) {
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
