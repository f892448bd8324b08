// Real texts read back: payment orders, contract clauses, school examples, with the variants
// people write; the errors that name the first word that does not fit; strict reading; an
// amount checked against its words.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sumtext/parse.h"
#include "sumtext/sumtext.h"

namespace {

using sumtext::Case;

// Builds a set with one bit per case, at the position of its enumerator value, to match the bits
// field of a parsed set. Every value must stay below 8, or the cast to unsigned char would drop
// its bit.
constexpr unsigned char Bits(std::initializer_list<Case> cases) {
  unsigned char bits = 0;
  for (const Case c : cases) bits |= static_cast<unsigned char>(1U << static_cast<unsigned>(c));
  return bits;
}

// The cases field is the whole set the words allow, not one expected case; unit is the noun's
// dictionary form, or empty when no noun follows.
struct CardinalCase {
  const char* text;
  int64_t value;
  unsigned char cases;
  const char* unit;
};

// The case set is what remains after all the words are combined. «Пять» is nominative or
// accusative, but «тысяча сто» is just nominative, since the accusative is «тысячу». «Двух» allows
// three cases and «студентов» removes the prepositional. The last row's magnitude is INT64_MAX +
// 1, so it cannot be held as a positive int64_t and negated afterwards.
const CardinalCase kCardinals[] = {
    {"двадцать один", 21, Bits({Case::nominative, Case::accusative}), ""},
    {"двадцати одного", 21, Bits({Case::genitive}), ""},
    {"двадцать одного", 21, Bits({Case::accusative}), ""},  // of living beings
    {"пять", 5, Bits({Case::nominative, Case::accusative}), ""},
    {"двух", 2, Bits({Case::genitive, Case::accusative, Case::prepositional}), ""},
    {"тысяча сто", 1100, Bits({Case::nominative}), ""},
    {"одна тысяча сто", 1100, Bits({Case::nominative}), ""},
    {"нуль", 0, Bits({Case::nominative, Case::accusative}), ""},
    {"ноль", 0, Bits({Case::nominative, Case::accusative}), ""},
    {"четырёхсот", 400, Bits({Case::genitive}), ""},
    {"ЧЕТЫРЁХСОТ", 400, Bits({Case::genitive}), ""},
    {"  Сорок \t  пять  ", 45, Bits({Case::nominative, Case::accusative}), ""},
    {"миллион тысяча", 1001000, Bits({Case::nominative}), ""},
    {"двумястами тысячами", 200000, Bits({Case::instrumental}), ""},
    {"восьмьюдесятью", 80, Bits({Case::instrumental}), ""},
    {"одной тысячей", 1000, Bits({Case::instrumental}), ""},
    {"одною тысячью", 1000, Bits({Case::instrumental}), ""},
    {"двадцати одному рублю", 21, Bits({Case::dative}), "рубль"},
    {"пять процентов", 5, Bits({Case::nominative, Case::accusative}), "процент"},
    {"двух студентов", 2, Bits({Case::genitive, Case::accusative}), "студент"},
    {"двадцать два студента", 22, Bits({Case::nominative, Case::accusative}), "студент"},
    {"три рабочих дня", 3, Bits({Case::nominative, Case::accusative}), "рабочий день"},
    {"пятью годами", 5, Bits({Case::instrumental}), "год"},
    {"минус пяти", -5, Bits({Case::genitive, Case::dative, Case::prepositional}), ""},
    {"Минус двадцать один градус", -21, Bits({Case::nominative, Case::accusative}), "градус"},
    {"девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона тридцать шесть "
     "миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч восемьсот семь",
     INT64_MAX, Bits({Case::nominative, Case::accusative}), ""},
    {"минус девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона тридцать шесть "
     "миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч восемьсот восемь рублей",
     INT64_MIN, Bits({Case::nominative, Case::accusative}), "рубль"},
};

TEST(ParseCardinal, ReadsRealTexts) {
  for (const auto& c : kCardinals) {
    const auto parsed = sumtext::parse_cardinal(c.text);
    EXPECT_EQ(parsed.value, c.value) << c.text;
    // Equality of the bits, so a case too many fails as well as a case missing.
    EXPECT_EQ(parsed.cases.bits, c.cases) << c.text;
    EXPECT_EQ(parsed.unit_name, c.unit) << c.text;
    EXPECT_TRUE(parsed.agrees) << c.text;
  }
}

TEST(ParseCardinal, ReportsTheGenderAndAnimacyTheWordsShow) {
  // «Одного» is shared by masculine and neuter, and as an accusative it can be used of living
  // beings, so the reading has to leave all of these open.
  const auto one = sumtext::parse_cardinal("одного");
  EXPECT_TRUE(one.genders.contains(sumtext::Gender::masculine));
  EXPECT_FALSE(one.genders.contains(sumtext::Gender::feminine));
  EXPECT_TRUE(one.genders.contains(sumtext::Gender::neuter));
  EXPECT_TRUE(one.animate_possible);
  // «Одну» is feminine alone, so the whole set is compared with a single bit rather than asked
  // whether it contains one.
  EXPECT_EQ(sumtext::parse_cardinal("одну").genders.bits, 1U << static_cast<unsigned>(sumtext::Gender::feminine));
  EXPECT_FALSE(sumtext::parse_cardinal("два").animate_possible);  // «вижу двух», not «вижу два»
  EXPECT_TRUE(sumtext::parse_cardinal("два студента").cases.contains(Case::nominative));
  // unit keeps the noun as it stands in the text, «рублей», while unit_name would give «рубль».
  EXPECT_EQ(sumtext::parse_cardinal("Пять рублей").unit, "рублей");
}

TEST(ParseCardinal, GivenNounForms) {
  // A noun the dictionary lacks, so that only the given forms can match.
  const sumtext::ParseOptions options{.noun = {"попугай", "попугая", "попугаев"}};
  EXPECT_EQ(sumtext::parse_cardinal("двадцать два попугая", options).unit_name, "попугай");
  // Twenty-two needs the second form and gets the third. This throws although strict is off,
  // unlike «пять рубля» below, whose noun is not given in the options and which is read as a
  // disagreement.
  EXPECT_THROW(sumtext::parse_cardinal("двадцать два попугаев", options), sumtext::Error);
}

// The message is the complete text of the error, with the input quoted first, so a change of
// wording has to be made here too.
struct Refusal {
  const char* text;
  const char* message;
};

// Each text raises invalid_input with its message.
template <typename Reader, std::size_t N>
void ExpectRefusals(Reader read, const Refusal (&refusals)[N]) {
  // The array comes by reference with its size deduced, so a table can gain rows without a count
  // to update. Each row is tried even if an earlier one failed.
  for (const auto& r : refusals) {
    try {
      read(r.text);
      // Reached just when the reader accepted the text; without it a missing error would pass as
      // success.
      ADD_FAILURE() << r.text;
    } catch (const sumtext::Error& e) {
      // The kind is checked apart from the message, since callers can branch on it while people
      // read the message.
      EXPECT_EQ(e.kind(), sumtext::ErrorKind::invalid_input) << r.text;
      EXPECT_STREQ(e.what(), r.message);
    }
  }
}

// The word named is the first that cannot continue the number, not the one a reader may blame. In
// «две тысячи три тысячи» the «три» still fits, as 2003, so the second «тысячи» is at fault.
// Hundreds, tens and ones must fall in order, scale words must go down, zero stands alone and one
// minus is the most allowed.
const Refusal kCardinalRefusals[] = {
    {"двадцать одного два", "'двадцать одного два': 'два' cannot follow 'одного'"},
    {"сто двести", "'сто двести': 'двести' cannot follow 'сто'"},
    {"пять двадцать", "'пять двадцать': 'двадцать' cannot follow 'пять'"},
    {"тысяча миллион", "'тысяча миллион': 'миллион' cannot follow 'тысяча'"},
    {"две тысячи три тысячи", "'две тысячи три тысячи': 'тысячи' cannot follow 'три'"},
    {"ноль пять", "'ноль пять': 'пять' cannot follow 'ноль'"},
    {"двадцатъ", "'двадцатъ': 'двадцатъ' is not a numeral"},
    {"пять кошек", "'пять кошек': 'кошек' cannot follow 'пять': it is neither a numeral nor a noun counted by one"},
    {"   ", "'   ': has no words"},
    {"минус", "'минус': has no number after 'минус'"},
    {"минус минус пять", "'минус минус пять': 'минус' is not a numeral"},
};

TEST(ParseCardinal, NamesTheFirstWordThatDoesNotFit) {
  // The lambda gives the function template a plain callable taking const char* and drops the
  // result, as just the error matters.
  ExpectRefusals([](const char* text) { sumtext::parse_cardinal(text); }, kCardinalRefusals);
}

TEST(ParseCardinal, RefusesValuesBeyondTheLargest) {
  // The first text is 2^63, one above INT64_MAX, though the same number after «минус» is valid.
  // Nine hundred and ninety-nine quintillions would not fit even in an unsigned 64-bit integer, so
  // a range check made after the sum had wrapped could miss it.
  for (const char* text : {"девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона "
                           "тридцать шесть миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять "
                           "тысяч восемьсот восемь",
                           "десять квинтиллионов", "девятьсот девяносто девять квинтиллионов",
                           // One below the lowest, -2^63 - 1.
                           "минус девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона "
                           "тридцать шесть миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять "
                           "тысяч восемьсот девять",
                           "минус десять квинтиллионов"}) {
    try {
      sumtext::parse_cardinal(text);
      ADD_FAILURE() << text;
    } catch (const sumtext::Error& e) {
      // These numerals are well formed, so the kind is out_of_range rather than invalid_input;
      // that tells a caller the words are good but the number is too large or too low.
      EXPECT_EQ(e.kind(), sumtext::ErrorKind::out_of_range) << text;
    }
  }
}

TEST(ParseCardinal, LenientReadsMixedFormsStrictRefusesThem) {
  // Each text has a clear value but forms that do not agree: genitive with nominative, masculine
  // with feminine, a nominative after a genitive, and a noun in the form for 2 to 4 after five.
  // Lenient reading returns the value and clears agrees; strict throws.
  for (const char* text : {"двадцати одна", "два тысячи", "двух тысяч пять", "пять рубля"}) {
    const auto lenient = sumtext::parse_cardinal(text);
    EXPECT_FALSE(lenient.agrees) << text;
    EXPECT_THROW(sumtext::parse_cardinal(text, {.strict = true}), sumtext::Error) << text;
  }
  EXPECT_TRUE(sumtext::parse_cardinal("два тысячи").gender_mismatch);
  // The word reported is «два», although it comes before the «тысячи» it fails to match.
  EXPECT_EQ(sumtext::parse_cardinal("два тысячи").disagreeing, "два");
  // «Двадцати» is not a nominative and «одна» is, so the clash is one of case and the gender flag
  // must stay off.
  EXPECT_FALSE(sumtext::parse_cardinal("двадцати одна").gender_mismatch);
}

// Just the value is checked here; the cases and genders of ordinals are covered by the round trip
// tests.
struct OrdinalCase {
  const char* text;
  int64_t value;
};

// Usually just the last word is ordinal and the words before it are added as cardinals: «две
// тысячи двадцать шестого» is 2000 + 20 + 6. A round thousand joins its multiplier in one word, so
// «стодвадцатитысячный» is 120 * 1000, while «один миллион тысячный» is a sum, 1000000 + 1000.
const OrdinalCase kOrdinals[] = {
    {"двадцать первый", 21},
    {"двухтысячного", 2000},
    {"стодвадцатитысячный", 120000},
    {"двадцатиоднотысячной", 21000},
    {"тысячному", 1000},
    {"сороковым", 40},
    {"третьей", 3},
    {"третьего", 3},
    {"Четвёртую", 4},
    {"сто первом", 101},
    {"один миллион тысячный", 1001000},
    {"миллионный", 1000000},
    {"две тысячи двадцать шестого", 2026},
    {"пятой странице", 5},
    {"второго студента", 2},
};

TEST(ParseOrdinal, ReadsRealTexts) {
  // The texts go through the default lenient reading, with a noun after the ordinal in the last
  // two rows.
  for (const auto& c : kOrdinals) EXPECT_EQ(sumtext::parse_ordinal(c.text).value, c.value) << c.text;
}

// «Двадцать тысячный» fails because 20000 as an ordinal is one word, «двадцатитысячный»; in two
// words it is not taken as 20 * 1000. «Сто сотый» would fill the hundreds twice. A cardinal alone
// is refused too, since nothing in it is ordinal.
const Refusal kOrdinalRefusals[] = {
    {"двадцать", "'двадцать': 'двадцать' is a cardinal numeral; an ordinal ends in an ordinal word"},
    {"двадцать тысячный", "'двадцать тысячный': 'тысячный' cannot follow 'двадцать'"},
    {"первый второй",
     "'первый второй': 'второй' cannot follow 'первый': it is neither a numeral nor a noun counted by one"},
    {"сто сотый", "'сто сотый': 'сотый' cannot follow 'сто'"},
};

TEST(ParseOrdinal, NamesTheFirstWordThatDoesNotFit) {
  ExpectRefusals([](const char* text) { sumtext::parse_ordinal(text); }, kOrdinalRefusals);
}

// minor is 0 both when the text says zero and when it has no minor part, so the table cannot tell
// the two apart.
struct MoneyCase {
  const char* text;
  int64_t units;
  int64_t minor;
  const char* currency;
  sumtext::MoneyFormat format;
};

// The format is recognised from the text: digits followed by words in brackets mean contract,
// minor units spelled in words mean words, and the others here are accounting, even «1 234 руб. 56
// коп.», which has digits alone. A minus goes to both parts, giving -2 and -1. A two-word currency
// such as «белорусских рублей» must not be taken for plain roubles.
const MoneyCase kMoney[] = {
    {"Одна тысяча двести тридцать четыре рубля 56 копеек.", 1234, 56, "RUB", sumtext::MoneyFormat::accounting},
    {"Тысяча двести тридцать четыре рубля 56 копеек", 1234, 56, "RUB", sumtext::MoneyFormat::accounting},
    {"1 234 (одна тысяча двести тридцать четыре) рубля 56 копеек", 1234, 56, "RUB", sumtext::MoneyFormat::contract},
    {"85 000 (восемьдесят пять тысяч) рублей 00 копеек", 85000, 0, "RUB", sumtext::MoneyFormat::contract},
    {"Сорок пять рублей.", 45, 0, "RUB", sumtext::MoneyFormat::accounting},
    {"Два доллара США 01 цент.", 2, 1, "USD", sumtext::MoneyFormat::accounting},
    {"двадцати одному рублю одной копейке", 21, 1, "RUB", sumtext::MoneyFormat::words},
    {"Одна тысяча две иены.", 1002, 0, "JPY", sumtext::MoneyFormat::accounting},
    {"Минус два рубля 01 копейка.", -2, -1, "RUB", sumtext::MoneyFormat::accounting},
    {"Ноль рублей 50 копеек", 0, 50, "RUB", sumtext::MoneyFormat::accounting},
    {"1 234 руб. 56 коп.", 1234, 56, "RUB", sumtext::MoneyFormat::accounting},
    {"пять белорусских рублей 05 копеек", 5, 5, "BYN", sumtext::MoneyFormat::accounting},
    {"три фунта стерлингов 10 пенсов", 3, 10, "GBP", sumtext::MoneyFormat::accounting},
};

TEST(ParseMoney, ReadsPaymentOrdersAndContracts) {
  for (const auto& c : kMoney) {
    const auto parsed = sumtext::parse_money(c.text);
    EXPECT_EQ(parsed.units, c.units) << c.text;
    EXPECT_EQ(parsed.minor, c.minor) << c.text;
    EXPECT_EQ(parsed.currency, c.currency) << c.text;
    // The format matters beyond this test: check_money offers its correct words in the format the
    // given words were written in.
    EXPECT_EQ(parsed.format, c.format) << c.text;
  }
}

// The first message shows how a long text is quoted: it is cut after 40 characters, counted as
// letters and not as UTF-8 bytes, and an ellipsis follows. The minus is quoted as it was typed,
// «Минус» or a hyphen. Yen with a minor part are refused at the number 05, before the noun after
// it is looked at.
const Refusal kMoneyRefusals[] = {
    {"1 235 (одна тысяча двести тридцать четыре) рубля 56 копеек",
     "'1 235 (одна тысяча двести тридцать четыр…': the digits say 1235 but the words say 1234"},
    {"пять тугриков", "'пять тугриков': 'тугриков' is not the unit of a currency"},
    {"пять рублей 05 центов", "'пять рублей 05 центов': 'центов' is not the minor unit of the currency"},
    {"пять иен 05 сенов", "'пять иен 05 сенов': '05': the currency has no minor unit"},
    {"1 234 (одна тысяча рубля", "'1 234 (одна тысяча рубля': the bracket after the digits is not closed"},
    {"Минус", "'Минус': has no amount after 'Минус'"},
    {"-", "'-': has no amount after '-'"},
};

TEST(ParseMoney, NamesWhatDoesNotFit) {
  ExpectRefusals([](const char* text) { sumtext::parse_money(text); }, kMoneyRefusals);
}

// The value is whole + fraction / 10^decimals, so 1, 25, 2 stands for 1.25 and 1, 1, 6 for
// 1.000001.
struct FractionCase {
  const char* text;
  int64_t whole;
  int64_t fraction;
  int decimals;
  const char* unit;
};

// The denominator word sets decimals: tenths 1, hundredths 2, millionths 6, and 0 when there is no
// fraction. The whole part may be missing, as in «пять десятых», which gives 0, 5, 1. A minus is
// carried by both parts, and with whole 0 just the fraction can show it, as in the last row.
const FractionCase kFractions[] = {
    {"двенадцать целых пять десятых процента", 12, 5, 1, "процент"},
    {"нуль целых пять десятых", 0, 5, 1, ""},
    {"ноль целых одна десятая", 0, 1, 1, ""},
    {"одна целая двадцать пять сотых", 1, 25, 2, ""},
    {"двумя целыми двадцатью пятью сотыми", 2, 25, 2, ""},
    {"пять десятых", 0, 5, 1, ""},
    {"три целых четырнадцать сотых", 3, 14, 2, ""},
    {"одна целая одна миллионная", 1, 1, 6, ""},
    {"семь процентов", 7, 0, 0, "процент"},
    {"минус две целых пять десятых", -2, -5, 1, ""},
    {"минус пять сотых процента", 0, -5, 2, "процент"},
};

TEST(ParseFraction, ReadsRatesAndSchoolExamples) {
  for (const auto& c : kFractions) {
    const auto parsed = sumtext::parse_fraction(c.text);
    // Whole, fraction and decimals are compared as integers, so no rounding of a floating-point
    // value can blur the check.
    EXPECT_EQ(parsed.whole, c.whole) << c.text;
    EXPECT_EQ(parsed.fraction, c.fraction) << c.text;
    EXPECT_EQ(parsed.decimals, c.decimals) << c.text;
    EXPECT_EQ(parsed.reading.unit_name, c.unit) << c.text;
  }
  EXPECT_THROW(sumtext::parse_fraction("пятнадцать десятых"), sumtext::Error);  // more than one whole
}

// A year of 0 marks a row that must be refused; month and day are 0 when the text names just a
// year.
struct DateCase {
  const char* text;
  int year, month, day;
};

// The year may be one word, «двухтысячного», or a cardinal with an ordinal at its end, and the
// day's case need not be the year's. In the last row 29 February 2000 is a real day, so the
// refusal does not come from the calendar.
const DateCase kDates[] = {
    {"двадцать первого декабря две тысячи двадцать шестого года", 2026, 12, 21},
    {"первое января двухтысячного года", 2000, 1, 1},
    {"тысяча девятьсот девяносто девятом году", 1999, 0, 0},
    {"девятое мая тысяча девятьсот сорок пятого года", 1945, 5, 9},
    {"в двадцать девятое февраля двухтысячного года", 0, 0, 0},
};

TEST(ParseDate, ReadsDatesAndYears) {
  for (const auto& c : kDates) {
    // Refused rows have no fields to compare, so the loop moves on once the throw is seen.
    if (c.year == 0) {
      EXPECT_THROW(sumtext::parse_date(c.text), sumtext::Error) << c.text;
      continue;
    }
    const auto parsed = sumtext::parse_date(c.text);
    EXPECT_EQ(parsed.year, c.year) << c.text;
    EXPECT_EQ(parsed.month, c.month) << c.text;
    EXPECT_EQ(parsed.day, c.day) << c.text;
  }
  // February has no day 30 in any year, though the words themselves are well formed, so reading
  // them is not enough and the day must be checked against the month.
  EXPECT_THROW(sumtext::parse_date("тридцатое февраля две тысячи двадцать шестого года"), sumtext::Error);
  // The year is 2100, which divides by 100 but not by 400 and so has no 29 February. A rule of
  // every fourth year alone would accept it.
  EXPECT_THROW(sumtext::parse_date("двадцать девятое февраля две тысячи сотого года"), sumtext::Error);
}

// word is the one at fault as it was typed, and stays empty when no single word is; suggestion is
// filled just for a misspelling.
struct CheckCase {
  const char* amount;
  const char* words;
  sumtext::Difference difference;
  const char* word;
  const char* suggestion;
};

// Two rows show the sides of case_form. In «Двадцати один рубль» the words disagree with each
// other, so one can be named. In «Двадцати одного рубля» they agree in the genitive, but the
// nominative was expected, so word is empty. The currency row fails because the amount is taken in
// roubles by default.
const CheckCase kChecks[] = {
    {"1234.56", "Одна тысяча двести тридцать четыре рубля 56 копеек.", sumtext::Difference::none, "", ""},
    {"1234.56", "Тысяча двести тридцать четыре рубля 56 копеек", sumtext::Difference::none, "", ""},
    {"1234.56", "Одна тысяча двести тридцать пять рублей 56 копеек.", sumtext::Difference::value, "", ""},
    {"2000", "Два тысячи рублей 00 копеек.", sumtext::Difference::gender, "Два", ""},
    {"21", "Двадцати один рубль 00 копеек.", sumtext::Difference::case_form, "один", ""},
    {"21", "Двадцати одного рубля 00 копеек.", sumtext::Difference::case_form, "", ""},
    {"21", "Двадцать один доллар США 00 центов.", sumtext::Difference::currency, "", ""},
    {"21", "Двадцть один рубль 00 копеек.", sumtext::Difference::spelling, "Двадцть", "двадцать"},
    {"21", "Двадцать один рупль 00 копеек.", sumtext::Difference::spelling, "рупль", "рубль"},
    {"21", "совсем не сумма", sumtext::Difference::not_amount, "", ""},
    // Amounts are read as money() reads them: with a mark after them, grouped by any space.
    {"12 руб.", "Двенадцать рублей 00 копеек.", sumtext::Difference::none, "", ""},
    {"1 234,56 ₽", "Одна тысяча двести тридцать четыре рубля 56 копеек.", sumtext::Difference::none, "", ""},
    {"1\u202F234.56", "Одна тысяча двести тридцать четыре рубля 56 копеек.", sumtext::Difference::none, "", ""},
};

TEST(CheckMoney, NamesTheDifference) {
  for (const auto& c : kChecks) {
    const auto check = sumtext::check_money(c.amount, c.words);
    EXPECT_EQ(check.difference, c.difference) << c.words << ": " << check.message;
    // matches has to follow from difference in both directions, so a difference may not come with
    // a match, nor a refusal without a reason.
    EXPECT_EQ(check.matches, c.difference == sumtext::Difference::none) << c.words;
    EXPECT_EQ(check.word, c.word) << c.words;
    EXPECT_EQ(check.suggestion, c.suggestion) << c.words;
    // The expected words depend on the amount alone, written with default options; they must be
    // there even when the given words are no amount at all.
    EXPECT_EQ(check.expected, sumtext::money(c.amount)) << c.words;
  }
}

// An empty report stands for words that match.
struct ReportCase {
  const char* amount;
  const char* words;
  const char* report;
};

// The correct words stand in the format and case the words were written in.
const ReportCase kReports[] = {
    {"1234.56", "Одна тысяча двести тридцать четыре рубля 56 копеек.", ""},
    {"1234.56", "Одна тысяча двести тридцать четыре рубля 65 копеек.",
     "the minor units differ: the words say 65, the amount has 56; in words: "
     "Одна тысяча двести тридцать четыре рубля 56 копеек."},
    {"1234.56", "Одна тысяча двести тридцать четыре рубля",
     "the minor units are missing: the amount is 1234.56; in words: "
     "Одна тысяча двести тридцать четыре рубля 56 копеек."},
    {"45", "Сорок пять рублей.", ""},
    {"46", "Сорок пять рублей сорок пять копеек.",
     "the words say 45.45, the amount is 46; in words: Сорок шесть рублей ноль копеек."},
    {"46.5", "Сорока пяти рублей 50 копеек.",
     "the words say 45.50, the amount is 46.50; in words: Сорока шести рублей 50 копеек."},
    // An amount as parse_as writes it carries its currency.
    {"2.01 USD", "Два доллара США 01 цент.", ""},
    {"2.01 USD", "Два рубля 01 копейка.",
     "the words name RUB, the amount is in USD; in words: Два доллара США 01 цент."},
    // The amount is the one the words are written from, its mark read as money() reads it.
    {"12 руб.", "Двенадцать рублей 50 копеек.",
     "the minor units differ: the words say 50, the amount has 0; in words: Двенадцать рублей 00 копеек."},
};

TEST(CheckMoney, ReportsTheDifferenceWithTheCorrectWords) {
  // The report narrows to what differs. With 1234.56 against 65 kopecks just the minor units are
  // named; with 46 against 45.45 both parts differ, so the full amounts are given. Words without
  // minor units pass for 45 but not for 1234.56, where something is missing. The genitive of
  // «Сорока пяти» is kept in the correction.
  for (const auto& c : kReports) {
    EXPECT_EQ(sumtext::check_report(sumtext::check_money(c.amount, c.words)), c.report) << c.words;
  }
}

// reading holds tab-separated fields: cases, genders, number and noun, with a fifth naming the
// word at fault when the forms disagree. A dash stands for what the words do not settle.
struct ValueCase {
  sumtext::Conversion kind;
  const char* text;
  const char* value;
  const char* reading;
};

// The number is that of the noun's form, not of the count: «три рабочих дня» gives sg because
// «дня» is singular, while «трём рабочим дням» gives pl. «Двадцать один студент» is just
// nominative, as the accusative of a living being would be «одного студента». Yen have no decimals
// in the value, and a date reports its case alone.
const ValueCase kValues[] = {
    {sumtext::Conversion::cardinal, "двух рублей", "2", "gen\tm\tpl\tрубль"},
    {sumtext::Conversion::cardinal, "минус пяти", "-5", "gen,dat,pre\tm,f,n\t-\t-"},
    {sumtext::Conversion::cardinal, "двадцать один студент", "21", "nom\tm\tsg\tстудент"},
    {sumtext::Conversion::cardinal, "три рабочих дня", "3", "nom,acc\tm\tsg\tрабочий день"},
    {sumtext::Conversion::cardinal, "трём рабочим дням", "3", "dat\tm\tpl\tрабочий день"},
    {sumtext::Conversion::cardinal, "пять рубля", "5", "nom,acc\tm,f,n\t-\tрубль\tdisagrees: 'рубля'"},
    {sumtext::Conversion::ordinal, "двухтысячного", "2000", "gen,acc\tm,n\t-\t-"},
    {sumtext::Conversion::money, "Сорок пять рублей 05 копеек.", "45.05 RUB", "nom,acc\tm\tpl\tрубль"},
    {sumtext::Conversion::money, "Минус одна тысяча двести тридцать четыре иены.", "-1234 JPY", "nom\tf\tsg\tиена"},
    {sumtext::Conversion::fraction, "двенадцать целых пять десятых процента", "12.5", "nom,acc\tm\tsg\tпроцент"},
    {sumtext::Conversion::fraction, "минус пять сотых", "-0.05", "nom,acc\tm,f,n\t-\t-"},
    {sumtext::Conversion::date, "двадцать первого декабря две тысячи двадцать шестого года", "2026-12-21",
     "gen\t-\t-\t-"},
    {sumtext::Conversion::date, "первое мая тысяча девятьсот сорок пятого года", "1945-05-01", "nom,acc\t-\t-\t-"},
    {sumtext::Conversion::date, "тысяча девятьсот девяносто девятом году", "1999", "pre\t-\t-\t-"},
};

TEST(ParseAs, GivesTheValueAsTextAndTheReadingOfTheWords) {
  for (const auto& c : kValues) {
    // One entry point serves all the kinds; each value comes back as text, so amounts, fractions
    // and dates fit the same comparison.
    const auto parsed = sumtext::parse_as(c.kind, c.text);
    EXPECT_EQ(parsed.value, c.value) << c.text;
    EXPECT_EQ(sumtext::describe_reading(parsed.reading), c.reading) << c.text;
  }
}

TEST(ParseOptions, AreSetByNameAndRefuseOthers) {
  sumtext::ParseOptions options;
  // The name is matched in any letter case, and «yes» is accepted as true.
  sumtext::set_option(options, "Strict", "yes");
  EXPECT_TRUE(options.strict);
  try {
    sumtext::set_option(options, "strikt", "true");
    // Guards against the unknown name being ignored: without a throw the message check below would
    // never run.
    ADD_FAILURE();
  } catch (const sumtext::Error& e) {
    EXPECT_EQ(e.kind(), sumtext::ErrorKind::invalid_argument);
    // The message offers the close name and then lists the valid ones, so adding an option to
    // parse changes this text.
    EXPECT_STREQ(e.what(), "'strikt' is not an option of parse; did you mean 'strict'? The options: strict");
  }
  // The name is right and the value is not a yes or no, which must also be refused rather than
  // read as false.
  EXPECT_THROW(sumtext::set_option(options, "strict", "maybe"), sumtext::Error);
}

}  // namespace
