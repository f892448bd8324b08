// The fraction mode: decimal fractions in words, as they are written.
#include <memory>

#include "cli/grammar_options.h"
#include "cli/mode.h"
#include "numerals/fraction.h"

namespace sumtext {
namespace {

class FractionConverter : public Converter {
 public:
  explicit FractionConverter(const Settings& settings) : pad_(CaseOption(settings)) {}

  platform::AnsiString Convert(std::string_view value) const override { return svNumerals::Frac2Word(value, pad_); }

 private:
  svNumerals::enumPad pad_;
};

constexpr OptionDef kOptions[] = {kCaseOption};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<FractionConverter>(settings); }

}  // namespace

const Mode& FractionMode() {
  static constexpr Mode kMode{"decimal fractions (12,5 or 0.125)", "VALUE", kOptions, &Make};
  return kMode;
}

}  // namespace sumtext
