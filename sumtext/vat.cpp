// The VAT included in an amount: the rate read from text, and the tax computed exactly.
#include "sumtext/internal/vat.h"

#include "sumtext/internal/convert.h"
#include "sumtext/internal/names.h"
#include "sumtext/internal/number_text.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {
namespace {

// Wide enough for an amount's minor units times a rate in hundredths: below 2^63 × 100 × 10^4.
__extension__ using Wide = unsigned __int128;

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
  const Wide minor = Wide{amount.whole} * scale + amount.minor;
  const Wide divisor = Wide{kWholeRate} + hundredths;
  // Twice the quotient plus one, halved: the nearest whole, a half going up, away from zero.
  const Wide vat = (2 * minor * hundredths + divisor) / (2 * divisor);
  return {static_cast<uint64_t>(vat / scale), static_cast<uint64_t>(vat % scale)};
}

}  // namespace sumtext::detail
