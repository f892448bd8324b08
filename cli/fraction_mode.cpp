// The fraction mode: decimal fractions in words, as they are written, with a unit noun.
#include <memory>
#include <string>

#include "cli/conversion.h"
#include "cli/mode.h"
#include "cli/option_table.h"

namespace sumtext::cli {
namespace {

class FractionConverter : public Converter {
 public:
  explicit FractionConverter(const Settings& settings)
      : options_(settings, [](const sumtext::FractionOptions& o) { sumtext::fraction("0", o); }) {}

  void ConvertTo(std::string_view value, std::string& out) const override {
    out += sumtext::fraction(value, options_.Get());
  }

 private:
  Filled<sumtext::FractionOptions> options_;
};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<FractionConverter>(settings); }

}  // namespace

const Mode& FractionMode() {
  static const Mode kMode{"decimal fractions such as 12,5 or 0.125", "VALUE",
                          ConversionOptions(sumtext::Conversion::fraction), &Make};
  return kMode;
}

}  // namespace sumtext::cli
