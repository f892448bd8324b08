// The money mode: amounts as roubles and kopecks in words.
#include <charconv>
#include <memory>

#include "cli/grammar_options.h"
#include "cli/mode.h"
#include "money/money.h"
#include "platform/errors.h"

namespace sumtext::cli {
namespace {

constexpr OptionDef kKopecksOption{"kopecks", 0, "HOW", "the kopecks as digits (default) or words"};

// An amount with a decimal point or a decimal comma: [+-]digits[(.|,)digits].
long double ReadAmount(std::string_view text) {
  std::string normal(text);
  bool digits = false;
  bool separator = false;
  for (std::size_t i = 0; i < normal.size(); ++i) {
    char& c = normal[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if ((c == '.' || c == ',') && !separator) {
      separator = true;
      c = '.';
    } else if (!((c == '-' || c == '+') && i == 0)) {
      digits = false;
      break;
    }
  }
  long double value = 0;
  const char* first = normal.data() + (normal.starts_with('+') ? 1 : 0);
  const char* last = normal.data() + normal.size();
  const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
  if (!digits || ec != std::errc() || end != last) {
    throw platform::EConvertError("'" + std::string(text) + "' is not a valid amount");
  }
  return value;
}

bool KopecksAsDigits(const Settings& settings) {
  const AnsiString* value = settings.Find(kKopecksOption.longName);
  if (value == nullptr || *value == "digits") return true;
  if (*value == "words") return false;
  settings.Reject(kKopecksOption.longName, "is not digits or words");
}

class MoneyConverter : public Converter {
 public:
  explicit MoneyConverter(const Settings& settings)
      : pad_(CaseOption(settings)), digits_(KopecksAsDigits(settings)) {}

  platform::AnsiString Convert(std::string_view number) const override {
    const long double amount = ReadAmount(number);
    try {
      return svNumerals::TRurWord::Rur2Word(amount, pad_, digits_);
    } catch (const platform::EInvalidOp& e) {
      throw platform::EConvertError(e.Message() + ": an amount of -1 or less has no words");
    }
  }

 private:
  svNumerals::enumPad pad_;
  bool digits_;
};

constexpr OptionDef kOptions[] = {kCaseOption, kKopecksOption};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<MoneyConverter>(settings); }

}  // namespace

const Mode& MoneyMode() {
  static constexpr Mode kMode{"money amounts as roubles and kopecks", "AMOUNT", kOptions, &Make};
  return kMode;
}

}  // namespace sumtext::cli
