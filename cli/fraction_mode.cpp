// The fraction mode: decimal fractions in words, as they are written, with a unit noun.
#include <memory>

#include "cli/grammar_options.h"
#include "cli/mode.h"
#include "numerals/fraction.h"
#include "numerals/nouns.h"

namespace sumtext::cli {
namespace {

class FractionConverter : public Converter {
 public:
  explicit FractionConverter(const Settings& settings) : pad_(CaseOption(settings)), unit_(UnitOption(settings, {})) {}

  platform::AnsiString Convert(std::string_view value) const override {
    return unit_ == nullptr ? svNumerals::Frac2Word(value, pad_) : svNumerals::Frac2Word(value, pad_, *unit_);
  }

 private:
  svNumerals::enumPad pad_;
  const svNumerals::TNoun* unit_;
};

constexpr OptionDef kOptions[] = {kCaseOption, kUnitOption};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<FractionConverter>(settings); }

}  // namespace

const Mode& FractionMode() {
  static constexpr Mode kMode{"decimal fractions such as 12,5 or 0.125", "VALUE", kOptions, &Make};
  return kMode;
}

}  // namespace sumtext::cli
