// The money mode: exact amounts in words, in any currency and document format.
#include <memory>
#include <string>

#include "cli/grammar_options.h"
#include "cli/mode.h"
#include "cli/names.h"
#include "money/money.h"
#include "platform/errors.h"
#include "sumtext/sumtext.h"

namespace sumtext::cli {
namespace {

using svNumerals::MoneyOptions;

constexpr OptionDef kCurrencyOption{
    "currency", 0, "CODE",
    "the currency (default RUB): a code, or the name of\n"
    "its unit (доллар США); see 'sumtext currencies'"};
constexpr HelpText kFormatHelp = MembersHelp(sumtext::names::kMoneyFormats);
constexpr OptionDef kFormatOption{"format", 0, "FORMAT", kFormatHelp.view()};
constexpr OptionDef kKopecksOption{"kopecks", 0, "HOW", "digits (--format accounting) or words (--format words)"};
constexpr OptionDef kSeparatorOption{"separator", 0, "SEP",
                                     "between groups of digits in the contract format\n(default a no-break space)"};
constexpr OptionDef kCapitalOption{"capital", 0, "", "a capital first letter (the default)", {}, "true"};
constexpr OptionDef kNoCapitalOption{"no-capital", 0, "", "no capital first letter", "capital", "false"};
constexpr OptionDef kLowerOption{"lower", 0, "", "the same as --no-capital", "capital", "false"};
constexpr OptionDef kNoPeriodOption{"no-period", 0, "", "no closing full stop", "period", "false"};
constexpr OptionDef kPeriodOption{"period", 0, "", "a closing full stop after the contract format too", {}, "true"};
constexpr HelpText kZeroHelp = MembersHelp(sumtext::names::kKeepOmit);
constexpr OptionDef kZeroOption{"zero-minor", 0, "HOW", kZeroHelp.view()};
constexpr OptionDef kZeroKopecksOption{"zero-kopecks", 0, "HOW", "the same as --zero-minor", "zero-minor"};
constexpr HelpText kNegativeHelp = MembersHelp(sumtext::names::kNegatives);
constexpr OptionDef kNegativeOption{"negative", 0, "HOW", kNegativeHelp.view()};

// The formats and the ways with amounts below zero of the UTF-8 interface stand in the
// order of the library's.
static_assert(static_cast<int>(sumtext::MoneyFormat::contract) == svNumerals::mfContract &&
              static_cast<int>(sumtext::MoneyFormat::words) == svNumerals::mfWords);
static_assert(static_cast<int>(sumtext::Negative::minus) == svNumerals::ngMinus);

svNumerals::enumCurrency CurrencyOption(const Settings& settings) {
  const std::string_view code = NameOption(settings, kCurrencyOption.longName, &sumtext::parse_currency,
                                           std::string_view("RUB"), sumtext::NameKind::currency);
  return svNumerals::FindCurrency(code).value();
}

svNumerals::enumMoneyFormat FormatOption(const Settings& settings) {
  const AnsiString* format = settings.Find(kFormatOption.longName);
  const AnsiString* kopecks = settings.Find(kKopecksOption.longName);
  if (format != nullptr && kopecks != nullptr) {
    throw UsageError("--kopecks and --format both choose the format; give only one of them");
  }
  if (kopecks != nullptr) {
    if (SameName(*kopecks, "digits")) return svNumerals::mfAccounting;
    if (SameName(*kopecks, "words")) return svNumerals::mfWords;
    settings.Reject(kKopecksOption.longName, "is not digits or words");
  }
  return static_cast<svNumerals::enumMoneyFormat>(
      NameOption(settings, kFormatOption.longName, &sumtext::parse_money_format, sumtext::MoneyFormat::accounting,
                 sumtext::NameKind::money_format));
}

class MoneyConverter : public Converter {
 public:
  explicit MoneyConverter(const Settings& settings) : pad_(CaseOption(settings)) {
    if (const AnsiString* separator = settings.Find(kSeparatorOption.longName)) separator_ = *separator;
    options_.currency = CurrencyOption(settings);
    options_.format = FormatOption(settings);
    options_.separator = separator_;
    options_.capital =
        NameOption(settings, kCapitalOption.longName, &sumtext::parse_boolean, true, sumtext::NameKind::boolean);
    if (settings.Has(kPeriodOption.longName)) {
      options_.period = NameOption(settings, kPeriodOption.longName, &sumtext::parse_boolean, true,
                                   sumtext::NameKind::boolean);
    }
    options_.zeroMinor = NameOption(settings, kZeroOption.longName, &sumtext::parse_keep_omit, true,
                                    sumtext::NameKind::keep_omit);
    options_.negative = static_cast<svNumerals::enumNegative>(
        NameOption(settings, kNegativeOption.longName, &sumtext::parse_negative, sumtext::Negative::refuse,
                   sumtext::NameKind::negative));
  }

  platform::AnsiString Convert(std::string_view number) const override {
    try {
      return svNumerals::TRurWord::Money2Word(number, pad_, options_);
    } catch (const platform::EInvalidOp&) {
      throw platform::EConvertError("'" + std::string(number) +
                                    "' is below zero; --negative minus writes it with a minus");
    }
  }

 private:
  svNumerals::enumPad pad_;
  AnsiString separator_ = "\xA0";
  MoneyOptions options_;
};

constexpr OptionDef kOptions[] = {kCaseOption,      kCurrencyOption, kFormatOption, kKopecksOption, kSeparatorOption,
                                  kCapitalOption, kNoCapitalOption, kLowerOption, kNoPeriodOption, kPeriodOption, kZeroOption,   kZeroKopecksOption,
                                  kNegativeOption};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<MoneyConverter>(settings); }

}  // namespace

const Mode& MoneyMode() {
  static constexpr Mode kMode{"amounts of money, in roubles or another currency", "AMOUNT", kOptions, &Make};
  return kMode;
}

}  // namespace sumtext::cli
