// The currencies mode: the codes that --currency takes, with their units.
#include "cli/mode.h"
#include "money/currency.h"
#include "platform/text.h"

namespace sumtext::cli {
namespace {

// "USD  доллар США, цент", one line a currency.
std::string List() {
  platform::AnsiString out;
  for (const auto currency : svNumerals::Currencies()) {
    const svNumerals::CurrencyFacts& facts = svNumerals::CurrencyOf(currency);
    out += facts.code;
    out += "  ";
    out += facts.unit;
    if (facts.minorDigits > 0) {
      out += ", ";
      out += facts.minorUnit;
    }
    out += '\n';
  }
  return platform::AnsiToUtf8(out);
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
