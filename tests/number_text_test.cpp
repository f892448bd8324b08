// How the UTF-8 interface reads numbers from text: one reading for money and fractions, and
// errors whose kind is decided where the fault is found.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "sumtext/quote.h"
#include "sumtext/sumtext.h"

namespace {

using sumtext::ErrorKind;

// One number, written in the ways a user may write it; nominative, roubles, accounting.
constexpr const char* kMoney1234 = "Одна тысяча двести тридцать четыре рубля 50 копеек.";
constexpr const char* kFraction1234 = "одна тысяча двести тридцать четыре целых пять десятых";

TEST(NumberText, MoneyAndFractionsReadGroupsPointsAndBlanksAlike) {
  struct Row {
    const char* text;
    const char* money;
    const char* fraction;
  };
  const Row rows[] = {
      {"1234,5", kMoney1234, kFraction1234},
      {"1234.5", kMoney1234, kFraction1234},
      {"1 234,5", kMoney1234, kFraction1234},
      {"1\u00a0234,5", kMoney1234, kFraction1234},
      {"1\u202f234.5", kMoney1234, kFraction1234},
      {" 1 234,5 ", kMoney1234, kFraction1234},
      {"\t1234,5\r\n", kMoney1234, kFraction1234},
      {"\u202f1\u202f234.5\u00a0", kMoney1234, kFraction1234},
      {"12\u202f345\u00a0678,5",
       "Двенадцать миллионов триста сорок пять тысяч шестьсот семьдесят восемь рублей 50 копеек.",
       "двенадцать миллионов триста сорок пять тысяч шестьсот семьдесят восемь целых пять десятых"},
      {"0 001,5", "Один рубль 50 копеек.", "одна целая пять десятых"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(sumtext::money(r.text), r.money) << r.text;
    EXPECT_EQ(sumtext::fraction(r.text), r.fraction) << r.text;
  }
}

// Text that is no number is refused by both modes, quoted as it was given, blanks and all.
TEST(NumberText, TextThatIsNoNumberIsRefusedByEveryMode) {
  const std::string rows[] = {
      "1\u202f23,5",         // a group of two
      "12\u202f34",          // a first group after a group
      "1234\u202f567",       // a first group of four
      "1\u202f\u202f234",    // two separators
      "1 \u00a0234",         // two separators of two kinds
      "1\u2009234",          // a thin space parts no groups
      "1\u202f234\xe2\x80",  // a separator cut short
      "1\xc2",               // a no-break space cut short
      "\u202f",              // a blank alone
      " ",
      "",
      "₽1",
      "1 ₽ ₽",
      "1 %%",
      "1  ₽",  // two blanks before the mark
      "1'",
      "1..5",
      "1,5,",
      "--1",
      "1 2a ",
  };
  for (const std::string& text : rows) {
    for (const auto& [call, why] :
         {std::pair<std::function<void()>, std::string>{[&] { sumtext::money(text); }, "is not a valid amount"},
          {[&] { sumtext::fraction(text); }, "is not a valid decimal number"}}) {
      try {
        call();
        ADD_FAILURE() << "no error for " << text;
      } catch (const sumtext::Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::invalid_input) << text;
        EXPECT_EQ(e.what(), sumtext::quote(text) + " " + why);
      }
    }
  }
}

// The kind of an error comes from where it was raised, whatever words the input holds.
TEST(NumberText, ErrorsAreOfTheKindOfTheirFault) {
  struct Row {
    std::function<void()> call;
    ErrorKind kind;
    std::string message;
  };
  const Row rows[] = {
      {[] { sumtext::money("1 is out of range"); }, ErrorKind::invalid_input,
       "'1 is out of range' is not a valid amount"},
      {[] { sumtext::fraction("1 is out of range"); }, ErrorKind::invalid_input,
       "'1 is out of range' is not a valid decimal number"},
      {[] { sumtext::date("1 is out of range"); }, ErrorKind::invalid_input,
       "'1 is out of range' is not a valid date; write YYYY-MM-DD, DD.MM.YYYY or a year"},
      {[] { sumtext::money("9 223 372 036 854 775 807.995"); }, ErrorKind::out_of_range,
       "'9 223 372 036 854 775 807.995' is out of range"},
      {[] { sumtext::money(" -0.5 "); }, ErrorKind::out_of_range,
       "' -0.5 ' is below zero; ask for negative amounts to have them written with «минус»"},
      {[] { sumtext::fraction("9\u202f223\u202f372\u202f036\u202f854\u202f775\u202f808"); }, ErrorKind::out_of_range,
       "'9\u202f223\u202f372\u202f036\u202f854\u202f775\u202f808' is out of range: the whole part is at most "
       "9223372036854775807"},
      {[] { sumtext::cardinal(-5, {.negative = sumtext::Negative::refuse}); }, ErrorKind::out_of_range,
       "-5 is below zero; a negative number has no words"},
      {[] { sumtext::cardinal(INT64_MIN, {.negative = sumtext::Negative::refuse}); }, ErrorKind::out_of_range,
       "-9223372036854775808 is below zero; a negative number has no words"},
      {[] { sumtext::ordinal(-1); }, ErrorKind::out_of_range, "-1 is below zero; a negative number has no ordinal"},
      {[] { sumtext::date("0"); }, ErrorKind::invalid_input, "'0' is not a valid date: there is no year 0"},
      {[] { sumtext::date("2025-02-29"); }, ErrorKind::invalid_input,
       "'2025-02-29' is not a valid date: February 2025 has 28 days"},
  };
  for (const Row& r : rows) {
    try {
      r.call();
      ADD_FAILURE() << "no error for " << r.message;
    } catch (const sumtext::Error& e) {
      EXPECT_EQ(e.kind(), r.kind) << e.what();
      EXPECT_EQ(e.what(), r.message);
    }
  }
}

// A whole number as every mode reads its whole part, from the smallest to the largest.
TEST(NumberText, WholeNumbersReadEveryGroupingAndBothEndsOfTheRange) {
  struct Row {
    const char* text;
    int64_t want;
  };
  const Row rows[] = {
      {"5'000", 5000},
      {"1’234’567", 1234567},
      {" -1 234 ", -1234},
      {"+7", 7},
      {"-0", 0},
      {"9'223'372'036'854'775'807", INT64_MAX},
      {"-9 223 372 036 854 775 808", INT64_MIN},
  };
  for (const Row& r : rows) EXPECT_EQ(sumtext::read_whole_number(r.text), r.want) << r.text;
  for (const char* text : {"12a", "1,5", "5 000 ₽", "'5", "5'", "1''234", "", "-"}) {
    try {
      sumtext::read_whole_number(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const sumtext::Error& e) {
      EXPECT_EQ(e.kind(), ErrorKind::invalid_input) << text;
      EXPECT_EQ(e.what(), sumtext::quote(text) + " is not a number");
    }
  }
  for (const char* text : {"9223372036854775808", "-9223372036854775809", "-92233720368547758080"}) {
    try {
      sumtext::read_whole_number(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const sumtext::Error& e) {
      EXPECT_EQ(e.kind(), ErrorKind::out_of_range) << text;
    }
  }
}

}  // namespace
