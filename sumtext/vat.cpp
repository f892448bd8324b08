// The VAT included in an amount: the rate read from text, and the tax computed exactly.
#include "sumtext/internal/vat.h"

#include <array>
#include <cstdint>

#include "sumtext/internal/names.h"
#include "sumtext/internal/number_text.h"
#include "sumtext/internal/refusal.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {
namespace {

// A number of up to 128 bits as four 32-bit digits, lowest first: an amount's minor units
// times a rate in hundredths reaches 2^63 × 10^3 × 2 × 10^4, past 64 bits, and not every
// processor has a 128-bit integer.
using Digits = std::array<uint64_t, 4>;  // each below 2^32

Digits Widened(uint64_t value) noexcept { return {value & 0xFFFFFFFF, value >> 32, 0, 0}; }

// digits × factor + addend, for a factor and an addend below 2^32.
Digits MultiplyAdd(Digits digits, uint64_t factor, uint64_t addend) noexcept {
  uint64_t carry = addend;
  for (uint64_t& digit : digits) {
    const uint64_t product = digit * factor + carry;
    digit = product & 0xFFFFFFFF;
    carry = product >> 32;
  }
  return digits;
}

// digits / divisor, the remainder left in remainder, for a divisor below 2^32.
Digits Divide(Digits digits, uint64_t divisor, uint64_t& remainder) noexcept {
  remainder = 0;
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    const uint64_t current = (remainder << 32) | *digit;
    *digit = current / divisor;
    remainder = current % divisor;
  }
  return digits;
}

constexpr uint32_t kWholeRate = 10000;  // 100 % in hundredths

[[noreturn]] void RefuseRate(std::string_view text) {
  throw Error(ErrorKind::invalid_argument,
              Quoted(text, "is not a VAT rate: a percentage 0 .. 100 with up to two decimals, or none"));
}

uint64_t PowerOfTen(int digits) noexcept {
  uint64_t p = 1;
  while (digits-- > 0) p *= 10;
  return p;
}

}  // namespace

VatRate ReadVatRate(std::string_view text) {
  if (SameName(text, "none")) return {.none = true, .hundredths = 0, .written = {}};
  NumberText n;
  if (ReadNumberText(text, n, true) != NumberFault::none || n.sign || !n.whole_written || n.whole_too_large ||
      (n.point && n.fraction.empty()) || n.fraction.size() > 2 || (!n.mark.empty() && n.mark != "%")) {
    RefuseRate(text);
  }
  uint64_t hundredths = n.whole > kWholeRate ? kWholeRate + 1 : n.whole * 100;
  if (!n.fraction.empty()) hundredths += static_cast<uint64_t>(n.fraction[0] - '0') * 10;
  if (n.fraction.size() == 2) hundredths += static_cast<uint64_t>(n.fraction[1] - '0');
  if (hundredths > kWholeRate) RefuseRate(text);
  std::string written = std::to_string(n.whole);
  if (n.point) written.append(1, n.decimal_mark).append(n.fraction);
  return {.none = false, .hundredths = static_cast<uint32_t>(hundredths), .written = std::move(written)};
}

Units VatIncluded(Units amount, int minorDigits, uint32_t hundredths) noexcept {
  const uint64_t scale = PowerOfTen(minorDigits);
  const Digits minor = MultiplyAdd(Widened(amount.whole), scale, amount.minor);
  const uint64_t divisor = uint64_t{kWholeRate} + hundredths;
  // Twice the quotient plus one, halved: the nearest whole, a half going up, away from zero.
  uint64_t remainder = 0;
  const Digits vat = Divide(MultiplyAdd(minor, 2 * uint64_t{hundredths}, divisor), 2 * divisor, remainder);
  const Digits whole = Divide(vat, scale, remainder);
  return {whole[0] | (whole[1] << 32), remainder};
}

}  // namespace sumtext::detail
