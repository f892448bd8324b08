// platform/internal/format_parts.h — the pieces of Format shared by its source files.
//
//   platform::detail::Decimal d = platform::detail::ToDecimal(2.675L);  // "2675", exponent 0
//   platform::detail::RoundDecimal(d, 3);                              // "268": 2.68
//
// Not part of the public interface: the core's format strings call these writers through
// format.cpp, and they append one conversion each to the output and never fail.
#pragma once

#include <array>
#include <cstdint>

#include "platform/text.h"

namespace platform::detail {

// A finite value as at most 18 significant decimal digits: digits[0].digits[1]... × 10^exponent.
// Trailing zeros are dropped; count == 0 is zero, whose exponent is 0.
struct Decimal {
  std::array<char, 18> digits{};
  int count = 0;
  int exponent = 0;
  bool negative = false;
};

// The value judged at 18 significant digits, the precision of the 80-bit type; a type less
// precise than that (a double) on its shortest round-trip text instead.
Decimal ToDecimal(long double value);

// Keeps the first `keep` digits, rounding half away from zero; keep <= 0 rounds at or above
// the first digit, so 0.7 kept to 0 digits is 1 (exponent 0) and 0.3 is zero.
void RoundDecimal(Decimal& d, int keep) noexcept;

// Appends a floating conversion 'f', 'e', 'g' or 'n'; precision -1 means the type's default.
void AppendFloat(AnsiString& out, char type, int precision, long double value);

}  // namespace platform::detail
