// The one reader of number text in UTF-8: sign, digit groups, decimal point or comma, and a
// mark after the number.
#include "sumtext/internal/number_text.h"

#include <cstddef>
#include <limits>

namespace sumtext::detail {
namespace {

constexpr uint64_t kMaxWhole = std::numeric_limits<int64_t>::max();

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The length of a blank at text[pos] that may also part digit groups: a space (1), U+00A0 (2)
// or U+202F (3); 0 for anything else.
std::size_t BlankAt(std::string_view text, std::size_t pos) noexcept {
  const char c = text[pos];
  if (c == ' ') return 1;
  const std::size_t left = text.size() - pos;
  if (c == '\xC2') return left >= 2 && text[pos + 1] == '\xA0' ? 2 : 0;
  if (c == '\xE2') return left >= 3 && text[pos + 1] == '\x80' && text[pos + 2] == '\xAF' ? 3 : 0;
  return 0;
}

// The length of a group separator at text[pos]: a blank, an apostrophe (1) or U+2019 (3).
std::size_t SeparatorAt(std::string_view text, std::size_t pos) noexcept {
  if (text[pos] == '\'') return 1;
  if (text.substr(pos).starts_with("\xE2\x80\x99")) return 3;
  return BlankAt(text, pos);
}

bool IsControlBlank(char c) noexcept { return c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The text without the blanks at either end: spaces, tabs, line ends, U+00A0 and U+202F.
std::string_view Trimmed(std::string_view text) noexcept {
  std::size_t n = 0;
  while (!text.empty() && (IsControlBlank(text[0]) || (n = BlankAt(text, 0)) != 0)) {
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

// Adds a digit to the whole part, marking it too large past INT64_MAX. A part too large keeps
// its value while it is 2^63, the magnitude of INT64_MIN, and is 0 beyond.
void AddDigit(NumberText& number, char c) noexcept {
  constexpr uint64_t kMinMagnitude = kMaxWhole + 1;
  const auto digit = static_cast<uint64_t>(c - '0');
  if (number.whole_too_large || number.whole > kMinMagnitude / 10 ||
      (number.whole == kMinMagnitude / 10 && digit > kMinMagnitude % 10)) {
    number.whole_too_large = true;
    number.whole = 0;
    return;
  }
  number.whole = number.whole * 10 + digit;
  if (number.whole > kMaxWhole) number.whole_too_large = true;
}

// The whole part from text[pos]: plain digits, or groups of three after a first group of one
// to three. A blank before what is no digit ends the number, as a mark may follow it. Returns
// the position after it, or npos for a group of another size.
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
    if (pos + separator >= text.size() || !IsDigit(text[pos + separator])) break;
    grouped = true;
    run = 0;
    pos += separator;
  }
  number.whole_written = run > 0 || grouped;
  if (grouped && run != 3) return std::string_view::npos;
  return pos;
}

// The mark after the number at text[pos], after at most one blank: text that starts with
// neither a digit, a sign, a point nor a separator. Empty when there is none or it is not so.
std::string_view MarkAt(std::string_view text, std::size_t pos) noexcept {
  if (pos >= text.size()) return {};
  pos += BlankAt(text, pos);
  if (pos >= text.size()) return {};
  const char c = text[pos];
  if (IsDigit(c) || c == '-' || c == '+' || c == '.' || c == ',' || SeparatorAt(text, pos) != 0 || IsControlBlank(c)) {
    return {};
  }
  return text.substr(pos);
}

}  // namespace

NumberFault ReadNumberText(std::string_view text, NumberText& number, bool takesMark) noexcept {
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
    number.decimal_mark = text[pos];
    const std::size_t first = ++pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    number.fraction = text.substr(first, pos - first);
  }
  if (!number.whole_written && number.fraction.empty()) return NumberFault::not_a_number;
  if (pos == text.size()) return NumberFault::none;
  number.mark = takesMark ? MarkAt(text, pos) : std::string_view();
  return number.mark.empty() ? NumberFault::not_a_number : NumberFault::none;
}

}  // namespace sumtext::detail
