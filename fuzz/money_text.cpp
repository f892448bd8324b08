// Fuzzes the exact money path: TRurWord::ReadAmount and TRurWord::Money2Word on amount text.
//
// Input: the case byte, a flags byte (bits 0-1: the format, 2: «минус» allowed, 3: zero
// minor units left out), the currency byte, then the amount text.
//
// The text is read or refused with "'TEXT' is not a valid amount" or "'TEXT' is out of
// range", and Money2Word refuses it the same way. A read amount has its whole and minor
// units of one sign and the minor below the currency's limit. Its text reads back, words
// and digits alike, to the amount's magnitude, with «минус» just when it is below zero and
// allowed (EInvalidOp when it is not), and the minor units shown just when the currency has
// them and they are not zero or are kept. Where a long double holds the amount as written
// exactly and it lies below 10^16, the long double path gives the same amount and text. The
// UTF-8 reader of the core reads every ASCII amount that ReadAmount reads to the same amount.
#include <locale.h>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/check.h"
#include "money/money.h"
#include "platform/errors.h"
#include "sumtext/internal/read_amount.h"
#include "sumtext/sumtext.h"
#include "tests/read_back.h"

namespace {

using namespace svNumerals;

// The amount as strtold reads it: group separators dropped, a decimal comma as a point.
std::string Normal(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' || c == '\xA0') continue;
    out += c == ',' ? '.' : c;
  }
  return out;
}

// The digits of a decimal without its sign, leading zeros of the whole part, trailing zeros
// of the fraction and a point with nothing after it.
std::string Canonical(std::string digits) {
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.erase(0, 1);
  if (digits.find('.') != std::string::npos) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
  }
  const std::size_t first = digits.find_first_not_of('0');
  digits.erase(0, first == std::string::npos ? digits.size() : first);
  return digits;
}

// The long double that holds the normal text exactly, when there is one below 10^16.
std::optional<long double> ExactLongDouble(const std::string& normal) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const long double value = strtold_l(normal.c_str(), nullptr, cLocale);
  if (!(std::fabs(value) < 1e16L) || (value != 0 && std::fabs(value) < 1e-20L)) return std::nullopt;
  char buffer[256];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 160);
  if (Canonical(std::string(buffer, result.ptr)) != Canonical(normal)) return std::nullopt;
  return value;
}

// Both readers round with the core; the UTF-8 one reads the marks and spaces of UTF-8 besides.
void CheckCoreReadsAlike(std::string_view text, MoneyAmount amount, enumCurrency currency) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return;
  }
  const auto id = static_cast<sumtext::detail::CurrencyId>(currency);
  sumtext::detail::Amount core;
  try {
    core = sumtext::detail::ReadAmount(text, id, false);
  } catch (const sumtext::Error& e) {
    fuzz::Require(false, "the core reads what ReadAmount reads", e.what());
  }
  fuzz::Require(core.units == amount.units && core.minor == amount.minor, "the core reads the same amount", text);
}

void CheckText(const AnsiString& text, MoneyAmount amount, const MoneyOptions& options) {
  const auto read = read_back::ReadMoney(text);
  fuzz::Require(read.has_value(), "the text has the shape of an amount", text);
  const bool negative = amount.units < 0 || amount.minor < 0;
  fuzz::Require(read->minus == negative, "«минус» leads just an amount below zero", text);
  fuzz::Require(read->units == static_cast<uint64_t>(negative ? -amount.units : amount.units),
                "the whole units read back", text);
  fuzz::Require(read->contract == (options.format == mfContract), "digits lead just the contract format", text);
  const bool shown = CurrencyOf(options.currency).minorDigits > 0 && (amount.minor != 0 || options.zeroMinor);
  fuzz::Require(read->minor.has_value() == shown, "the minor units are shown just when they should be", text);
  if (!shown) return;
  fuzz::Require(*read->minor == static_cast<uint64_t>(negative ? -amount.minor : amount.minor),
                "the minor units read back", text);
  fuzz::Require(read->minorInDigits == (options.format != mfWords), "the minor units in digits or words", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto pad = static_cast<enumPad>(in.Take<uint8_t>() % kCaseCount);
  const auto flags = in.Take<uint8_t>();
  MoneyOptions options;
  options.format = static_cast<enumMoneyFormat>(flags % 3);
  options.negative = (flags & 4) != 0 ? ngMinus : ngRefuse;
  options.zeroMinor = (flags & 8) == 0;
  options.currency = Currencies()[in.Take<uint8_t>() % Currencies().size()];
  const std::string_view text = in.Rest();

  MoneyAmount amount;
  try {
    amount = TRurWord::ReadAmount(text, options.currency);
  } catch (const platform::EConvertError& e) {
    const std::string quoted = "'" + std::string(text) + "' ";
    fuzz::Require(e.Message() == quoted + "is not a valid amount" || e.Message() == quoted + "is out of range",
                  "a refusal quotes the text and says why", e.Message());
    try {
      TRurWord::Money2Word(text, pad, options);
      fuzz::Require(false, "Money2Word refuses what ReadAmount refuses");
    } catch (const platform::EConvertError& again) {
      fuzz::Require(again.Message() == e.Message(), "Money2Word refuses it the same way", again.Message());
    }
    return 0;
  }
  int64_t limit = 1;
  for (int i = 0; i < CurrencyOf(options.currency).minorDigits; ++i) limit *= 10;
  fuzz::Require(amount.minor > -limit && amount.minor < limit, "the minor units are below their limit");
  fuzz::Require(!(amount.units < 0 && amount.minor > 0) && !(amount.units > 0 && amount.minor < 0),
                "whole and minor units have one sign");
  CheckCoreReadsAlike(text, amount, options.currency);

  const bool negative = amount.units < 0 || amount.minor < 0;
  std::optional<AnsiString> words;
  try {
    words = TRurWord::Money2Word(text, pad, options);
  } catch (const platform::EInvalidOp&) {
    fuzz::Require(negative && options.negative == ngRefuse, "only a refused amount below zero raises EInvalidOp");
    return 0;
  }
  fuzz::Require(!negative || options.negative == ngMinus, "an amount below zero is refused unless a sign is asked for");
  CheckText(*words, amount, options);

  if (const auto value = ExactLongDouble(Normal(text))) {
    fuzz::Require(TRurWord::RoundAmount(*value, options.currency) == amount, "the long double path rounds alike", text);
    fuzz::Require(TRurWord::Money2Word(*value, pad, options) == *words, "the long double path writes alike", text);
  }
  return 0;
}
