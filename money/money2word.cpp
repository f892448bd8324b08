// Exact amounts written out in words, in every format of money/money.h.
#include <array>
#include <string>

#include "money/amount.h"
#include "money/internal/currency_nouns.h"
#include "money/internal/money_writer.h"
#include "numerals/internal/writers.h"
#include "numerals/nouns.h"
#include "platform/errors.h"
#include "platform/sysutils.h"

namespace svNumerals {
namespace {

// «минус» in each encoding.
template <typename Encoding>
constexpr auto kMinus = detail::Encoded<Encoding, 16>(platform::Word("минус").view());

// Room for the words of any amount with its minor units, so the text grows once: the longest
// takes about 360 bytes.
constexpr std::size_t kReserve = 640;

// Appends the form of the noun, text of the encoding, after one space; nothing for no form.
void AppendNoun(AnsiString& out, std::string_view form) {
  if (form.empty()) return;
  out += ' ';
  out += form;
}

// "двадцать одна копейка": value 0 .. 2^63-1 in words and the noun that agrees with it in
// case pad, the numeral in the noun's gender. The noun of the dictionary writes what a case
// out of range gives; the noun of the encoding, every other.
template <typename Encoding>
void AppendCounted(AnsiString& out, int64_t value, enumPad pad, const TNoun& dictionary, const TNoun& noun) {
  if (!IsValid(pad)) return detail::AppendCountedAs<Encoding>(out, value, pad, dictionary, "");
  const TAgreement agreement = Agree(static_cast<uint64_t>(value), pad, noun.gender, noun.animate);
  std::array<char, detail::kWordsRoomIn<Encoding>> text;
  const char* end = detail::WriteNumeralAs<Encoding>(text.data(), static_cast<uint64_t>(value), agreement, noun.gender);
  out.append(text.data(), static_cast<std::size_t>(end - text.data()));
  AppendNoun(out, NounFor(noun, agreement));
}

// "05 копеек": the minor units as digits, as many as the currency has, then the noun.
void AppendMinorDigits(AnsiString& out, int64_t minor, int digits, enumPad pad, const TNoun& noun) {
  const TAgreement agreement = Agree(static_cast<uint64_t>(minor), pad, noun.gender, noun.animate);
  std::array<char, 8> text;
  for (int i = digits - 1; i >= 0; --i, minor /= 10)
    text[static_cast<std::size_t>(i)] = static_cast<char>('0' + minor % 10);
  out.append(text.data(), static_cast<std::size_t>(digits));
  AppendNoun(out, NounFor(noun, agreement));
}

// Appends one space when out has text, so that an empty part leaves no doubled blank.
void Space(AnsiString& out) {
  if (!out.empty() && out.back() != ' ') out += ' ';
}

// The decimal digits of value, groups of three parted by the separator, which is text of the
// encoding already: "85 000".
void AppendGrouped(AnsiString& out, int64_t value, std::string_view separator) {
  const std::string digits = std::to_string(value);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
}

// "1 234 (одна тысяча двести тридцать четыре) рубля": the number in words in the case,
// then the unit that agrees with it.
template <typename Encoding>
void AppendContractUnits(AnsiString& out, int64_t units, enumPad pad, const TNoun& unit, std::string_view separator) {
  AppendGrouped(out, units, separator);
  out += " (";
  const TAgreement agreement = Agree(static_cast<uint64_t>(units), pad, unit.gender, unit.animate);
  detail::AppendNumberAs<Encoding>(out, {units, agreement.numeralPad, unit.gender, {}, "", unit.animate});
  out += ')';
  AppendNoun(out, NounFor(unit, agreement));
}

// The first letter of the text in upper case.
void Capitalize(AnsiString& out) { out[0] = platform::AnsiUpperChar(out[0]); }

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

namespace detail {

template <typename Encoding>
void WriteMoneyAs(AnsiString& out, int64_t Units, int64_t Minor, enumPad Pad, const MoneyOptions& Options) {
  const detail::CurrencyUnits& currency = detail::UnitsOf(Options.currency);
  const int minorDigits = currency.facts.minorDigits;
  CheckAmount(Units, Minor, currency.facts);
  const bool negative = Units < 0 || Minor < 0;
  if (negative && Options.negative != ngMinus) throw platform::EInvalidOp();
  const int64_t units = negative ? -Units : Units;
  const int64_t minor = negative ? -Minor : Minor;

  out.clear();
  out.reserve(kReserve);
  if (negative) out += kMinus<Encoding>.view();
  Space(out);
  const TNoun& whole = *currency.whole;
  if (Options.format == mfContract) {
    AppendContractUnits<Encoding>(out, units, Pad, whole, Options.separator);
  } else {
    AppendCounted<Encoding>(out, units, Pad, *currency.whole, whole);
  }
  if (minorDigits > 0 && (minor != 0 || Options.zeroMinor)) {
    Space(out);
    const TNoun& minorUnit = *currency.minor;
    if (Options.format == mfWords) {
      AppendCounted<Encoding>(out, minor, Pad, *currency.minor, minorUnit);
    } else {
      AppendMinorDigits(out, minor, minorDigits, Pad, minorUnit);
    }
  }
  detail::TrimFrom(out, 0);
  if (Options.capital && !out.empty()) Capitalize(out);
  if (Options.period.value_or(Options.format != mfContract)) out += '.';
}

template void WriteMoneyAs<Cp1251>(AnsiString&, int64_t, int64_t, enumPad, const MoneyOptions&);

}  // namespace detail

AnsiString Money2Word(int64_t Units, int64_t Minor, enumPad Pad, const MoneyOptions& Options) {
  AnsiString out;
  detail::WriteMoneyAs<detail::Cp1251>(out, Units, Minor, Pad, Options);
  return out;
}

AnsiString Money2Word(MoneyAmount Amount, enumPad Pad, const MoneyOptions& Options) {
  return Money2Word(Amount.units, Amount.minor, Pad, Options);
}

AnsiString Money2Word(std::string_view Amount, enumPad Pad, const MoneyOptions& Options) {
  return Money2Word(ReadAmount(Amount, Options.currency), Pad, Options);
}

AnsiString Money2Word(long double Amount, enumPad Pad, const MoneyOptions& Options) {
  return Money2Word(RoundAmount(Amount, Options.currency), Pad, Options);
}

}  // namespace svNumerals
