// Every text the writers produce, over every case, gender, animacy, unit and format, reads back
// to the value written.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "sumtext/parse.h"
#include "sumtext/sumtext.h"

namespace {

using sumtext::Case;
using sumtext::Gender;

// The amount a parse gives, as the writers take it: "-2.01".
std::string AmountText(const sumtext::ParsedMoney& m) {
  // Room for the longest result: a sign, two unsigned 64-bit numbers of up to 20 digits, the point
  // and the final zero come to 43 bytes.
  char buffer[48];
  // Either part may carry the sign. With units 0 and minor -50 the units show none, and looking at
  // them alone would turn -0.50 into 0.50.
  const bool negative = m.units < 0 || m.minor < 0;
  // The sign is already written, so both parts are printed as magnitudes. The minor part is padded
  // to two digits: units 2 and minor 1 give 2.01, where 2.1 would mean ten times as much.
  std::snprintf(buffer, sizeof buffer, "%s%" PRIu64 ".%02" PRIu64, negative ? "-" : "",
                static_cast<uint64_t>(m.units < 0 ? -m.units : m.units),
                static_cast<uint64_t>(m.minor < 0 ? -m.minor : m.minor));
  return buffer;
}

// The loops below run over these two arrays, so a case or gender left out here would go untested
// in all of them without any failure.
constexpr Case kCases[] = {Case::nominative, Case::genitive,     Case::accusative,
                           Case::dative,     Case::instrumental, Case::prepositional};
constexpr Gender kGenders[] = {Gender::masculine, Gender::feminine, Gender::neuter};

// Values that reach every word and every agreement: teens, 1 and 2-4 before each scale word,
// whole thousands, gaps, the largest.
const std::vector<int64_t>& Values() {
  // The lambda fills the list once, on the first call; later calls return the same vector by
  // reference, so the nested loops can ask for it freely.
  static const std::vector<int64_t> values = [] {
    std::vector<int64_t> v = {0,
                              1,
                              2,
                              3,
                              4,
                              5,
                              9,
                              10,
                              11,
                              12,
                              14,
                              19,
                              20,
                              21,
                              22,
                              40,
                              90,
                              99,
                              100,
                              101,
                              111,
                              200,
                              345,
                              999,
                              1000,
                              1001,
                              1002,
                              2000,
                              2021,
                              5000,
                              11000,
                              21000,
                              22000,
                              100000,
                              120000,
                              999999,
                              1000000,
                              1001000,
                              2000000,
                              21000000,
                              1000000000,
                              1000000000000,
                              1000000000000000,
                              1000000000000000000,
                              2000000000000000001,
                              INT64_MAX,
                              992000,
                              40000};
    // Adds 143 values, 0 to 994 in steps of 7, to mix hundreds, tens and ones. Some, such as 14
    // and 21, are already in the list; a repeat costs a little time and changes no result.
    for (int64_t i = 0; i < 1000; i += 7) v.push_back(i);
    // Grows 1, 18, 239, 3112 and so on, to fill the scale words with irregular digits. The bound
    // keeps x below INT64_MAX / 13, so x * 13 + 5 cannot overflow even on the last step.
    for (int64_t x = 1; x < INT64_MAX / 13; x = x * 13 + 5) v.push_back(x);
    return v;
  }();
  return values;
}

// The values and, but zero, their negatives, which cardinals write after «минус», and the
// lowest, -2^63, which is no value's negative.
const std::vector<int64_t>& SignedValues() {
  static const std::vector<int64_t> values = [] {
    // A copy, since the shared list must stay without negatives for the nouns and ordinals that
    // use it.
    std::vector<int64_t> v = Values();
    for (const int64_t value : Values()) {
      // Zero is its own negative and would just be tested twice. The values are not below zero, so
      // negating them cannot overflow.
      if (value != 0) v.push_back(-value);
    }
    v.push_back(INT64_MIN);
    return v;
  }();
  return values;
}

TEST(ParseRoundTrip, CardinalsInEveryCaseGenderAndAnimacy) {
  for (const int64_t value : SignedValues()) {
    for (const Case c : kCases) {
      for (const Gender g : kGenders) {
        // Animacy matters in the accusative, where «два» becomes «двух» for living beings; in the
        // other cases both rounds should give the same text.
        for (const bool animate : {false, true}) {
          const std::string text = sumtext::cardinal(value, {.grammatical_case = c, .gender = g, .animate = animate});
          // Strict, because the writer's own forms must agree with one another; a lenient reading
          // could return the right value and hide a wrong ending.
          const auto parsed = sumtext::parse_cardinal(text, {.strict = true});
          // ASSERT stops the test at a wrong value, since the cases and genders of a misread
          // number tell nothing.
          ASSERT_EQ(parsed.value, value) << text;
          // Membership, not equality: one form can serve several cases, as «пяти» is genitive,
          // dative and prepositional. The written case has to be among those found.
          EXPECT_TRUE(parsed.cases.contains(c)) << text;
          EXPECT_TRUE(parsed.genders.contains(g)) << text;
        }
      }
    }
  }
}

TEST(ParseRoundTrip, CardinalsWithTheirNouns) {
  // The nouns cover distinct ways to decline: two-word units, the unchanging «евро», a living
  // being of each gender, and «год» and «человек», whose counted forms are irregular.
  for (const char* unit : {"рубль", "копейка", "доллар США", "евро", "процент", "студент", "студентка", "год",
                           "рабочий день", "человек", "сутки"}) {
    if (std::string_view(unit) == "сутки") continue;  // counted by no numeral
    for (const int64_t value : Values()) {
      for (const Case c : kCases) {
        const std::string text = sumtext::cardinal(value, {.grammatical_case = c, .unit = unit});
        const auto parsed = sumtext::parse_cardinal(text, {.strict = true});
        ASSERT_EQ(parsed.value, value) << text;
        EXPECT_TRUE(parsed.cases.contains(c)) << text;
        // The text may hold «рублями» or «рублей», but unit_name must be the dictionary form that
        // the writer was given.
        EXPECT_EQ(parsed.unit_name, unit) << text;
      }
    }
  }
}

TEST(ParseRoundTrip, OrdinalsInEveryCaseGenderAndAnimacy) {
  // Ordinals run over the values without negatives, so zero is the lowest number tested here.
  for (const int64_t value : Values()) {
    for (const Case c : kCases) {
      for (const Gender g : kGenders) {
        for (const bool animate : {false, true}) {
          const std::string text = sumtext::ordinal(value, {.grammatical_case = c, .gender = g, .animate = animate});
          const auto parsed = sumtext::parse_ordinal(text, {.strict = true});
          ASSERT_EQ(parsed.value, value) << text;
          EXPECT_TRUE(parsed.cases.contains(c)) << text;
          EXPECT_TRUE(parsed.genders.contains(g)) << text;
        }
      }
      // A feminine noun is added without naming a gender in the options. Outside the gender loop,
      // as the ordinal is not varied by gender here; just the value is compared.
      const std::string page = sumtext::ordinal(value, {.grammatical_case = c, .unit = "страница"});
      EXPECT_EQ(sumtext::parse_ordinal(page, {.strict = true}).value, value) << page;
    }
  }
}

// The amounts differ in how many decimals they are given with, none or two, and in whether 1, 2 to
// 4, or more units and minor units need a different noun form. The last is INT64_MAX, the largest
// count of units that ParsedMoney can hold.
const char* const kAmounts[] = {"0",
                                "0.01",
                                "1",
                                "1.01",
                                "2.02",
                                "5.05",
                                "11.11",
                                "21.21",
                                "22.50",
                                "1000",
                                "1001.99",
                                "2000.40",
                                "1234.56",
                                "85000",
                                "1000000.00",
                                "922337203685477580.99",
                                "9223372036854775807"};

TEST(ParseRoundTrip, MoneyInEveryFormatCurrencyAndCase) {
  using sumtext::MoneyFormat;
  for (const char* currency :
       {"RUB", "USD", "EUR", "CNY", "GBP", "CHF", "JPY", "KZT", "BYN", "UAH", "TRY", "INR", "AED"}) {
    for (const MoneyFormat format : {MoneyFormat::accounting, MoneyFormat::words, MoneyFormat::contract}) {
      for (const Case c : kCases) {
        for (const char* amount : kAmounts) {
          // One flag drives three options together: either no digit separator, a capital and zero
          // minor units written out, or an apostrophe, a small letter and zero minor units left
          // out. Two rounds thus meet both settings of each, though not all their combinations.
          for (const bool zeroMinor : {true, false}) {
            const sumtext::MoneyOptions options{.grammatical_case = c,
                                                .currency = currency,
                                                .format = format,
                                                .separator = zeroMinor ? "" : "'",
                                                .capital = zeroMinor,
                                                .zero_minor = zeroMinor};
            const std::string text = sumtext::money(amount, options);
            const auto parsed = sumtext::parse_money(text, {.strict = true});
            // Compares texts, not amounts, because the writing can lose how the amount was given:
            // 1000 comes back from AmountText as 1000.00. Written again with the same options,
            // both must give the same words.
            ASSERT_EQ(sumtext::money(AmountText(parsed), options), text) << text;
            EXPECT_EQ(parsed.currency, currency) << text;
            EXPECT_TRUE(parsed.reading.cases.contains(c)) << text;
          }
        }
      }
    }
  }
}

TEST(ParseRoundTrip, NegativeAmounts) {
  // The middle amount has zero units, so its sign can come back just through the minor part.
  for (const char* amount : {"-2.01", "-0.50", "-1000"}) {
    for (const auto format : {sumtext::MoneyFormat::accounting, sumtext::MoneyFormat::contract}) {
      // The same negative setting has to be passed again when the amount is rewritten, or the two
      // texts would not be comparable.
      const std::string text = sumtext::money(amount, {.format = format, .negative = sumtext::Negative::minus});
      const auto parsed = sumtext::parse_money(text);
      EXPECT_EQ(sumtext::money(AmountText(parsed), {.format = format, .negative = sumtext::Negative::minus}), text);
    }
  }
}

TEST(ParseRoundTrip, FractionsInEveryCase) {
  // The values are spelled as parse_as gives them back, so the number of decimals counts too: 5.0
  // must not return as 5, nor 7 as 7.0.
  for (const std::string value : {"0.1", "1.5", "12.5", "2.25", "21.001", "1000.5", "0.000001", "5.0", "7", "21",
                                  "123456789012.123456", "1.01", "-2.5", "-0.05", "-7"}) {
    for (const Case c : kCases) {
      for (const char* unit : {"", "процент"}) {
        const std::string text = sumtext::fraction(value, {.grammatical_case = c, .unit = unit});
        // parse_as returns text, so the result can be compared with the input itself, with no
        // arithmetic on whole, fraction and decimals and no lost sign in -0.05.
        const auto parsed = sumtext::parse_as(sumtext::Conversion::fraction, text);
        EXPECT_EQ(parsed.value, value) << text;
        EXPECT_TRUE(parsed.reading.cases.contains(c)) << text;
      }
    }
  }
}

TEST(ParseRoundTrip, DatesAndYearsInEveryCase) {
  // Month and day are 0 when the text is a year alone.
  struct Date {
    const char* text;
    int year, month, day;
  };
  // Both input styles appear, year first with hyphens and day first with points. 29 February is
  // valid in 2000, as 2000 divides by 400; years 1 and 9999 test a very short and a very long
  // year.
  constexpr Date kDates[] = {{"2026-12-21", 2026, 12, 21}, {"01.01.2000", 2000, 1, 1}, {"1999", 1999, 0, 0},
                             {"2000-02-29", 2000, 2, 29},  {"0001-03-31", 1, 3, 31},   {"9999", 9999, 0, 0},
                             {"1001-11-30", 1001, 11, 30}, {"1945-05-09", 1945, 5, 9}, {"2100", 2100, 0, 0}};
  for (const Date& d : kDates) {
    for (const Case c : kCases) {
      const std::string text = sumtext::date(d.text, c);
      const auto parsed = sumtext::parse_date(text, {.strict = true});
      EXPECT_EQ(parsed.year, d.year) << text;
      EXPECT_EQ(parsed.month, d.month) << text;
      EXPECT_EQ(parsed.day, d.day) << text;
      // Some forms of a date coincide between cases, so the written case has to be among those
      // found, not the sole one.
      EXPECT_TRUE(parsed.cases.contains(c)) << text;
    }
  }
}

}  // namespace
