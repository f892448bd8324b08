// Money amounts in words, in UTF-8.
#include <charconv>
#include <string>

#include "money/money.h"
#include "sumtext/amount.h"
#include "sumtext/detail.h"

namespace sumtext {
namespace {

// The amount as the nearest long double, and whether the Windows-1251 writer reads back the
// very same roubles and kopecks from it; beyond about seventeen digits it cannot.
bool ToExactValue(const detail::Amount& amount, long double& value) {
  const std::string text = std::to_string(amount.units) + "." + (amount.hundredths < 10 ? "0" : "") +
                           std::to_string(amount.hundredths);
  std::from_chars(text.data(), text.data() + text.size(), value);
  int64_t rur = 0;
  int64_t kop = 0;
  svNumerals::TRurWord::FormatMoney(value, rur, kop);
  return static_cast<uint64_t>(rur) == amount.units && static_cast<unsigned>(kop) == amount.hundredths;
}

}  // namespace

std::string money(std::string_view amount, const MoneyOptions& options) {
  const auto pad = detail::Pad(options.grammatical_case);
  const detail::Amount exact = detail::ReadAmount(amount);
  if (exact.negative && (exact.units != 0 || exact.hundredths != 0)) {
    throw Error(ErrorKind::out_of_range, "'" + std::string(amount) + "' is negative: an amount below zero has no words");
  }
  long double value = 0;
  if (!ToExactValue(exact, value)) {
    throw Error(ErrorKind::out_of_range, "'" + std::string(amount) + "' has too many digits to be written exactly");
  }
  return platform::AnsiToUtf8(detail::Guarded(
      [&] { return svNumerals::TRurWord::Rur2Word(value, pad, detail::KopecksAsDigits(options.format)); },
      "an amount below zero has no words"));
}

}  // namespace sumtext
