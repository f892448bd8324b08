// The default mode: whole numbers in words, with a unit noun that agrees, or laid into a mask.
#include <memory>
#include <string>

#include "cli/conversion.h"
#include "cli/mode.h"
#include "cli/option_table.h"
#include "cli/whole_number.h"

namespace sumtext::cli {
namespace {

class CardinalConverter : public Converter {
 public:
  explicit CardinalConverter(const Settings& settings)
      : options_(settings, [](const sumtext::CardinalOptions& o) { sumtext::cardinal(1, o); }) {}

  void ConvertTo(std::string_view number, std::string& out) const override {
    sumtext::cardinal_to(out, ReadWholeNumber(number), options_.Get());
  }

 private:
  Filled<sumtext::CardinalOptions> options_;
};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<CardinalConverter>(settings); }

}  // namespace

const Mode& CardinalMode() {
  static const Mode kMode{"whole numbers in words", "NUMBER", ConversionOptions(sumtext::Conversion::cardinal), &Make};
  return kMode;
}

}  // namespace sumtext::cli
