// The decimal digits of a long double at 18 significant digits, and their rounding.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/internal/format_parts.h"

namespace platform::detail {
namespace {

constexpr int kDigits = 18;
constexpr uint64_t kDigitsLow = 100'000'000'000'000'000;  // 10^17, the smallest 18-digit number
constexpr uint64_t kDigitsHigh = 10 * kDigitsLow;

// 10^0 to 10^27: every one of them is exact in a significand of 64 bits or more (5^27 < 2^64).
constexpr auto kPowers = [] {
  std::array<long double, 28> p{};
  p[0] = 1.0L;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10.0L;
  return p;
}();
constexpr int kMinExponent = kDigits - 1 - static_cast<int>(kPowers.size() - 1);  // -10
constexpr int kMaxExponent = kDigits - 1;                                         // 17

// The number of decimal digits of n, less one.
int Log10Floor(uint64_t n) noexcept {
  int e = 0;
  for (uint64_t p = 10; e < 19 && n >= p; p *= 10) ++e;
  return e;
}

// A first guess of the decimal exponent, right or off by one.
int GuessExponent(long double magnitude) noexcept {
  if (magnitude >= 1.0L) return Log10Floor(static_cast<uint64_t>(magnitude));
  return Log10Floor(static_cast<uint64_t>(magnitude * kPowers[10])) - 10;
}

// The 18 digits by one multiplication with an exact power of ten. The product is rounded
// once, by less than 1/16 of a unit, so its nearest integer is the correctly rounded
// digits unless the fraction lies near one half; then, and outside the range where the
// powers are exact, this gives up and the caller asks the library.
bool ScaledDigits(long double magnitude, uint64_t& digits, int& exponent) noexcept {
  if (!(magnitude >= 1e-9L && magnitude < 1e18L)) return false;
  int e = GuessExponent(magnitude);
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (e < kMinExponent || e > kMaxExponent) return false;
    const long double scaled = magnitude * kPowers[kMaxExponent - e];
    if (scaled >= static_cast<long double>(kDigitsHigh)) {
      ++e;
      continue;
    }
    if (scaled < static_cast<long double>(kDigitsLow)) {
      --e;
      continue;
    }
    const long double whole = std::floor(scaled);
    const long double fraction = scaled - whole;
    if (fraction > 0.375L && fraction < 0.625L) return false;
    digits = static_cast<uint64_t>(whole) + (fraction >= 0.5L ? 1 : 0);
    exponent = e;
    if (digits == kDigitsHigh) {
      digits = kDigitsLow;
      ++exponent;
    }
    return true;
  }
  return false;
}

// The same digits from the library's correctly rounded scientific text "d.ddd…e±x".
void LibraryDigits(long double magnitude, std::array<char, kDigits>& digits, int& exponent) {
  std::array<char, 40> text{};
  const auto [end, ec] =
      std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific, kDigits - 1);
  digits[0] = text[0];
  std::copy(text.data() + 2, text.data() + 1 + kDigits, digits.data() + 1);
  const char* exp = text.data() + kDigits + 2;  // past "d.", 17 digits and 'e'
  if (*exp == '+') ++exp;
  std::from_chars(exp, end, exponent);
}

// A type whose shortest round-trip text is shorter than 18 digits (a double's is 17 at most)
// is judged on that text: 18 digits would show its binary error (2.675 is 2.67499999999999982
// as a double), which the rounding that follows would then keep.
constexpr bool kShortest = std::numeric_limits<long double>::max_digits10 < kDigits;

// The digits and exponent of the library's shortest scientific text "d.ddd…e±x".
void ShortestDigits(long double magnitude, std::array<char, kDigits>& digits, int& count, int& exponent) {
  std::array<char, 40> text{};
  const auto [end, ec] =
      std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific);
  const char* p = text.data();
  count = 0;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.' && count < kDigits) digits[count++] = *p;
  }
  if (p != end) ++p;  // past 'e'
  if (p != end && *p == '+') ++p;
  std::from_chars(p, end, exponent);
}

// The x87 type stores its integer bit: a value with a zero exponent field but that bit set
// (a pseudo-denormal) means to the hardware what it means with the exponent field 1; the
// library's to_chars reads it otherwise, so it is rewritten in that form first. Formats
// with an implicit integer bit have no such values.
constexpr bool kX87 =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

long double Normalized(long double value) noexcept {
  if constexpr (!kX87) return value;
  static_assert(sizeof(long double) <= 16);
  std::array<unsigned char, 16> bytes{};
  std::memcpy(bytes.data(), &value, sizeof value);
  const bool zeroExponent = bytes[8] == 0 && (bytes[9] & 0x7F) == 0;
  if (zeroExponent && (bytes[7] & 0x80) != 0) {
    bytes[8] = 1;
    std::memcpy(&value, bytes.data(), sizeof value);
  }
  return value;
}

void DropTrailingZeros(Decimal& d) noexcept {
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) d.exponent = 0;
}

}  // namespace

Decimal ToDecimal(long double value) {
  Decimal d;
  d.negative = value < 0;
  const long double magnitude = std::fabs(Normalized(value));
  if (magnitude == 0) return d;
  if (kShortest) {
    ShortestDigits(magnitude, d.digits, d.count, d.exponent);
    DropTrailingZeros(d);
    return d;
  }
  uint64_t scaled = 0;
  if (ScaledDigits(magnitude, scaled, d.exponent)) {
    std::to_chars(d.digits.data(), d.digits.data() + d.digits.size(), scaled);
  } else {
    LibraryDigits(magnitude, d.digits, d.exponent);
  }
  d.count = kDigits;
  DropTrailingZeros(d);
  return d;
}

void RoundDecimal(Decimal& d, int keep) noexcept {
  if (keep >= d.count) return;
  const bool up = keep >= 0 && d.digits[keep] >= '5';
  d.count = keep < 0 ? 0 : keep;
  if (up) {
    while (d.count > 0 && d.digits[d.count - 1] == '9') --d.count;
    if (d.count == 0) {
      d.digits[0] = '1';
      d.count = 1;
      ++d.exponent;
    } else {
      ++d.digits[d.count - 1];
    }
  }
  DropTrailingZeros(d);
}

}  // namespace platform::detail
