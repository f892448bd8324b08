// The ordinal mode: whole numbers as ordinals, alone or agreeing with a noun.
#include <memory>
#include <string>

#include "cli/conversion.h"
#include "cli/mode.h"
#include "cli/option_table.h"
#include "cli/whole_number.h"

namespace sumtext::cli {
namespace {

// Number text goes through ReadWholeNumber, which tries its own fast path and then the core's
// reader, before the core writes the words.
class OrdinalConverter : public Converter {
 public:
  // The lambda converts 1 and drops the words, so an exception from the core is the one thing it
  // can report about the options.
  explicit OrdinalConverter(const Settings& settings)
      : options_(settings, [](const sumtext::OrdinalOptions& o) { sumtext::ordinal(1, o); }) {}

  void ConvertTo(std::string_view number, std::string& out) const override {
    sumtext::ordinal_to(out, ReadWholeNumber(number), options_.Get());
  }

 private:
  Filled<sumtext::OrdinalOptions> options_;
};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<OrdinalConverter>(settings); }

}  // namespace

// The static is built on the first call, and later calls return the same object.
const Mode& OrdinalMode() {
  static const Mode kMode{"ordinal numbers", "NUMBER", ConversionOptions(sumtext::Conversion::ordinal), &Make};
  return kMode;
}

}  // namespace sumtext::cli
