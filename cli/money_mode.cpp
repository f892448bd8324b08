// The money mode: exact amounts in words, in any currency and document format.
#include <memory>
#include <string>

#include "cli/conversion.h"
#include "cli/mode.h"
#include "cli/option_table.h"

namespace sumtext::cli {
namespace {

class MoneyConverter : public Converter {
 public:
  // The lambda is a trial conversion of "0": its text is discarded, and only an exception from
  // money matters.
  explicit MoneyConverter(const Settings& settings)
      : options_(settings, [](const sumtext::MoneyOptions& o) { sumtext::money("0", o); }) {}

  void ConvertTo(std::string_view number, std::string& out) const override {
    // money finishes before += touches out, so if it raises, out stays as it was.
    out += sumtext::money(number, options_.Get());
  }

 private:
  Filled<sumtext::MoneyOptions> options_;
};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<MoneyConverter>(settings); }

}  // namespace

const Mode& MoneyMode() {
  // Built on the first call; the options span stays valid because ConversionOptions returns a view
  // into static tables.
  static const Mode kMode{"amounts of money, in roubles or another currency", "AMOUNT",
                          ConversionOptions(sumtext::Conversion::money), &Make};
  return kMode;
}

}  // namespace sumtext::cli
