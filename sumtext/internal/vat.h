// sumtext/internal/vat.h — the VAT included in an amount, exact on its minor units. Internal.
//
//   detail::VatRate rate = detail::ReadVatRate("20");     // 2000 hundredths, written "20"
//   detail::VatIncluded({1200, 0}, 2, rate.hundredths);   // {200, 0}
//   detail::VatIncluded({1234, 56}, 2, 2000);             // {205, 76}: 205.76 rounded half away from zero
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sumtext::detail {

// An amount's magnitude in whole and minor units.
struct Units {
  uint64_t whole = 0;
  uint64_t minor = 0;
};

struct VatRate {
  bool none = false;        // "none": no VAT, «без НДС»
  uint32_t hundredths = 0;  // the rate in hundredths of a percent, 0 .. 10000
  std::string written;      // the rate as given, without blanks or a '%': "20", "12,5"
};

// The rate of text: "none", or 0 .. 100 with up to two decimals, a '%' after it allowed.
// Error (invalid_argument) quoting it otherwise.
VatRate ReadVatRate(std::string_view text);

// amount × rate / (100 % + rate), rounded half away from zero to the minor unit, of an amount
// with minorDigits 0 .. 2 digits of minor units.
Units VatIncluded(Units amount, int minorDigits, uint32_t hundredths) noexcept;

}  // namespace sumtext::detail
