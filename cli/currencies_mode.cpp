// The currencies mode: the codes that --currency takes, with their units.
#include <memory>
#include <string>

#include "cli/mode.h"
#include "money/currency.h"
#include "platform/errors.h"

namespace sumtext {
namespace {

// "USD  доллар США, цент", in Windows-1251.
platform::AnsiString Line(svNumerals::enumCurrency currency) {
  const svNumerals::CurrencyFacts& facts = svNumerals::CurrencyOf(currency);
  platform::AnsiString line(facts.code);
  line += "  ";
  line += facts.unit;
  if (facts.minorDigits > 0) {
    line += ", ";
    line += facts.minorUnit;
  }
  return line;
}

class CurrencyConverter : public Converter {
 public:
  platform::AnsiString Convert(std::string_view code) const override {
    if (const auto currency = svNumerals::FindCurrency(code)) return Line(*currency);
    throw platform::EConvertError("'" + std::string(code) + "' is not a known currency");
  }
};

std::unique_ptr<Converter> Make(const Settings&) { return std::make_unique<CurrencyConverter>(); }

std::string List() {
  std::string out;
  for (const auto currency : svNumerals::Currencies()) {
    out += platform::AnsiToUtf8(Line(currency));
    out += '\n';
  }
  return out;
}

}  // namespace

const Mode& CurrenciesMode() {
  static constexpr Mode kMode{"the currencies of the money mode, or of the codes given", "CODE", {}, &Make, &List};
  return kMode;
}

}  // namespace sumtext
