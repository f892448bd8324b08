#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "sumtext/sumtext.h"

namespace {

using sumtext::Case;
using sumtext::ErrorKind;
using sumtext::Gender;

TEST(Utf8Api, ExamplesOfTheHeader) {
  EXPECT_EQ(sumtext::cardinal(21, Case::genitive, Gender::masculine), "двадцати одного");
  EXPECT_EQ(sumtext::cardinal(2, {.grammatical_case = Case::dative, .gender = Gender::feminine}), "двум");
  EXPECT_EQ(sumtext::ordinal(3, Case::nominative, Gender::feminine), "третья");
  EXPECT_EQ(sumtext::ordinal(2, {.grammatical_case = Case::accusative, .animate = true}), "второго");
  EXPECT_EQ(sumtext::money("1234.56"), "Одна тысяча двести тридцать четыре рубля 56 копеек.");
  EXPECT_EQ(sumtext::money("1,01", {.grammatical_case = Case::accusative, .format = sumtext::MoneyFormat::words}),
            "Один рубль одну копейку.");
  EXPECT_EQ(sumtext::cardinal(5, {.grammatical_case = sumtext::parse_case("твор")}), "пятью");
}

TEST(Utf8Api, CardinalsInEveryCaseAndGender) {
  struct Row {
    int64_t value;
    Case grammaticalCase;
    Gender gender;
    const char* want;
  };
  const Row rows[] = {
      {0, Case::nominative, Gender::masculine, "ноль"},
      {1, Case::nominative, Gender::neuter, "одно"},
      {1000, Case::accusative, Gender::masculine, "одну тысячу"},
      {2, Case::instrumental, Gender::feminine, "двумя"},
      {21, Case::prepositional, Gender::feminine, "двадцати одной"},
      {std::numeric_limits<int64_t>::max(), Case::nominative, Gender::masculine,
       "девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона тридцать шесть "
       "миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч восемьсот семь"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(sumtext::cardinal(r.value, r.grammaticalCase, r.gender), r.want) << r.value;
  }
}

TEST(Utf8Api, CardinalToAppendsAndLeavesTheStringAloneOnError) {
  std::string out = "сумма: ";
  sumtext::cardinal_to(out, 21, Case::genitive, Gender::masculine);
  EXPECT_EQ(out, "сумма: двадцати одного");
  EXPECT_THROW(sumtext::cardinal_to(out, -1), sumtext::Error);
  EXPECT_EQ(out, "сумма: двадцати одного");
}

TEST(Utf8Api, MoneyReadsTheDigitsAsWritten) {
  struct Row {
    const char* amount;
    const char* want;
  };
  const Row rows[] = {
      {"2.675", "Два рубля 68 копеек."},
      {"1.005", "Один рубль 01 копейка."},
      {"0.995", "Один рубль 00 копеек."},
      {"+7", "Семь рублей 00 копеек."},
      {"-0", "Ноль рублей 00 копеек."},
      {"12,5", "Двенадцать рублей 50 копеек."},
  };
  for (const Row& r : rows) EXPECT_EQ(sumtext::money(r.amount), r.want) << r.amount;
}

TEST(Utf8Api, NamesOfCasesGendersAndFormatsInEitherLetterCase) {
  EXPECT_EQ(sumtext::parse_case("gen"), Case::genitive);
  EXPECT_EQ(sumtext::parse_case("INS"), Case::instrumental);
  EXPECT_EQ(sumtext::parse_case("Предложный"), Case::prepositional);
  EXPECT_EQ(sumtext::parse_case("вин"), Case::accusative);
  EXPECT_EQ(sumtext::parse_gender("F"), Gender::feminine);
  EXPECT_EQ(sumtext::parse_gender("ср"), Gender::neuter);
  EXPECT_EQ(sumtext::parse_money_format("words"), sumtext::MoneyFormat::words);
  for (const char* bad : {"", "genitive", "род.", "中", "\xff", "m "}) {
    EXPECT_THROW(sumtext::parse_case(bad), sumtext::Error) << bad;
  }
  try {
    sumtext::parse_gender("x");
    ADD_FAILURE();
  } catch (const sumtext::Error& e) {
    EXPECT_EQ(e.kind(), ErrorKind::invalid_argument);
    EXPECT_STREQ(e.what(), "'x' is not a gender; use m f n, masc fem neut or м ж с");
  }
}

// Every refusal is a sumtext::Error of the right kind whose message names the input.
TEST(Utf8Api, ErrorsSayWhatWasWrong) {
  struct Row {
    std::function<void()> call;
    ErrorKind kind;
    const char* message;
  };
  const Row rows[] = {
      {[] { sumtext::cardinal(-5); }, ErrorKind::out_of_range, "a negative number has no words"},
      {[] { sumtext::ordinal(-5); }, ErrorKind::out_of_range, "a negative number has no ordinal"},
      {[] { sumtext::cardinal(1, static_cast<Case>(6)); }, ErrorKind::invalid_argument, "6 is not a case"},
      {[] { sumtext::cardinal(1, Case::nominative, static_cast<Gender>(3)); }, ErrorKind::invalid_argument,
       "3 is not a gender"},
      {[] { sumtext::money("1", {.format = static_cast<sumtext::MoneyFormat>(2)}); }, ErrorKind::invalid_argument,
       "2 is not a money format"},
      {[] { sumtext::money("12а"); }, ErrorKind::invalid_input, "'12а' is not a valid amount"},
      {[] { sumtext::money(""); }, ErrorKind::invalid_input, "'' is not a valid amount"},
      {[] { sumtext::money("1."); }, ErrorKind::invalid_input, "'1.' is not a valid amount"},
      {[] { sumtext::money(".5"); }, ErrorKind::invalid_input, "'.5' is not a valid amount"},
      {[] { sumtext::money("1.2.3"); }, ErrorKind::invalid_input, "'1.2.3' is not a valid amount"},
      {[] { sumtext::money("-0.01"); }, ErrorKind::out_of_range, "'-0.01' is negative"},
      {[] { sumtext::money("9223372036854775808"); }, ErrorKind::out_of_range, "is out of range"},
      {[] { sumtext::money("9223372036854775807.995"); }, ErrorKind::out_of_range, "is out of range"},
  };
  for (const Row& r : rows) {
    try {
      r.call();
      ADD_FAILURE() << "no error for " << r.message;
    } catch (const sumtext::Error& e) {
      EXPECT_EQ(e.kind(), r.kind) << e.what();
      EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
