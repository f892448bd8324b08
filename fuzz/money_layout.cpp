// Fuzzes the document layouts on typed amounts and percentages: the digits with the words in
// brackets, the marks after a number, and the VAT rate.
//
// Input: the case byte, the currency byte, a flags byte (bits 0-2: the money format, bit 3:
// abbreviated units, bit 4: «минус» allowed), two bytes of a VAT rate in hundredths of a
// percent, then the text.
//
// What is written reads back as what was typed: the digits before the brackets of a contract
// amount are the amount's whole units and, in contract_full, its minor units, exactly as the
// reader read them; a fraction's are its sign, whole part, point and decimals as written. A
// mark after an amount that is accepted names the currency of the amount. A rate 0 .. 100 %
// is written as given after «НДС», and any other is refused as an argument.
#include <string>

#include "fuzz/check.h"
#include "sumtext/internal/currency.h"
#include "sumtext/internal/currency_marks.h"
#include "sumtext/internal/number_text.h"
#include "sumtext/sumtext.h"

namespace {

// The digits of text up to " (", without the sign word and the group separators.
std::string DigitsBeforeBrackets(std::string_view text) {
  std::string digits;
  for (const char c : text.substr(0, text.find(" ("))) {
    if ((c >= '0' && c <= '9') || c == ',' || c == '.') digits += c;
  }
  return digits;
}

// The amount as the reader read it, in the digits contract_full writes: "1234,05".
std::string ReadDigits(const sumtext::detail::NumberText& n, int minorDigits, bool full) {
  std::string digits = std::to_string(n.whole);
  if (!full || minorDigits == 0) return digits;
  std::string minor(n.fraction);
  minor.resize(static_cast<std::size_t>(minorDigits), '0');
  return digits + "," + minor;
}

void CheckMoney(std::string_view text, const sumtext::MoneyOptions& options, bool rateValid) {
  std::string written;
  try {
    written = sumtext::money(text, options);
  } catch (const sumtext::Error& e) {
    fuzz::Require(rateValid || e.kind() == sumtext::ErrorKind::invalid_argument, "a bad rate is refused as an argument",
                  e.what());
    return;
  }
  fuzz::Require(rateValid, "a rate beyond 100 % is refused", options.vat);
  fuzz::Require(written.find("НДС " + std::string(options.vat)) != std::string::npos, "the rate is written as given",
                written);
  sumtext::detail::NumberText n;
  fuzz::Require(sumtext::detail::ReadNumberText(text, n, true) == sumtext::detail::NumberFault::none,
                "an amount written is one the reader reads", text);
  const auto currency = *sumtext::detail::FindCurrencyCode(options.currency);
  if (!n.mark.empty()) {
    fuzz::Require(sumtext::detail::IsMarkOf(n.mark, currency), "a mark accepted is one of the amount's currency", text);
  }
  if (options.format == sumtext::MoneyFormat::accounting || options.format == sumtext::MoneyFormat::words) return;
  const bool full = options.format == sumtext::MoneyFormat::contract_full;
  const int minorDigits = sumtext::detail::CurrencyAt(currency).minorDigits;
  fuzz::Require(DigitsBeforeBrackets(written) == ReadDigits(n, minorDigits, full), "the digits read back as typed",
                written);
}

void CheckFraction(std::string_view text, sumtext::Case c) {
  std::string written;
  try {
    written =
        sumtext::fraction(text, {.grammatical_case = c, .format = sumtext::NumberFormat::contract, .separator = "'"});
  } catch (const sumtext::Error&) {
    return;
  }
  sumtext::detail::NumberText n;
  fuzz::Require(sumtext::detail::ReadNumberText(text, n, true) == sumtext::detail::NumberFault::none,
                "a fraction written is one the reader reads", text);
  fuzz::Require(n.mark.empty() || n.mark == "%", "only a percent sign follows a fraction", text);
  std::string want = std::to_string(n.whole);
  if (n.point) want.append(1, n.decimal_mark).append(n.fraction);
  fuzz::Require(DigitsBeforeBrackets(written) == want, "the fraction's digits read back as typed", written);
  const bool below = written.starts_with("минус ");
  fuzz::Require(!below || n.negative, "«минус» only before a number below zero", written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto c = static_cast<sumtext::Case>(in.Take<uint8_t>() % 6);
  const auto currency = sumtext::detail::CurrencyAt(
      static_cast<sumtext::detail::CurrencyId>(in.Take<uint8_t>() % sumtext::detail::kCurrencyCount));
  const auto flags = in.Take<uint8_t>();
  const auto hundredths = static_cast<unsigned>(in.Take<uint16_t>() % 10200);
  const std::string_view text = in.Rest();
  const std::string rate =
      std::to_string(hundredths / 100) + "," + std::to_string(hundredths / 10 % 10) + std::to_string(hundredths % 10);
  const sumtext::MoneyOptions options{
      .grammatical_case = c,
      .currency = currency.code,
      .format = static_cast<sumtext::MoneyFormat>((flags & 7) % 5),
      .separator = "'",
      .negative = (flags & 16) != 0 ? sumtext::Negative::minus : sumtext::Negative::refuse,
      .exact = true,
      .abbrev = (flags & 8) != 0,
      .vat = rate};
  CheckMoney(text, options, hundredths <= 10000);
  CheckFraction(text, c);
  return 0;
}
