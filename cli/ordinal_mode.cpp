// The ordinal mode: whole numbers as ordinals, alone or agreeing with a noun.
#include <cstdint>
#include <memory>
#include <string>

#include "cli/grammar_options.h"
#include "cli/mode.h"
#include "cli/whole_number.h"
#include "ordinals/ordinals.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "sumtext/sumtext.h"

namespace sumtext::cli {
namespace {

class OrdinalConverter : public Converter {
 public:
  explicit OrdinalConverter(const Settings& settings)
      : pad_(CaseOption(settings)),
        sex_(GenderOption(settings)),
        life_(AnimateOption(settings)),
        unit_(UnitOption(settings, {kGenderOption, kAnimateOption})),
        unitName_(unit_ != nullptr ? platform::AnsiToUtf8(unit_->Name()) : std::string()) {}

  // Into UTF-8 the ordinal is written by the UTF-8 writer itself; a negative number goes the
  // Windows-1251 way for its error.
  void ConvertTo(std::string_view number, Encoding encoding, std::string& out) const override {
    if (IsUtf8(encoding)) {
      const int64_t value = ReadWholeNumber(number);
      if (value >= 0) {
        sumtext::OrdinalOptions options{.grammatical_case = static_cast<sumtext::Case>(pad_), .unit = unitName_};
        if (unit_ == nullptr) {
          options.gender = static_cast<sumtext::Gender>(sex_);
          options.animate = life_;
        }
        out += sumtext::ordinal(value, options);
        return;
      }
    }
    Converter::ConvertTo(number, encoding, out);
  }

  platform::AnsiString Convert(std::string_view number) const override {
    const int64_t value = ReadWholeNumber(number);
    try {
      if (unit_ != nullptr) return svNumerals::TOrdWord::Num2Ord(value, pad_, *unit_);
      return svNumerals::TOrdWord::Num2Ord(value, pad_, sex_, life_);
    } catch (const platform::EInvalidOp& e) {
      throw platform::EConvertError(e.Message() + ": a negative number has no ordinal");
    }
  }

 private:
  svNumerals::enumPad pad_;
  svNumerals::enumSex sex_;
  bool life_;
  const svNumerals::TNoun* unit_;
  std::string unitName_;  // UTF-8
};

constexpr OptionDef kOptions[] = {kCaseOption, kGenderOption, kAnimateOption, kNoAnimateOption, kUnitOption};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<OrdinalConverter>(settings); }

}  // namespace

const Mode& OrdinalMode() {
  static constexpr Mode kMode{"ordinal numbers", "NUMBER", kOptions, &Make};
  return kMode;
}

}  // namespace sumtext::cli
