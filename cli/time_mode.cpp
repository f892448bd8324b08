// The time mode: the time of day in words.
#include <memory>
#include <string>

#include "cli/conversion.h"
#include "cli/mode.h"
#include "cli/option_table.h"

namespace sumtext::cli {
namespace {

// The text of the time goes to the core unread, so what counts as a time is decided there.
class TimeConverter : public Converter {
 public:
  // The lambda checks nothing.
  explicit TimeConverter(const Settings& settings) : options_(settings, [](const sumtext::TimeOptions&) {}) {}

  // The core returns the whole text before it is appended, so an exception from it leaves out
  // unchanged.
  void ConvertTo(std::string_view time, std::string& out) const override { out += sumtext::time(time, options_.Get()); }

 private:
  Filled<sumtext::TimeOptions> options_;
};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<TimeConverter>(settings); }

}  // namespace

// Built on the first call and shared by later ones.
const Mode& TimeMode() {
  static const Mode kMode{"the time of day, such as 17:30 or 17:30:15", "TIME",
                          ConversionOptions(sumtext::Conversion::time), &Make};
  return kMode;
}

}  // namespace sumtext::cli
