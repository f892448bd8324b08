// The currencies mode: the codes that --currency takes, with their units.
#include <string>

#include "cli/mode.h"
#include "sumtext/internal/currency_table.h"

namespace sumtext::cli {
namespace {

// "USD  доллар США, цент", one line a currency.
std::string List() {
  std::string out;
  for (const sumtext::detail::CurrencyRow& currency : sumtext::detail::kCurrencyTable) {
    out.append(currency.code).append("  ").append(currency.whole);
    if (currency.minorDigits > 0) out.append(", ").append(currency.minor);
    out += '\n';
  }
  return out;
}

}  // namespace

const Mode& CurrenciesMode() {
  static constexpr Mode kMode{.summary = "the currencies that money --currency takes, with their units",
                              .operand = {},
                              .options = {},
                              .list = &List};
  return kMode;
}

}  // namespace sumtext::cli
