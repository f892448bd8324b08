// The date mode: dates and years in words.
#include <memory>

#include "cli/grammar_options.h"
#include "cli/mode.h"
#include "ordinals/date.h"

namespace sumtext::cli {
namespace {

class DateConverter : public Converter {
 public:
  explicit DateConverter(const Settings& settings) : pad_(CaseOption(settings)) {}

  platform::AnsiString Convert(std::string_view date) const override { return svNumerals::Date2Word(date, pad_); }

 private:
  svNumerals::enumPad pad_;
};

constexpr OptionDef kOptions[] = {kCaseOption};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<DateConverter>(settings); }

}  // namespace

const Mode& DateMode() {
  static constexpr Mode kMode{"dates such as 2026-12-21, and years", "DATE", kOptions, &Make};
  return kMode;
}

}  // namespace sumtext::cli
