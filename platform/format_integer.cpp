// Integer conversions of Format: signed decimal, unsigned decimal and upper-case hex.
#include <algorithm>
#include <array>
#include <charconv>

#include "platform/internal/format_parts.h"

namespace platform::detail {

// Appends sign, zero padding and digits in that order; types other than 'd' read the same 64 bits
// as unsigned, so -1 under 'x' gives sixteen F's.
void AppendInteger(AnsiString& out, char type, int precision, int64_t value) {
  const bool negative = type == 'd' && value < 0;
  const auto bits = static_cast<uint64_t>(value);
  // Unsigned negation wraps, so even INT64_MIN yields its magnitude, 2^63, without signed
  // overflow.
  const uint64_t magnitude = negative ? 0 - bits : bits;
  std::array<char, 20> digits{};  // 2^64 - 1 has 20 decimal digits
  char* const first = digits.data();
  char* const last = std::to_chars(first, first + digits.size(), magnitude, type == 'x' ? 16 : 10).ptr;
  if (type == 'x') {
    std::transform(first, last, first, [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
  }
  if (negative) out += '-';
  // Precision counts digits without the sign: -5 at precision 3 gives -005.
  out.append(std::max(precision - static_cast<int>(last - first), 0), '0');
  out.append(first, last);
}

}  // namespace platform::detail
