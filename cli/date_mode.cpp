// The date mode: dates and years in words.
#include <memory>
#include <string>

#include "cli/conversion.h"
#include "cli/mode.h"
#include "cli/option_table.h"

namespace sumtext::cli {
namespace {

class DateConverter : public Converter {
 public:
  // The lambda converts "2000" and drops the text, so all that can come out of it is an exception
  // over the options.
  explicit DateConverter(const Settings& settings)
      : options_(settings, [](const sumtext::DateOptions& o) { sumtext::date("2000", o); }) {}

  void ConvertTo(std::string_view date, std::string& out) const override { out += sumtext::date(date, options_.Get()); }

 private:
  Filled<sumtext::DateOptions> options_;
};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<DateConverter>(settings); }

}  // namespace

const Mode& DateMode() {
  // Built on the first call, when ConversionOptions runs, and kept until the program ends, so the
  // returned reference stays valid.
  static const Mode kMode{"dates such as 2026-12-21, and years", "DATE", ConversionOptions(sumtext::Conversion::date),
                          &Make};
  return kMode;
}

}  // namespace sumtext::cli
