// Plain decimal text read into its digits, and the digits rounded to an exact amount.
#include <charconv>
#include <string>

#include "sumtext/internal/amount.h"

namespace sumtext::detail {
namespace {

constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The whole part: plain digits, or groups of three after a first group of one to three,
// parted by one separator each. Returns the position after it; npos when a group is short.
std::size_t ReadWhole(std::string_view text, std::size_t pos, std::string_view separators, std::string& whole) {
  std::size_t run = 0;
  bool grouped = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (IsDigit(c)) {
      whole += c;
      ++run;
    } else if (separators.find(c) != std::string_view::npos && run > 0 && (grouped ? run == 3 : run <= 3)) {
      grouped = true;
      run = 0;
    } else {
      break;
    }
  }
  return grouped && run != 3 ? std::string_view::npos : pos;
}

// Up to 19 decimal digits that fit in int64_t; false when they do not.
bool ToInt64(std::string_view digits, int64_t& value) noexcept {
  value = 0;
  if (digits.empty()) return true;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return ec == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

AmountFault RoundDigits(bool negative, std::string_view whole, std::string_view fraction, int minorDigits,
                        Amount& amount) noexcept {
  const std::size_t first = whole.find_first_not_of('0');
  int64_t units = 0;
  if (!ToInt64(first == std::string_view::npos ? std::string_view() : whole.substr(first), units)) {
    return AmountFault::out_of_range;
  }
  const auto rounded = Rounded(static_cast<uint64_t>(units), fraction, minorDigits, negative);
  if (!rounded) return AmountFault::out_of_range;
  amount = *rounded;
  return AmountFault::none;
}

AmountFault ReadPlainAmount(std::string_view text, std::string_view groupSeparators, int minorDigits, Amount& amount) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
  std::string whole;
  pos = ReadWhole(text, pos, groupSeparators, whole);
  if (pos == std::string_view::npos) return AmountFault::not_an_amount;
  std::size_t fractionStart = pos;
  if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
    fractionStart = ++pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
  }
  const std::string_view fraction = text.substr(fractionStart, pos - fractionStart);
  if (pos != text.size() || (whole.empty() && fraction.empty())) return AmountFault::not_an_amount;
  return RoundDigits(negative, whole, fraction, minorDigits, amount);
}

}  // namespace sumtext::detail
