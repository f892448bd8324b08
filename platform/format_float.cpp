// Floating conversions of Format: fixed, scientific, general and fixed with thousands.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/internal/format_parts.h"

namespace platform::detail {
namespace {

constexpr int kDefaultDecimals = 2;
constexpr int kDefaultSignificant = 15;
// General notation turns scientific below 10^kGeneralMinExponent.
constexpr int kGeneralMinExponent = -5;

// Appends the digits at positions [first, last): position i is d.digits[i] inside the
// digits and '0' on either side of them, so a run of a few thousand zeros is one append.
void AppendDigits(AnsiString& out, const Decimal& d, int first, int last) {
  if (first >= last) return;
  const int lead = std::clamp(-first, 0, last - first);
  out.append(lead, '0');
  const int from = std::max(first, 0);
  const int to = std::min(last, d.count);
  const int inside = std::max(to - from, 0);
  out.append(d.digits.data() + from, inside);
  out.append(last - first - lead - inside, '0');
}

// The whole part, "0" when the value is below one; with separators, a ',' between groups
// of three digits counted from the right.
void AppendWholePart(AnsiString& out, const Decimal& d, bool separators) {
  if (d.exponent < 0) {
    out += '0';
    return;
  }
  const int length = d.exponent + 1;
  if (!separators) {
    AppendDigits(out, d, 0, length);
    return;
  }
  for (int first = 0, group = (length - 1) % 3 + 1; first < length; first += group, group = 3) {
    if (first > 0) out += ',';
    AppendDigits(out, d, first, first + group);
  }
}

// "E", a sign and at least three digits: E+003, E-012, E+4932.
void AppendExponent(AnsiString& out, int exponent) {
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  std::array<char, 8> digits{};
  const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), std::abs(exponent));
  out.append(std::max(3 - static_cast<int>(end - digits.data()), 0), '0');
  out.append(digits.data(), end);
}

void AppendFixed(AnsiString& out, Decimal d, int decimals, bool separators) {
  RoundDecimal(d, d.exponent + 1 + decimals);
  if (d.negative) out += '-';
  AppendWholePart(out, d, separators);
  if (decimals == 0) return;
  out += '.';
  AppendDigits(out, d, d.exponent + 1, d.exponent + 1 + decimals);
}

void AppendScientific(AnsiString& out, Decimal d, int significant) {
  RoundDecimal(d, significant);
  if (d.negative) out += '-';
  AppendDigits(out, d, 0, 1);
  if (significant > 1) {
    out += '.';
    AppendDigits(out, d, 1, significant);
  }
  AppendExponent(out, d.exponent);
}

// Fixed notation when the value is at least 0.00001 and its whole part has no more digits
// than the precision, scientific otherwise; no trailing zeros and no bare decimal point.
void AppendGeneral(AnsiString& out, Decimal d, int significant) {
  RoundDecimal(d, significant);
  if (d.negative) out += '-';
  if (d.exponent < kGeneralMinExponent || d.exponent >= significant) {
    AppendDigits(out, d, 0, 1);
    if (d.count > 1) {
      out += '.';
      AppendDigits(out, d, 1, d.count);
    }
    AppendExponent(out, d.exponent);
    return;
  }
  AppendWholePart(out, d, false);
  const int firstDecimal = d.exponent + 1;
  if (d.count > firstDecimal) {
    out += '.';
    AppendDigits(out, d, firstDecimal, d.count);
  }
}

}  // namespace

void AppendFloat(AnsiString& out, char type, int precision, long double value) {
  if (std::isnan(value)) {
    out += "NAN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-INF" : "INF";
    return;
  }
  const Decimal d = ToDecimal(value);
  const int significant = precision < 0 ? kDefaultSignificant : std::max(precision, 1);
  switch (type) {
    case 'f': AppendFixed(out, d, precision < 0 ? kDefaultDecimals : precision, false); break;
    case 'n': AppendFixed(out, d, precision < 0 ? kDefaultDecimals : precision, true); break;
    case 'e': AppendScientific(out, d, significant); break;
    default: AppendGeneral(out, d, significant); break;
  }
}

}  // namespace platform::detail
