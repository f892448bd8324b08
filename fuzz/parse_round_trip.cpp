// Fuzzes the readers with the writers' texts: a random value written with random options
// reads back to that value.
//
// Input: a kind byte (cardinal, ordinal, money), a case byte, a flags byte (gender, animacy,
// money format, capital, zero minor units, a cardinal's sign), a unit byte, then 8 bytes of
// value and 1 of minor units.
//
// Properties:
// - Every text a writer returns (amounts it refuses are skipped) parses back, strictly, to the value it was written
// from.
// - The case it was written in is among the cases the reader reports.
// - cardinal_to and ordinal_to append the same text to what a string holds, and leave that as it was.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "fuzz/check.h"
#include "sumtext/parse.h"
#include "sumtext/sumtext.h"

namespace {

constexpr const char* kUnits[] = {"", "рубль", "копейка", "студент", "студентка", "процент", "рабочий день", "год"};
constexpr const char* kCurrencies[] = {"RUB", "USD", "EUR", "CNY", "GBP", "CHF", "JPY",
                                       "KZT", "BYN", "UAH", "TRY", "INR", "AED"};

// What a string holds before a conversion is appended to it: words the spelling switches
// would change, were they applied to it.
const std::string kBefore = "одна тысяча четырех: ";

void CheckCardinal(int64_t value, sumtext::Case c, uint8_t flags, const char* unit) {
  sumtext::CardinalOptions options{.grammatical_case = c, .unit = unit};
  if (*unit == '\0') {
    options.gender = static_cast<sumtext::Gender>(flags % 3);
    options.animate = (flags & 4) != 0;
  }
  const std::string text = sumtext::cardinal(value, options);
  std::string appended = kBefore;
  sumtext::cardinal_to(appended, value, options);
  fuzz::Require(appended == kBefore + text, "cardinal_to appends the cardinal to what is there", appended);
  const auto parsed = sumtext::parse_cardinal(text, {.strict = true});
  fuzz::Require(parsed.value == value, "a cardinal reads back to its value", text);
  fuzz::Require(parsed.cases.contains(c), "a cardinal reads back in its case", text);
}

void CheckOrdinal(int64_t value, sumtext::Case c, uint8_t flags) {
  const sumtext::OrdinalOptions options{
      .grammatical_case = c, .gender = static_cast<sumtext::Gender>(flags % 3), .animate = (flags & 4) != 0};
  const std::string text = sumtext::ordinal(value, options);
  std::string appended = kBefore;
  sumtext::ordinal_to(appended, value, options);
  fuzz::Require(appended == kBefore + text, "ordinal_to appends the ordinal to what is there", appended);
  const auto parsed = sumtext::parse_ordinal(text, {.strict = true});
  fuzz::Require(parsed.value == value, "an ordinal reads back to its value", text);
  fuzz::Require(parsed.cases.contains(c), "an ordinal reads back in its case", text);
}

void CheckMoney(int64_t value, uint8_t minor, sumtext::Case c, uint8_t flags, uint8_t unit) {
  const char* currency = kCurrencies[unit % std::size(kCurrencies)];
  char amount[32];
  std::snprintf(amount, sizeof amount, "%" PRId64 ".%02u", value, static_cast<unsigned>(minor % 100));
  const sumtext::MoneyOptions options{.grammatical_case = c,
                                      .currency = currency,
                                      .format = static_cast<sumtext::MoneyFormat>(flags % 3),
                                      .separator = (flags & 8) != 0 ? "'" : "",
                                      .capital = (flags & 16) != 0,
                                      .zero_minor = (flags & 32) != 0};
  std::string text;
  try {
    text = sumtext::money(amount, options);
  } catch (const sumtext::Error&) {
    return;  // the writer's own limits: the reader has nothing to read
  }
  const auto parsed = sumtext::parse_money(text, {.strict = true});
  char back[32];
  std::snprintf(back, sizeof back, "%" PRId64 ".%02" PRId64, parsed.units, parsed.minor);
  fuzz::Require(sumtext::money(back, options) == text, "an amount reads back to its value", text);
  fuzz::Require(parsed.currency == currency, "an amount reads back in its currency", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto kind = in.Take<uint8_t>() % 3;
  const auto c = static_cast<sumtext::Case>(in.Take<uint8_t>() % 6);
  const auto flags = in.Take<uint8_t>();
  const auto unit = in.Take<uint8_t>();
  const int64_t value = in.Take<int64_t>() & INT64_MAX;
  const auto minor = in.Take<uint8_t>();
  switch (kind) {
    case 0: CheckCardinal((flags & 64) != 0 ? -value : value, c, flags, kUnits[unit % std::size(kUnits)]); break;
    case 1: CheckOrdinal(value, c, flags); break;
    default: CheckMoney(value, minor, c, flags, unit); break;
  }
  return 0;
}
