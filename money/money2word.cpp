// Exact amounts written out in words, in every format of money/money.h.
#include <string>

#include "money/currency_nouns.h"
#include "money/money.h"
#include "numerals/detail.h"
#include "numerals/nouns.h"
#include "platform/errors.h"
#include "platform/sysutils.h"

namespace svNumerals {
namespace {

constexpr platform::Word kMinus = "минус";

// Room for the words of any amount with its minor units, so the text grows once.
constexpr std::size_t kReserve = 640;

// The digit masks of the minor units, by their number of digits.
constexpr std::string_view kMinorMasks[] = {"", "%1.1d", "%2.2d", "%3.3d"};

// Appends one space when out has text, so that an empty part leaves no doubled blank.
void Space(AnsiString& out) {
  if (!out.empty() && out.back() != ' ') out += ' ';
}

// The decimal digits of value, groups of three parted by separator: "85 000".
void AppendGrouped(AnsiString& out, int64_t value, std::string_view separator) {
  const std::string digits = std::to_string(value);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
}

// "1 234 (одна тысяча двести тридцать четыре) рубля": the number in words in the case,
// then the unit that agrees with it.
void AppendContractUnits(AnsiString& out, int64_t units, enumPad pad, const TNoun& unit,
                         std::string_view separator) {
  AppendGrouped(out, units, separator);
  out += " (";
  const TAgreement agreement = Agree(static_cast<uint64_t>(units), pad, unit.gender, unit.animate);
  detail::AppendNumber(out, {units, agreement.numeralPad, unit.gender, {}, "", unit.animate});
  out += ')';
  const std::string_view noun = NounFor(unit, agreement);
  if (!noun.empty()) {
    out += ' ';
    out += noun;
  }
}

// Whole and minor units make one amount when they share a sign and the minor units stay
// below one whole unit.
void CheckAmount(int64_t units, int64_t minor, const CurrencyFacts& facts) {
  int64_t limit = 1;
  for (int i = 0; i < facts.minorDigits; ++i) limit *= 10;
  if (units == INT64_MIN) throw platform::EConvertError("'" + platform::IntToStr(units) + "' is out of range");
  if (minor <= -limit || minor >= limit) {
    throw platform::EConvertError("'" + platform::IntToStr(minor) + "' minor units are out of range for " +
                                  std::string(facts.code) + ": they stay below " + platform::IntToStr(limit));
  }
  if ((units < 0 && minor > 0) || (units > 0 && minor < 0)) {
    throw platform::EConvertError("'" + platform::IntToStr(units) + "' and '" + platform::IntToStr(minor) +
                                  "' are not one amount: whole and minor units take one sign");
  }
}

}  // namespace

AnsiString TRurWord::Money2Word(int64_t Units, int64_t Minor, enumPad Pad, const MoneyOptions& Options) {
  const detail::CurrencyUnits& currency = detail::UnitsOf(Options.currency);
  const int minorDigits = currency.facts.minorDigits;
  CheckAmount(Units, Minor, currency.facts);
  const bool negative = Units < 0 || Minor < 0;
  if (negative && Options.negative != ngMinus) throw platform::EInvalidOp();
  const int64_t units = negative ? -Units : Units;
  const int64_t minor = negative ? -Minor : Minor;

  AnsiString out;
  out.reserve(kReserve);
  if (negative) out += kMinus.view();
  Space(out);
  if (Options.format == mfContract) {
    AppendContractUnits(out, units, Pad, *currency.whole, Options.separator);
  } else {
    detail::AppendCounted(out, units, Pad, *currency.whole, "");
  }
  if (minorDigits > 0 && (minor != 0 || Options.zeroMinor)) {
    Space(out);
    const std::string_view mask = Options.format == mfWords ? "" : kMinorMasks[minorDigits];
    detail::AppendCounted(out, minor, Pad, *currency.minor, mask);
  }
  detail::TrimFrom(out, 0);
  if (Options.capital && !out.empty()) out[0] = platform::AnsiUpperChar(out[0]);
  if (Options.period.value_or(Options.format != mfContract)) out += '.';
  return out;
}

AnsiString TRurWord::Money2Word(MoneyAmount Amount, enumPad Pad, const MoneyOptions& Options) {
  return Money2Word(Amount.units, Amount.minor, Pad, Options);
}

AnsiString TRurWord::Money2Word(std::string_view Amount, enumPad Pad, const MoneyOptions& Options) {
  return Money2Word(ReadAmount(Amount, Options.currency), Pad, Options);
}

AnsiString TRurWord::Money2Word(long double Amount, enumPad Pad, const MoneyOptions& Options) {
  return Money2Word(RoundAmount(Amount, Options.currency), Pad, Options);
}

}  // namespace svNumerals
