// The default mode: whole numbers in words, with a unit noun that agrees, or laid into a mask.
#include <cstdint>
#include <memory>
#include <string>

#include "cli/grammar_options.h"
#include "cli/mask_check.h"
#include "cli/mode.h"
#include "cli/whole_number.h"
#include "numerals/words.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "sumtext/sumtext.h"

namespace sumtext::cli {
namespace {

class CardinalConverter : public Converter {
 public:
  explicit CardinalConverter(const Settings& settings)
      : pad_(CaseOption(settings)),
        sex_(GenderOption(settings)),
        unit_(UnitOption(settings, {kGenderOption, kNounOption, kAnimateOption})),
        nounTexts_(NounOption(settings, pad_)),
        noun_(FormsOf(nounTexts_)),
        animate_(AnimateOption(settings)),
        mask_(MaskOption(settings)),
        unitName_(unit_ != nullptr ? platform::AnsiToUtf8(unit_->Name()) : std::string()) {
    CheckMask(settings, mask_);
    utf8Options_.grammatical_case = static_cast<sumtext::Case>(pad_);
    if (unit_ != nullptr) {
      utf8Options_.unit = unitName_;
    } else {
      utf8Options_.gender = static_cast<sumtext::Gender>(sex_);
      utf8Options_.animate = animate_;
    }
  }
  CardinalConverter(const CardinalConverter&) = delete;
  CardinalConverter& operator=(const CardinalConverter&) = delete;

  // Words into UTF-8, alone or with a unit, are written by the UTF-8 writer itself; with
  // noun forms of the user's or a mask, and for the error of a negative number, the
  // Windows-1251 text is converted.
  void ConvertTo(std::string_view number, Encoding encoding, std::string& out) const override {
    if (IsUtf8(encoding) && noun_.wordFor1.empty() && noun_.wordFor234.empty() && noun_.wordFor05_9.empty() &&
        noun_.wordFor0.empty() && mask_.empty()) {
      const int64_t value = ReadWholeNumber(number);
      if (value >= 0) return sumtext::cardinal_to(out, value, utf8Options_);
    }
    Converter::ConvertTo(number, encoding, out);
  }

  platform::AnsiString Convert(std::string_view number) const override {
    const int64_t value = ReadWholeNumber(number);
    if (!mask_.empty()) CheckMaskHolds(mask_, value);
    try {
      if (unit_ != nullptr) return svNumerals::TCustomWord::Num2Word(value, pad_, *unit_, mask_);
      return svNumerals::TCustomWord::Num2Word(value, pad_, sex_, noun_, animate_, mask_);
    } catch (const platform::EInvalidOp& e) {
      // The library's words stop at zero; say so, as the bare error does not.
      throw platform::EConvertError(e.Message() + ": a negative number has no words, only digits with --mask");
    }
  }

 private:
  svNumerals::enumPad pad_;
  svNumerals::enumSex sex_;
  const svNumerals::TNoun* unit_;
  NounTexts nounTexts_;
  svNumerals::TNounForms noun_;  // views nounTexts_
  bool animate_;
  platform::AnsiString mask_;
  std::string unitName_;                  // UTF-8
  sumtext::CardinalOptions utf8Options_;  // the same case, gender, animacy and unit
};

constexpr OptionDef kOptions[] = {kCaseOption, kGenderOption, kUnitOption, kNounOption, kAnimateOption, kNoAnimateOption, kMaskOption};

std::unique_ptr<Converter> Make(const Settings& settings) {
  return std::make_unique<CardinalConverter>(settings);
}

}  // namespace

const Mode& CardinalMode() {
  static constexpr Mode kMode{"whole numbers in words", "NUMBER", kOptions, &Make};
  return kMode;
}

}  // namespace sumtext::cli
