#include "sumtext/amount.h"

#include <limits>
#include <string>

#include "sumtext/sumtext.h"

namespace sumtext::detail {
namespace {

constexpr uint64_t kMaxUnits = std::numeric_limits<int64_t>::max();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Refuse(ErrorKind kind, std::string_view text, const char* why) {
  throw Error(kind, "'" + std::string(text) + "' " + why);
}

}  // namespace

Amount ReadAmount(std::string_view text) {
  Amount amount;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) amount.negative = text[pos++] == '-';
  const std::size_t unitsStart = pos;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    const unsigned digit = static_cast<unsigned>(text[pos] - '0');
    if (amount.units > (kMaxUnits - digit) / 10) Refuse(ErrorKind::out_of_range, text, "is out of range");
    amount.units = amount.units * 10 + digit;
  }
  if (pos == unitsStart) Refuse(ErrorKind::invalid_input, text, "is not a valid amount");
  unsigned fraction[3] = {0, 0, 0};
  if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
    const std::size_t fractionStart = ++pos;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
      if (pos - fractionStart < 3) fraction[pos - fractionStart] = static_cast<unsigned>(text[pos] - '0');
    }
    if (pos == fractionStart) Refuse(ErrorKind::invalid_input, text, "is not a valid amount");
  }
  if (pos != text.size()) Refuse(ErrorKind::invalid_input, text, "is not a valid amount");
  amount.hundredths = fraction[0] * 10 + fraction[1] + (fraction[2] >= 5 ? 1 : 0);
  if (amount.hundredths == 100) {
    amount.hundredths = 0;
    if (amount.units == kMaxUnits) Refuse(ErrorKind::out_of_range, text, "is out of range");
    ++amount.units;
  }
  return amount;
}

}  // namespace sumtext::detail
