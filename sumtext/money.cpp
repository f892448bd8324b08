// Money amounts in words, written in UTF-8 straight from the UTF-8 word slots.
#include <string>

#include "money/internal/money_writer.h"
#include "money/money.h"
#include "numerals/internal/writers.h"
#include "sumtext/internal/convert.h"
#include "sumtext/internal/names.h"

namespace sumtext {
namespace {

svNumerals::enumMoneyFormat FormatOf(MoneyFormat format) {
  switch (format) {
    case MoneyFormat::accounting: return svNumerals::mfAccounting;
    case MoneyFormat::words: return svNumerals::mfWords;
    case MoneyFormat::contract: return svNumerals::mfContract;
  }
  throw Error(ErrorKind::invalid_argument, std::to_string(static_cast<unsigned>(format)) + " is not a money format");
}

svNumerals::enumNegative NegativeOf(Negative negative) {
  switch (negative) {
    case Negative::refuse: return svNumerals::ngRefuse;
    case Negative::minus: return svNumerals::ngMinus;
  }
  throw Error(ErrorKind::invalid_argument,
              std::to_string(static_cast<unsigned>(negative)) + " is not a way to write amounts below zero");
}

}  // namespace

std::string money(std::string_view amount, const MoneyOptions& options) {
  const auto pad = detail::Pad(options.grammatical_case);
  svNumerals::MoneyOptions library;
  library.currency = detail::CurrencyNamed(options.currency);
  library.format = FormatOf(options.format);
  library.negative = NegativeOf(options.negative);
  library.capital = options.capital;
  library.period = options.period.value_or(library.format != svNumerals::mfContract);
  library.zeroMinor = options.zero_minor;
  platform::AnsiString separator;
  if (!options.separator.empty()) {
    try {
      separator = platform::Utf8ToAnsi(options.separator);
    } catch (const platform::EConvertError& e) {
      throw Error(ErrorKind::invalid_argument, "separator " + detail::Quoted(options.separator, e.Message()));
    }
    library.separator = separator;
  }
  const platform::AnsiString text = detail::InputText(amount, "is not a valid amount");
  return detail::Guarded(
      [&] {
        const svNumerals::MoneyAmount exact = svNumerals::ReadAmount(text, library.currency);
        std::string out;
        svNumerals::detail::WriteMoneyAs<svNumerals::detail::Utf8>(out, exact.units, exact.minor, pad, library);
        return out;
      },
      amount, text, detail::Quoted(amount, "is below zero; ask for negative amounts to have them written with «минус»"));
}

}  // namespace sumtext
