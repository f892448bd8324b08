// Amounts read from decimal text and from long doubles, rounded to the minor unit.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "money/amount.h"
#include "money/internal/currency_nouns.h"
#include "platform/errors.h"
#include "platform/sysutils.h"
#include "sumtext/internal/amount.h"

namespace svNumerals {
namespace {

// A decimal number as its digits: the whole part without leading zeros, the fraction as far
// as it was written.
struct Digits {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

[[noreturn]] void NotAnAmount(std::string_view text) {
  throw platform::EConvertError("'" + std::string(text) + "' is not a valid amount");
}

[[noreturn]] void OutOfRange(std::string_view text) {
  throw platform::EConvertError("'" + std::string(text) + "' is out of range");
}

// The digits of to_chars output: [-]digits[.digits][e(+|-)digits].
Digits FloatDigits(std::string_view text) {
  Digits d;
  std::size_t pos = 0;
  if (text[pos] == '-') d.negative = text[pos++] == '-';
  std::string mantissa;
  long point = -1;
  for (; pos < text.size() && text[pos] != 'e'; ++pos) {
    if (text[pos] == '.') {
      point = static_cast<long>(mantissa.size());
    } else {
      mantissa += text[pos];
    }
  }
  if (point < 0) point = static_cast<long>(mantissa.size());
  if (pos < text.size()) {
    const char* first = text.data() + pos + 1;
    if (*first == '+') ++first;
    long exponent = 0;
    std::from_chars(first, text.data() + text.size(), exponent);
    point += exponent;
  }
  // Digits far below the minor unit cannot change the rounding; 40 places are plenty.
  constexpr long kPlaces = 40;
  const long size = static_cast<long>(mantissa.size());
  if (point <= 0) {
    d.fraction = std::string(static_cast<std::size_t>(std::min(-point, kPlaces)), '0') + mantissa;
  } else if (point >= size) {
    d.whole = mantissa + std::string(static_cast<std::size_t>(point - size), '0');
  } else {
    d.whole = mantissa.substr(0, static_cast<std::size_t>(point));
    d.fraction = mantissa.substr(static_cast<std::size_t>(point));
  }
  return d;
}

using sumtext::detail::AmountFault;
using sumtext::detail::PowerOfTen;

MoneyAmount Checked(AmountFault fault, sumtext::detail::Amount amount, std::string_view quoted) {
  if (fault == AmountFault::not_an_amount) NotAnAmount(quoted);
  if (fault == AmountFault::out_of_range) OutOfRange(quoted);
  return {amount.units, amount.minor};
}

// The long double's own decimal digits: from 2^(digits - 7) on its spacing (2^-6 or more)
// is coarser than a hundredth, so its shortest text may stop short of the minor unit. That
// is 2^57 for the 80-bit type, 2^46 for a double and beyond every amount for a 128-bit type.
constexpr long double kTooLarge = 9223372036854775808.0L;  // 2^63
constexpr long double kCoarse = [] {
  long double p = 1;
  for (int i = 0; i < std::numeric_limits<long double>::digits - 7 && p < kTooLarge; ++i) p *= 2;
  return p;
}();

std::string DecimalText(long double value) {
  if (std::fabs(value) < kCoarse) return platform::ShortestFloatText(value);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 8);
  return std::string(buffer, result.ptr);
}

// Most amounts are some number of hundredths: when the nearest long double to r/100 is the
// value itself, the value's shortest text is that of r/100 (its rounding interval, narrower
// than a hundredth below kCoarse, holds no other number with two decimals or fewer), so the
// hundredths give the amount without writing any text. r stays within int64_t below 9e16.
constexpr long double kHundredthsLimit = std::min(9e16L, kCoarse);

std::optional<MoneyAmount> FromHundredths(long double value, int minorDigits) {
  if (!(std::fabs(value) < kHundredthsLimit) || minorDigits > 2) return std::nullopt;
  const long double hundredths = std::round(value * 100);
  if (hundredths / 100 != value) return std::nullopt;
  const int64_t r = static_cast<int64_t>(std::fabs(hundredths));
  const int64_t divisor = PowerOfTen(2 - minorDigits);
  const int64_t scaled = divisor == 1 ? r : (r + divisor / 2) / divisor;  // half away from zero
  const int64_t scale = PowerOfTen(minorDigits);
  MoneyAmount a{scaled / scale, scaled % scale};
  if (value < 0) a = {-a.units, -a.minor};
  return a;
}

}  // namespace

MoneyAmount ReadAmount(std::string_view Text, enumCurrency Currency) {
  const int minorDigits = detail::UnitsOf(Currency).facts.minorDigits;
  sumtext::detail::Amount amount;
  // Groups are parted by a space or a no-break space of Windows-1251.
  return Checked(sumtext::detail::ReadPlainAmount(Text, " \xA0", minorDigits, amount), amount, Text);
}

MoneyAmount RoundAmount(long double Value, enumCurrency Currency) {
  const int minorDigits = detail::UnitsOf(Currency).facts.minorDigits;
  if (!std::isfinite(Value)) NotAnAmount(platform::ShortestFloatText(Value));
  if (std::fabs(Value) >= kTooLarge) OutOfRange(platform::ShortestFloatText(Value));
  if (const auto amount = FromHundredths(Value, minorDigits)) return *amount;
  const std::string text = DecimalText(Value);
  const Digits d = FloatDigits(text);
  sumtext::detail::Amount amount;
  return Checked(sumtext::detail::RoundDigits(d.negative, d.whole, d.fraction, minorDigits, amount), amount, text);
}

}  // namespace svNumerals
