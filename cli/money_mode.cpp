// The money mode: exact amounts in words, in any currency and document format.
#include <memory>
#include <string>

#include "cli/grammar_options.h"
#include "cli/mode.h"
#include "cli/names.h"
#include "money/money.h"
#include "platform/errors.h"

namespace sumtext::cli {
namespace {

using svNumerals::MoneyOptions;

constexpr OptionDef kCurrencyOption{"currency", 0, "CODE", "the currency (default RUB); see 'sumtext currencies'"};
constexpr OptionDef kFormatOption{
    "format", 0, "FORMAT",
    "accounting (default): minor units in digits;\n"
    "words: both in words; contract: the digits,\n"
    "then the words in brackets: 1 234 (одна тысяча\n"
    "двести тридцать четыре) рубля 56 копеек"};
constexpr OptionDef kKopecksOption{"kopecks", 0, "HOW", "digits (--format accounting) or words (--format words)"};
constexpr OptionDef kSeparatorOption{"separator", 0, "SEP",
                                     "between groups of digits in the contract format\n(default a no-break space)"};
constexpr OptionDef kLowerOption{"lower", 0, "", "no capital first letter"};
constexpr OptionDef kNoPeriodOption{"no-period", 0, "", "no closing full stop"};
constexpr OptionDef kPeriodOption{"period", 0, "", "a closing full stop after the contract format too"};
constexpr OptionDef kZeroOption{"zero-kopecks", 0, "HOW", "keep (default: 00 копеек) or omit"};
constexpr OptionDef kNegativeOption{"negative", 0, "HOW",
                                    "refuse (default) or minus: amounts below zero\nwith «минус»"};

svNumerals::enumCurrency CurrencyOption(const Settings& settings) {
  const AnsiString* value = settings.Find(kCurrencyOption.longName);
  if (value == nullptr) return svNumerals::crRUB;
  if (const auto currency = svNumerals::FindCurrency(*value)) return *currency;
  settings.Reject(kCurrencyOption.longName, "is not a known currency; see 'sumtext currencies'");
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
  if (format == nullptr || SameName(*format, "accounting")) return svNumerals::mfAccounting;
  if (SameName(*format, "words")) return svNumerals::mfWords;
  if (SameName(*format, "contract")) return svNumerals::mfContract;
  settings.Reject(kFormatOption.longName, "is not accounting, words or contract");
}

// One of two words for a switch; true for the first, and when the option is not given.
bool Choice(const Settings& settings, const OptionDef& option, std::string_view first, std::string_view second) {
  const AnsiString* value = settings.Find(option.longName);
  if (value == nullptr || SameName(*value, first)) return true;
  if (SameName(*value, second)) return false;
  settings.Reject(option.longName, "is not " + std::string(first) + " or " + std::string(second));
}

class MoneyConverter : public Converter {
 public:
  explicit MoneyConverter(const Settings& settings) : pad_(CaseOption(settings)) {
    if (const AnsiString* separator = settings.Find(kSeparatorOption.longName)) separator_ = *separator;
    options_.currency = CurrencyOption(settings);
    options_.format = FormatOption(settings);
    options_.separator = separator_;
    options_.capital = !settings.Has(kLowerOption.longName);
    if (settings.Has(kNoPeriodOption.longName)) options_.period = false;
    if (settings.Has(kPeriodOption.longName)) options_.period = true;
    options_.zeroMinor = Choice(settings, kZeroOption, "keep", "omit");
    options_.negative = Choice(settings, kNegativeOption, "refuse", "minus") ? svNumerals::ngRefuse
                                                                              : svNumerals::ngMinus;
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
                                  kLowerOption,     kNoPeriodOption, kPeriodOption, kZeroOption,   kNegativeOption};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<MoneyConverter>(settings); }

}  // namespace

const Mode& MoneyMode() {
  static constexpr Mode kMode{"amounts of money, in roubles or another currency", "AMOUNT", kOptions, &Make};
  return kMode;
}

}  // namespace sumtext::cli
