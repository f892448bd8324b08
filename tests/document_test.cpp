// Numbers as documents write them: «минус» below zero in every case, exact amounts, the
// locative «году» after a cardinal, and the spelling switches (ё, «нуль», a bare «тысяча»).
// The expected texts are typed from the grammar.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "numerals/nouns.h"
#include "numerals/words.h"
#include "sumtext/sumtext.h"
#include "test_text.h"

namespace {

using sumtext::Case;
using sumtext::ErrorKind;
using sumtext::Gender;
using sumtext::Negative;

// Table tests of numbers in words as documents need them: signs, exact amounts, the locative,
// spelling switches and text supplied by the caller. A row pairs a value with the options of one
// call and the expected text, and ExpectCardinals sends such rows through sumtext::cardinal.
// Ordinals, fractions and money are put through the same switches by loops of their own or by
// single calls. Tests of refusals make the call inside a try, report a failure if nothing is
// thrown, and then check the error's kind and message.
struct CardinalRow {
  int64_t value;
  sumtext::CardinalOptions options;
  const char* want;
};

// Takes a span so that each test can pass its own local array, whatever its length.
void ExpectCardinals(std::span<const CardinalRow> rows) {
  for (const CardinalRow& r : rows) {
    // The try stands inside the loop: an error from one row is reported with its value, and the
    // rows after it still run.
    try {
      EXPECT_EQ(sumtext::cardinal(r.value, r.options), r.want) << r.value;
    } catch (const sumtext::Error& e) {
      ADD_FAILURE() << r.value << ": " << e.what();
    }
  }
}

// The word минус does not decline; the number after it does, and the noun agrees with the number
// as if it had no sign. So -21 in the dative ends in одному рублю, and -2 in the accusative gives
// двух студентов, because an animate noun takes the genitive there. With a mask the result is
// digits, and the sign is a plain hyphen.
TEST(Minus, LeadsTheWordsOfACardinalInEveryCase) {
  // INT64_MIN is the edge row: its magnitude, 9223372036854775808, is one more than int64_t can
  // hold, so it cannot be had by negating the value in that type. The last group, 808, shows
  // whether the final unit was lost.
  const CardinalRow rows[] = {
      {-5, {}, "минус пять"},
      {-5, {.grammatical_case = Case::genitive}, "минус пяти"},
      {-5, {.grammatical_case = Case::instrumental}, "минус пятью"},
      {-5, {.grammatical_case = Case::dative}, "минус пяти"},
      {-1, {.grammatical_case = Case::accusative, .gender = Gender::feminine}, "минус одну"},
      {-5, {.grammatical_case = Case::genitive, .unit = "рубль"}, "минус пяти рублей"},
      {-21, {.grammatical_case = Case::dative, .unit = "рубль"}, "минус двадцати одному рублю"},
      {-2, {.grammatical_case = Case::accusative, .unit = "студент"}, "минус двух студентов"},
      {-2, {.noun = "рубль,рубля,рублей"}, "минус два рубля"},
      {-5, {.grammatical_case = Case::genitive, .noun = "градуса,градусов"}, "минус пяти градусов"},
      {-5, {.mask = "%d"}, "-5"},
      {INT64_MIN,
       {},
       "минус девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона тридцать шесть "
       "миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч восемьсот восемь"},
  };
  ExpectCardinals(rows);
}

TEST(Minus, LeadsAFraction) {
  // The value is text, which keeps the sign of -0,5 and the number of decimals as written.
  struct Row {
    const char* value;
    sumtext::FractionOptions options;
    const char* want;
  };
  // The sign belongs to the whole number, not to its integer part: -0,5 has a zero before the
  // comma and still begins with минус. The unit after a fraction stands in the genitive singular,
  // процента, whatever the digits. A value without decimals, such as -7, is written as a plain
  // cardinal.
  const Row rows[] = {
      {"-2,5", {}, "минус две целых пять десятых"},
      {"-2,5", {.grammatical_case = Case::genitive}, "минус двух целых пяти десятых"},
      {"-12,5", {.unit = "процент"}, "минус двенадцать целых пять десятых процента"},
      {"-0,5", {}, "минус ноль целых пять десятых"},
      {"-7", {.grammatical_case = Case::instrumental}, "минус семью"},
      {"-0,0", {}, "ноль целых ноль десятых"},  // zero is not below zero
  };
  for (const Row& r : rows) EXPECT_EQ(sumtext::fraction(r.value, r.options), r.want) << r.value;
}

TEST(Minus, RefusedWhenAskedAndNeverForAnOrdinal) {
  // The calls go to different functions with different option types, so each is stored as a
  // std::function without arguments.
  struct Row {
    std::function<void()> call;
    const char* message;
  };
  // Cardinals and fractions are refused only because the option asks for it, while ordinal and
  // money refuse with their default options. The message quotes a value given as text and leaves
  // an integer bare.
  const Row rows[] = {
      {[] { sumtext::cardinal(-5, {.negative = Negative::refuse}); },
       "-5 is below zero; a negative number has no words"},
      {[] { sumtext::cardinal(-5, {.noun = "рубль", .negative = Negative::refuse}); },
       "-5 is below zero; a negative number has no words"},
      {[] { sumtext::fraction("-2,5", {.negative = Negative::refuse}); },
       "'-2,5' is below zero; a negative number has no words"},
      {[] { sumtext::ordinal(-5); }, "-5 is below zero; a negative number has no ordinal"},
      {[] { sumtext::money("-5"); }, "'-5' is below zero"},
  };
  for (const Row& r : rows) {
    try {
      r.call();
      // ADD_FAILURE records the failure without throwing, so the catch below does not see it.
      ADD_FAILURE() << "no error for " << r.message;
    } catch (const sumtext::Error& e) {
      EXPECT_EQ(e.kind(), ErrorKind::out_of_range) << e.what();
      // Looks for the expected words inside the message, which may hold more than them.
      EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
    }
  }
  // Only the type of the error is checked for this cast value, not its kind or its message.
  EXPECT_THROW(sumtext::cardinal(-5, {.negative = static_cast<Negative>(2)}), sumtext::Error);
}

TEST(ExactAmount, RefusesMoreDecimalsThanTheCurrencyHas) {
  struct Row {
    const char* amount;
    const char* currency;
    const char* message;
  };
  // The decimals are counted as written, so 12.340 is refused although its last zero adds nothing
  // to the amount. A currency given by its name is reported by its code: доллар США becomes USD.
  const Row refused[] = {
      {"12.345", "RUB", "'12.345' has 3 decimals; RUB has 2"},
      {"12.340", "RUB", "'12.340' has 3 decimals; RUB has 2"},
      {"12.5", "JPY", "'12.5' has 1 decimal; JPY has 0"},
      {"1.001", "доллар США", "'1.001' has 3 decimals; USD has 2"},
  };
  for (const Row& r : refused) {
    try {
      sumtext::money(r.amount, {.currency = r.currency, .exact = true});
      ADD_FAILURE() << "no error for " << r.amount;
    } catch (const sumtext::Error& e) {
      // The kind is invalid_input because the amount is at fault, not the options.
      EXPECT_EQ(e.kind(), ErrorKind::invalid_input) << e.what();
      // Compares the characters of the whole message; EXPECT_EQ on two C strings would compare
      // their addresses.
      EXPECT_STREQ(e.what(), r.message);
    }
  }
  // Having fewer decimals than the currency is no error: 12.3 is filled up to 30 копеек and 12 yen
  // has no minor part to write.
  EXPECT_EQ(sumtext::money("12.34", {.exact = true}), "Двенадцать рублей 34 копейки.");
  EXPECT_EQ(sumtext::money("12.3", {.exact = true}), "Двенадцать рублей 30 копеек.");
  EXPECT_EQ(sumtext::money("12", {.currency = "JPY", .exact = true}), "Двенадцать иен.");
  EXPECT_EQ(sumtext::money("12.345"), "Двенадцать рублей 35 копеек.");  // rounded unless exact
}

// The special form году belongs to the singular, so it appears after 1 and 21, while 5 takes
// годах. The noun час has such a form too, but a cardinal leaves it at часе. The dative of год
// happens to be spelled году as well.
TEST(Locative, FollowsACardinalWhereTheNounTakesIt) {
  const CardinalRow rows[] = {
      {1, {.grammatical_case = Case::prepositional, .unit = "год"}, "одном году"},
      {21, {.grammatical_case = Case::prepositional, .unit = "год"}, "двадцати одном году"},
      {5, {.grammatical_case = Case::prepositional, .unit = "год"}, "пяти годах"},
      {1, {.grammatical_case = Case::prepositional, .unit = "час"}, "одном часе"},
      {1, {.grammatical_case = Case::prepositional, .unit = "день"}, "одном дне"},
      {1, {.grammatical_case = Case::dative, .unit = "год"}, "одному году"},
  };
  ExpectCardinals(rows);
  // The same noun after an ordinal does take the locative: часу here against часе after the
  // cardinal above.
  EXPECT_EQ(sumtext::ordinal(1, {.grammatical_case = Case::prepositional, .unit = "час"}), "первом часу");
  // The Windows-1251 interface agrees its nouns by the same rule.
  const svNumerals::TNoun& year = svNumerals::NounByName(testing_text::Ansi("год"));
  // This overload gets the noun as one object in place of separate forms. The result is turned
  // into UTF-8 to compare it with the literal.
  EXPECT_EQ(testing_text::Utf8(svNumerals::TCustomWord::Num2Word(21, svNumerals::wpP, year)), "двадцати одном году");
}

// Every word of the tables that the grammar writes with ё.
TEST(Yo, WritesEveryWordThatTakesIt) {
  // The switch reaches into compound words such as трёхсот, into the noun's ending, рублём, and
  // past an adjective that has no ё of its own. The animate accusative of 3 borrows the genitive,
  // so it takes ё as well. The last row shows that a noun given by the caller does not stop the
  // number itself from being written with ё.
  const CardinalRow rows[] = {
      {3, {.grammatical_case = Case::genitive, .yo = true}, "трёх"},
      {4, {.grammatical_case = Case::genitive, .yo = true}, "четырёх"},
      {3, {.grammatical_case = Case::prepositional, .yo = true}, "трёх"},
      {4, {.grammatical_case = Case::prepositional, .yo = true}, "четырёх"},
      {3, {.grammatical_case = Case::accusative, .animate = true, .yo = true}, "трёх"},
      {3, {.grammatical_case = Case::dative, .yo = true}, "трём"},
      {4, {.grammatical_case = Case::dative, .yo = true}, "четырём"},
      {300, {.grammatical_case = Case::genitive, .yo = true}, "трёхсот"},
      {400, {.grammatical_case = Case::genitive, .yo = true}, "четырёхсот"},
      {300, {.grammatical_case = Case::dative, .yo = true}, "трёмстам"},
      {400, {.grammatical_case = Case::dative, .yo = true}, "четырёмстам"},
      {300, {.grammatical_case = Case::prepositional, .yo = true}, "трёхстах"},
      {400, {.grammatical_case = Case::prepositional, .yo = true}, "четырёхстах"},
      {0, {.grammatical_case = Case::instrumental, .yo = true}, "нолём"},
      {0, {.grammatical_case = Case::instrumental, .yo = true, .nul = true}, "нулём"},
      {1, {.grammatical_case = Case::instrumental, .unit = "рубль", .yo = true}, "одним рублём"},
      {1,
       {.grammatical_case = Case::instrumental, .unit = "белорусский рубль", .yo = true},
       "одним белорусским рублём"},
      {1, {.grammatical_case = Case::instrumental, .unit = "день", .yo = true}, "одним днём"},
      {1, {.grammatical_case = Case::instrumental, .unit = "рабочий день", .yo = true}, "одним рабочим днём"},
      {343, {.grammatical_case = Case::genitive, .yo = true}, "трёхсот сорока трёх"},
      {4000, {.grammatical_case = Case::genitive, .yo = true}, "четырёх тысяч"},
      {-3, {.grammatical_case = Case::genitive, .yo = true}, "минус трёх"},
      {3, {.grammatical_case = Case::genitive, .noun = "рубля,рублей", .yo = true}, "трёх рублей"},
  };
  ExpectCardinals(rows);
  // Ordinals need a row type of their own because their options are a different type.
  struct OrdinalRow {
    int64_t value;
    sumtext::OrdinalOptions options;
    const char* want;
  };
  // In 24 only the last word is an ordinal, so ё falls there. A round number of thousands is one
  // compound word built on the genitive of its multiplier, which puts ё in the middle: 34000 gives
  // тридцатичетырёхтысячный.
  const OrdinalRow ordinals[] = {
      {4, {.yo = true}, "четвёртый"},
      {4, {.grammatical_case = Case::genitive, .gender = Gender::feminine, .yo = true}, "четвёртой"},
      {24, {.grammatical_case = Case::instrumental, .yo = true}, "двадцать четвёртым"},
      {300, {.yo = true}, "трёхсотый"},
      {400, {.grammatical_case = Case::genitive, .yo = true}, "четырёхсотого"},
      {3000, {.yo = true}, "трёхтысячный"},
      {34000, {.yo = true}, "тридцатичетырёхтысячный"},
      {1, {.grammatical_case = Case::instrumental, .unit = "день", .yo = true}, "первым днём"},
      {4, {.grammatical_case = Case::prepositional, .unit = "час", .yo = true}, "четвёртом часу"},
  };
  for (const OrdinalRow& r : ordinals) EXPECT_EQ(sumtext::ordinal(r.value, r.options), r.want) << r.value;
  EXPECT_EQ(sumtext::money("3", {.grammatical_case = Case::genitive, .yo = true}), "Трёх рублей 00 копеек.");
  EXPECT_EQ(sumtext::money("1", {.grammatical_case = Case::instrumental, .yo = true}), "Одним рублём 00 копеек.");
  // The words format spells out the kopecks too, so 4.04 tests ё in both parts of the amount.
  EXPECT_EQ(
      sumtext::money("4.04", {.grammatical_case = Case::dative, .format = sumtext::MoneyFormat::words, .yo = true}),
      "Четырём рублям четырём копейкам.");
  // Both the integer part and the numerator take ё, here in three and four.
  EXPECT_EQ(sumtext::fraction("3,4", {.grammatical_case = Case::genitive, .yo = true}), "трёх целых четырёх десятых");
}

// Words that keep е whatever the switch, and the text the caller gave.
TEST(Yo, LeavesAloneWhatKeepsE) {
  // Forms like тремя and копеек show that the switch cannot be a blanket change of е to ё. Text
  // from the caller keeps its spelling: рублем stays as given in noun, and also when it is
  // declined from forms, while the built-in unit рубль gives рублём under the same switch. The
  // noun четверть is a trap for a search by letters, since it begins like четвертый, which does
  // change.
  const CardinalRow rows[] = {
      {3, {.grammatical_case = Case::instrumental, .yo = true}, "тремя"},
      {4, {.grammatical_case = Case::instrumental, .yo = true}, "четырьмя"},
      {300, {.grammatical_case = Case::instrumental, .yo = true}, "тремястами"},
      {5, {.grammatical_case = Case::genitive, .unit = "копейка", .yo = true}, "пяти копеек"},
      {1, {.grammatical_case = Case::instrumental, .unit = "неделя", .yo = true}, "одной неделей"},
      {1, {.grammatical_case = Case::instrumental, .noun = "рублем,рублями,,рублями", .yo = true}, "одним рублем"},
      {1, {.gender = Gender::feminine, .forms = "четверть,четверти,четвертей", .yo = true}, "одна четверть"},
      {2, {.gender = Gender::feminine, .forms = "четверть,четверти,четвертей", .yo = true}, "две четверти"},
      {1,
       {.grammatical_case = Case::instrumental, .gender = Gender::masculine, .forms = "рубль,рубля,рублей", .yo = true},
       "одним рублем"},
      {3, {.grammatical_case = Case::genitive}, "трех"},  // е unless asked
      {1, {.grammatical_case = Case::instrumental, .unit = "рубль"}, "одним рублем"},
  };
  ExpectCardinals(rows);
  EXPECT_EQ(sumtext::ordinal(3, {.yo = true}), "третий");
  // With no decimals the fraction is written as a cardinal with the caller's noun, which must keep
  // its е on this path too.
  EXPECT_EQ(sumtext::fraction("2", {.forms = "четверть,четверти,четвертей", .gender = Gender::feminine, .yo = true}),
            "две четверти");
  EXPECT_EQ(sumtext::ordinal(4), "четвертый");
}

TEST(Nul, WritesTheNulSeries) {
  // The switch replaces the number word zero through all six cases, but not the same word when it
  // is the caller's noun, so 0 with the noun ноль gives нуль нолей. After zero the noun stands in
  // the genitive plural. The zero digit in 10 is no word of its own, and the switch leaves it
  // alone.
  const CardinalRow rows[] = {
      {0, {.nul = true}, "нуль"},
      {0, {.grammatical_case = Case::genitive, .nul = true}, "нуля"},
      {0, {.grammatical_case = Case::accusative, .nul = true}, "нуль"},
      {0, {.grammatical_case = Case::dative, .nul = true}, "нулю"},
      {0, {.grammatical_case = Case::instrumental, .nul = true}, "нулем"},
      {0, {.grammatical_case = Case::prepositional, .nul = true}, "нуле"},
      {0, {.grammatical_case = Case::genitive, .unit = "рубль", .nul = true}, "нуля рублей"},
      {0, {.noun = "ноль,ноля,нолей", .nul = true}, "нуль нолей"},  // the caller's noun as given
      {1, {.gender = Gender::masculine, .forms = "ноль,ноля,нолей", .nul = true}, "один ноль"},
      {10, {.nul = true}, "десять"},
      {0, {}, "ноль"},
  };
  ExpectCardinals(rows);
  // A zero integer part counts as the number zero, in fractions and in money alike.
  EXPECT_EQ(sumtext::fraction("0,5", {.nul = true}), "нуль целых пять десятых");
  EXPECT_EQ(sumtext::money("0.50", {.nul = true}), "Нуль рублей 50 копеек.");
}

TEST(BareThousand, DropsOneAtTheHeadOnly) {
  // The word for one is dropped only when the leading group is exactly 1 and a scale word follows.
  // So 1001000 loses it before миллион but keeps одна before тысяча, and 21000 keeps it as part of
  // 21. A plain 1 has no scale word to lean on and stays, even when the noun is тысячелетие, which
  // starts with the same letters. A sign in front does not count as the head: -1000 is минус
  // тысяча.
  const CardinalRow rows[] = {
      {1000, {.bare_thousand = true}, "тысяча"},
      {1000, {.grammatical_case = Case::genitive, .bare_thousand = true}, "тысячи"},
      {1000, {.grammatical_case = Case::accusative, .bare_thousand = true}, "тысячу"},
      {1000, {.grammatical_case = Case::instrumental, .bare_thousand = true}, "тысячей"},
      {1001, {.bare_thousand = true}, "тысяча один"},
      {1000000, {.bare_thousand = true}, "миллион"},
      {1000000, {.grammatical_case = Case::instrumental, .bare_thousand = true}, "миллионом"},
      {1001000, {.bare_thousand = true}, "миллион одна тысяча"},
      {21000, {.bare_thousand = true}, "двадцать одна тысяча"},
      {2000, {.bare_thousand = true}, "две тысячи"},
      {1, {.bare_thousand = true}, "один"},
      {1,
       {.gender = Gender::neuter, .forms = "тысячелетие,тысячелетия,тысячелетий", .bare_thousand = true},
       "одно тысячелетие"},
      {1000, {.unit = "рубль", .bare_thousand = true}, "тысяча рублей"},
      {1000, {.noun = "рубль,рубля,рублей", .bare_thousand = true}, "тысяча рублей"},
      {-1000, {.bare_thousand = true}, "минус тысяча"},
      {1000, {}, "одна тысяча"},
  };
  ExpectCardinals(rows);
  // The head of a compound ordinal is a cardinal, so the switch applies there: 1001 is тысяча
  // первый. In the genitive of 1100 only the last word declines.
  EXPECT_EQ(sumtext::ordinal(1001, {.bare_thousand = true}), "тысяча первый");
  EXPECT_EQ(sumtext::ordinal(1100, {.grammatical_case = Case::genitive, .bare_thousand = true}), "тысяча сотого");
  // The ordinal of 1000 is a single word, so there is nothing to drop.
  EXPECT_EQ(sumtext::ordinal(1000, {.bare_thousand = true}), "тысячный");
  // The capital letter must land on whichever word comes first after the drop, here Тысяча.
  EXPECT_EQ(sumtext::money("1000", {.bare_thousand = true}), "Тысяча рублей 00 копеек.");
  // Money refuses a negative amount by default, so the minus has to be asked for; the capital then
  // goes to Минус.
  EXPECT_EQ(sumtext::money("-1000", {.negative = Negative::minus, .bare_thousand = true}),
            "Минус тысяча рублей 00 копеек.");
  // The contract format groups the digits with a no-break space, U+00A0, puts the words in
  // brackets in lower case and ends without a full stop.
  EXPECT_EQ(sumtext::money("1000", {.format = sumtext::MoneyFormat::contract, .bare_thousand = true}),
            "1\u00a0000 (тысяча) рублей 00 копеек");
  EXPECT_EQ(sumtext::money("1000"), "Одна тысяча рублей 00 копеек.");
}

TEST(Spelling, SwitchesTogether) {
  // The two switches act on different words: the leading 1 is dropped before миллиона, the empty
  // thousands group adds nothing, and 304 takes ё twice.
  EXPECT_EQ(sumtext::cardinal(1'000'304, {.grammatical_case = Case::genitive, .yo = true, .bare_thousand = true}),
            "миллиона трёхсот четырёх");
  EXPECT_EQ(sumtext::money("1003", {.grammatical_case = Case::genitive, .yo = true, .bare_thousand = true}),
            "Тысячи трёх рублей 00 копеек.");
  std::string out = "итого: ";
  // cardinal_to appends to the string it is given, so the text already there must survive.
  sumtext::cardinal_to(out, 3, {.grammatical_case = Case::genitive, .yo = true});
  EXPECT_EQ(out, "итого: трёх");
}

// The caller's own text (noun forms, a mask, a separator) is written as given, whatever its
// characters: the sign of a currency, a superscript, a narrow no-break space (U+202F), a
// letter of another alphabet.
TEST(CallersText, HoldsAnyCharacter) {
  // A noun that does not decline is given as equal forms, or as a single one. In a mask the zeros
  // are places for digits and other characters are copied, so 12345 in 00 000 ₽ becomes 12 345 ₽.
  // U+202F takes three bytes in UTF-8 and must come through whole, both in a mask and as a
  // separator.
  const CardinalRow rows[] = {
      {5, {.noun = "м²,м²,м²"}, "пять м²"},
      {21, {.noun = "₽,₽,₽"}, "двадцать один ₽"},
      {2, {.grammatical_case = Case::genitive, .noun = "ǅ"}, "двух ǅ"},
      {12345, {.mask = "00\u202f000"}, "12\u202f345"},
      {12345, {.mask = "00 000 ₽"}, "12 345 ₽"},
      {1234,
       {.format = sumtext::NumberFormat::contract, .separator = "\u202f"},
       "1\u202f234 (одна тысяча двести тридцать четыре)"},
  };
  ExpectCardinals(rows);
  // What is no text is refused: malformed UTF-8, and control characters (C0, DEL and C1 such
  // as U+009B, which a terminal takes for the start of a command).
  const struct {
    // Each row spoils one text option and names the part of the message that tells why it was
    // refused.
    sumtext::CardinalOptions options;
    const char* why;
  } refused[] = {
      {{.noun = "\xff"}, "is not UTF-8"},
      {{.mask = "0\xff"}, "is not UTF-8"},
      {{.format = sumtext::NumberFormat::contract, .separator = "\xff"}, "is not UTF-8"},
      {{.noun = "\xc2\x9b"}, "holds a control character"},
      {{.noun = "штука\x1b[2J"}, "holds a control character"},
      {{.mask = "0\x7f"}, "holds a control character"},
      {{.format = sumtext::NumberFormat::contract, .separator = "\t"}, "holds a control character"},
  };
  for (const auto& r : refused) {
    try {
      // With four digits the number has a place for a separator, as in the last row of the table
      // above.
      sumtext::cardinal(1234, r.options);
      ADD_FAILURE() << "taken: " << r.why;
    } catch (const sumtext::Error& e) {
      // The value 1234 is fine, so the kind must blame the argument and not the input.
      EXPECT_EQ(e.kind(), sumtext::ErrorKind::invalid_argument) << e.what();
      EXPECT_NE(std::string(e.what()).find(r.why), std::string::npos) << e.what();
    }
  }
}

}  // namespace
