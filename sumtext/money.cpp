// Money amounts in words, read from UTF-8 text and written in UTF-8 straight from the UTF-8
// word slots.
#include <algorithm>
#include <string>

#include "money/internal/currency_nouns.h"
#include "money/internal/money_writer.h"
#include "money/money.h"
#include "numerals/internal/writers.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "sumtext/internal/convert.h"
#include "sumtext/internal/names.h"
#include "sumtext/internal/number_text.h"
#include "sumtext/internal/spelling.h"

namespace sumtext {
namespace {

// Between the groups of a contract's digits unless the caller gives a separator.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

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

// Whether every character of the separator is UTF-8 that Windows-1251 has too, so that the
// contracts of both interfaces can hold it.
bool IsWritableSeparator(std::string_view separator) noexcept {
  for (std::size_t pos = 0; pos < separator.size();) {
    char32_t cp = 0;
    const std::size_t length = platform::detail::DecodeUtf8(separator, pos, cp);
    if (length == 0 || platform::detail::Cp1251Byte(cp) < 0) return false;
    pos += length;
  }
  return true;
}

// The UTF-8 separator as it is, or Error (invalid_argument) naming the character that is not.
std::string_view Separator(std::string_view separator) {
  if (separator.empty()) return kNoBreakSpace;
  if (!IsWritableSeparator(separator)) {
    try {
      platform::Utf8ToAnsi(separator);  // names the character and its byte
    } catch (const platform::EConvertError& e) {
      throw Error(ErrorKind::invalid_argument, "separator " + detail::Quoted(separator, e.Message()));
    }
  }
  return separator;
}

int64_t PowerOfTen(int digits) noexcept {
  int64_t p = 1;
  while (digits-- > 0) p *= 10;
  return p;
}

[[noreturn]] void OutOfRange(std::string_view amount) {
  throw Error(ErrorKind::out_of_range, detail::Quoted(amount, "is out of range"));
}

// "'12.345' has 3 decimals; RUB has 2".
[[noreturn]] void RefuseDecimals(std::string_view amount, std::size_t decimals, int minorDigits, std::string_view code) {
  const auto count = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " decimal" : " decimals"); };
  throw Error(ErrorKind::invalid_input, detail::Quoted(amount, "has " + count(decimals) + "; " + std::string(code) +
                                                                   " has " + std::to_string(minorDigits)));
}

// The amount of the text in whole and minor units, each with its sign, rounded half away from
// zero at the minor digits: the first digit dropped decides.
// With exact, more decimals than the currency has are refused instead.
svNumerals::MoneyAmount ReadAmount(std::string_view amount, int minorDigits, bool exact, std::string_view code) {
  detail::NumberText number;
  if (detail::ReadNumberText(amount, number) != detail::NumberFault::none) {
    throw Error(ErrorKind::invalid_input, detail::Quoted(amount, "is not a valid amount"));
  }
  const std::string_view fraction = number.fraction;
  if (exact && fraction.size() > static_cast<std::size_t>(minorDigits)) RefuseDecimals(amount, fraction.size(), minorDigits, code);
  if (number.whole_too_large) OutOfRange(amount);
  svNumerals::MoneyAmount a{static_cast<int64_t>(number.whole), 0};
  for (int i = 0; i < minorDigits; ++i) {
    const auto at = static_cast<std::size_t>(i);
    a.minor = a.minor * 10 + (at < fraction.size() ? fraction[at] - '0' : 0);
  }
  const auto dropped = static_cast<std::size_t>(minorDigits);
  if (fraction.size() > dropped && fraction[dropped] >= '5' && ++a.minor == PowerOfTen(minorDigits)) {
    a.minor = 0;
    if (a.units == INT64_MAX) OutOfRange(amount);
    ++a.units;
  }
  if (number.negative) a = {-a.units, -a.minor};
  return a;
}

// The spelling switches over the words; the caller's separator among a contract's digits
// stays as it is, as the words follow the digits.
void RespellAmount(std::string& out, svNumerals::enumMoneyFormat format, const MoneyOptions& options) {
  const std::size_t words = format == svNumerals::mfContract ? std::min(out.find('('), out.size()) : 0;
  detail::Respell(out, words, {.yo = options.yo, .nul = options.nul, .bare_thousand = options.bare_thousand});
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
  library.separator = Separator(options.separator);
  detail::CheckLength(amount);
  const auto& facts = svNumerals::detail::UnitsOf(library.currency).facts;
  const svNumerals::MoneyAmount exact = ReadAmount(amount, facts.minorDigits, options.exact, facts.code);
  if ((exact.units < 0 || exact.minor < 0) && library.negative == svNumerals::ngRefuse) {
    throw Error(ErrorKind::out_of_range,
                detail::Quoted(amount, "is below zero; ask for negative amounts to have them written with «минус»"));
  }
  std::string out;
  svNumerals::detail::WriteMoneyAs<svNumerals::detail::Utf8>(out, exact.units, exact.minor, pad, library);
  if (options.yo || options.nul || options.bare_thousand) RespellAmount(out, library.format, options);
  return out;
}

}  // namespace sumtext
