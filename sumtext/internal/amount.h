// sumtext/internal/amount.h — an exact amount in whole and minor units, rounded from its
// decimal digits half away from zero, and read from plain decimal text. Internal; the
// Windows-1251 API reads and rounds its amounts here too.
//
//   detail::Rounded(2, "675", 2, false);     // {2, 68}
//   detail::Rounded(0, "5", 2, true);        // {0, -50}
//   detail::Rounded(INT64_MAX, "999", 2, false);   // nullopt: the whole units overflow
//   detail::Amount a;
//   detail::ReadPlainAmount("-1 234,565", " ", 2, a);   // AmountFault::none, a {-1234, -57}
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sumtext::detail {

// Whole and minor units, both with the amount's sign: -1.50 is {-1, -50}, -0.50 is {0, -50}.
struct Amount {
  int64_t units = 0;
  int64_t minor = 0;
  friend bool operator==(const Amount&, const Amount&) = default;
};

constexpr int64_t PowerOfTen(int digits) noexcept {
  int64_t p = 1;
  while (digits-- > 0) p *= 10;
  return p;
}

// The amount of whole units (at most INT64_MAX) and the decimal digits after the point, in a
// currency whose minor unit has minorDigits digits (at most 18): the first digit dropped
// decides the rounding. nullopt when rounding up carries past INT64_MAX.
constexpr std::optional<Amount> Rounded(uint64_t whole, std::string_view fraction, int minorDigits,
                                        bool negative) noexcept {
  Amount a{static_cast<int64_t>(whole), 0};
  const auto kept = static_cast<std::size_t>(minorDigits);
  for (std::size_t i = 0; i < kept; ++i) a.minor = a.minor * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
  if (fraction.size() > kept && fraction[kept] >= '5' && ++a.minor == PowerOfTen(minorDigits)) {
    if (a.units == INT64_MAX) return std::nullopt;
    a.minor = 0;
    ++a.units;
  }
  if (negative) a = {-a.units, -a.minor};
  return a;
}

// Why an amount's text is not an amount.
enum class AmountFault : uint8_t { none, not_an_amount, out_of_range };

// The amount of whole digits (any number of them, leading zeros too) and the decimal digits
// after the point, rounded as Rounded rounds; out_of_range for more whole units than int64_t
// holds, after rounding.
AmountFault RoundDigits(bool negative, std::string_view whole, std::string_view fraction, int minorDigits,
                        Amount& amount) noexcept;

// Plain decimal text: an optional sign, the whole units as plain digits or in groups of three
// after a first group of one to three, parted by one byte of groupSeparators each, and an
// optional decimal point or comma with any number of digits; either side of it may be empty,
// not both. Rounded to minorDigits as RoundDigits rounds.
AmountFault ReadPlainAmount(std::string_view text, std::string_view groupSeparators, int minorDigits, Amount& amount);

}  // namespace sumtext::detail
