/*
 * Checks the static functions that make Russian ordinals, from single words up to whole numbers.
 * SelOrdWord turns one cardinal word into its ordinal, SelOrdPad joins a stem with the ending for
 * a case, gender and animacy, and Num2Ord builds the words for an int64_t. They keep no state, so
 * each table row stands alone. Text goes in through Ansi and is compared after Utf8, since the
 * functions work on AnsiString.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "ordinals/ordinals.h"
#include "platform/errors.h"
#include "test_text.h"

namespace {

using namespace svNumerals;
using testing_text::Ansi;
using testing_text::Utf8;

// The expected word doubles as the label printed on failure.
struct WordCase {
  const char* cardinal;
  enumPad pad;
  enumSex sex;
  bool life;
  const char* want;
};

// Animacy counts only in the masculine accusative: «первый» becomes «первого», while the neuter
// stays «первое» and the feminine «первую» either way. The rows for «три» cover the irregular
// stem, which gains a soft sign outside the masculine nominative: третий, but третьего, третья,
// третье.
TEST(SelOrdWord, DeclinesByCaseGenderAndAnimacy) {
  const WordCase cases[] = {
      {"один", wpI, wsMan, false, "первый"},      {"один", wpV, wsMan, false, "первый"},
      {"один", wpV, wsMan, true, "первого"},      {"один", wpV, wsNone, true, "первое"},
      {"один", wpV, wsNone, false, "первое"},     {"один", wpT, wsWoman, false, "первой"},
      {"один", wpD, wsNone, false, "первому"},    {"один", wpV, wsWoman, true, "первую"},
      {"три", wpI, wsMan, false, "третий"},       {"три", wpR, wsMan, false, "третьего"},
      {"три", wpT, wsMan, false, "третьим"},      {"три", wpP, wsMan, false, "третьем"},
      {"три", wpI, wsWoman, false, "третья"},     {"три", wpV, wsWoman, false, "третью"},
      {"три", wpR, wsWoman, false, "третьей"},    {"три", wpI, wsNone, false, "третье"},
      {"три", wpV, wsMan, true, "третьего"},      {"три", wpD, wsMan, false, "третьему"},
      {"ноль", wpI, wsMan, false, "нулевой"},     {"ноль", wpI, wsWoman, false, "нулевая"},
      {"ноль", wpR, wsWoman, false, "нулевой"},   {"ноль", wpP, wsNone, false, "нулевом"},
      {"сорок", wpI, wsMan, false, "сороковой"},  {"двадцать", wpI, wsMan, false, "двадцатый"},
      {"два", wpI, wsMan, false, "второй"},       {"шесть", wpI, wsMan, false, "шестой"},
      {"семь", wpI, wsMan, false, "седьмой"},     {"восемь", wpI, wsMan, false, "восьмой"},
      {"четыре", wpI, wsMan, false, "четвертый"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(TOrdWord::SelOrdWord(Ansi(c.cardinal), c.pad, c.sex, c.life)), c.want) << c.want;
  }
}

// These words change inside as well as at the end: «пятьдесят» becomes «пятидесятый» and «двести»
// becomes «двухсотый», so the ordinal cannot be had by adding an ending to the cardinal.
TEST(SelOrdWord, StemStressedTensAndHundredsTakeTheEndingY) {
  const char* pairs[][2] = {
      {"пятьдесят", "пятидесятый"},     {"шестьдесят", "шестидесятый"}, {"семьдесят", "семидесятый"},
      {"восемьдесят", "восьмидесятый"}, {"девяносто", "девяностый"},    {"сто", "сотый"},
      {"двести", "двухсотый"},          {"триста", "трехсотый"},        {"четыреста", "четырехсотый"},
      {"пятьсот", "пятисотый"},         {"шестьсот", "шестисотый"},     {"семьсот", "семисотый"},
      {"восемьсот", "восьмисотый"},     {"девятьсот", "девятисотый"},
  };
  for (const auto& [cardinal, ordinal] : pairs) {
    EXPECT_EQ(Utf8(TOrdWord::SelOrdWord(Ansi(cardinal), wpI, wsMan, false)), ordinal);
  }
  EXPECT_EQ(Utf8(TOrdWord::SelOrdWord(Ansi("сто"), wpR, wsWoman, false)), "сотой");
}

// The lookup is exact: a capital letter, a blank on either side, a feminine or neuter form such as
// «одна», or digits find nothing. The outcome is an empty string rather than an exception, so a
// caller has to check for it. «тысяча» is absent too; Num2Ord makes its ordinal by another route.
TEST(SelOrdWord, WordsOutsideTheTableGiveNothing) {
  for (const char* word : {"одна", "одно", "две", "тысяча", "Пять", " пять", "пять ", "", "1"}) {
    EXPECT_EQ(TOrdWord::SelOrdWord(Ansi(word), wpI, wsMan, false), "") << word;
  }
}

TEST(SelOrdPad, PicksTheEndingOrLeavesTheStemAlone) {
  // Slot 0 holds the stem and the other nine hold endings, so their order is part of the contract:
  // 1 is the masculine nominative, 2 to 5 the genitive, dative, instrumental and prepositional
  // shared by masculine and neuter, 6 the feminine nominative, 7 its accusative, 8 the neuter
  // nominative, and 9 the ending for the other feminine cases. The feminine prepositional thus
  // joins slots 0 and 9 into «тысячной».
  const std::array<AnsiString, 10> forms = {Ansi("тысячн"), Ansi("ый"), Ansi("ого"), Ansi("ому"), Ansi("ым"),
                                            Ansi("ом"),     Ansi("ая"), Ansi("ую"),  Ansi("ое"),  Ansi("ой")};
  EXPECT_EQ(Utf8(TOrdWord::SelOrdPad(wpI, wsMan, false, forms)), "тысячный");
  EXPECT_EQ(Utf8(TOrdWord::SelOrdPad(wpR, wsNone, false, forms)), "тысячного");
  EXPECT_EQ(Utf8(TOrdWord::SelOrdPad(wpP, wsWoman, false, forms)), "тысячной");
  EXPECT_EQ(Utf8(TOrdWord::SelOrdPad(wpV, wsWoman, true, forms)), "тысячную");
  // A case or gender outside the enumerations adds no ending and raises no error: the bare stem
  // comes back.
  EXPECT_EQ(Utf8(TOrdWord::SelOrdPad(static_cast<enumPad>(6), wsMan, false, forms)), "тысячн");
  EXPECT_EQ(Utf8(TOrdWord::SelOrdPad(wpI, static_cast<enumSex>(3), false, forms)), "тысячн");
}

struct OrdCase {
  int64_t value;
  enumPad pad;
  enumSex sex;
  bool life;
  const char* want;
};

// The words before the last stay as in the nominative cardinal whatever case is asked for: 1001 in
// the genitive is «одна тысяча первого», not a form with both parts declined. The largest int64_t
// ends in 807, so after all its scales just the closing «седьмой» is an ordinal.
TEST(Num2Ord, OnlyTheLastWordBecomesOrdinal) {
  const OrdCase cases[] = {
      {0, wpI, wsMan, false, "нулевой"},
      {0, wpI, wsWoman, false, "нулевая"},
      {0, wpP, wsNone, false, "нулевом"},
      {3, wpI, wsMan, false, "третий"},
      {7, wpI, wsMan, false, "седьмой"},
      {40, wpI, wsMan, false, "сороковой"},
      {300, wpI, wsMan, false, "трехсотый"},
      {100, wpI, wsMan, false, "сотый"},
      {21, wpI, wsMan, false, "двадцать первый"},
      {1001, wpI, wsMan, false, "одна тысяча первый"},
      {1001, wpR, wsMan, false, "одна тысяча первого"},
      {2, wpV, wsMan, false, "второй"},
      {2, wpV, wsMan, true, "второго"},
      {2, wpV, wsWoman, true, "вторую"},
      {2, wpV, wsWoman, false, "вторую"},
      {112, wpT, wsWoman, false, "сто двенадцатой"},
      {1000020, wpD, wsNone, false, "один миллион двадцатому"},
      {std::numeric_limits<int64_t>::max(), wpI, wsMan, false,
       "девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона тридцать "
       "шесть миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч восемьсот седьмой"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8(TOrdWord::Num2Ord(c.value, c.pad, c.sex, c.life)), c.want) << c.value;
}

// When the number ends in a whole scale, the last nonzero group fuses with the scale name. 2021000
// splits into «два миллиона» and a group of 21 thousands, which gives «двадцатиоднотысячный». A
// group of one is left out, so 1001000 ends in plain «тысячный». Most multipliers take a genitive
// form (двух, пяти, сорока), while 90 and 100 keep «девяносто» and «сто».
TEST(Num2Ord, ExactScalesMakeOneCompoundWord) {
  const OrdCase cases[] = {
      {1000, wpI, wsMan, false, "тысячный"},
      {2000, wpI, wsMan, false, "двухтысячный"},
      {5000, wpI, wsMan, false, "пятитысячный"},
      {11000, wpI, wsMan, false, "одиннадцатитысячный"},
      {21000, wpI, wsMan, false, "двадцатиоднотысячный"},
      {40000, wpI, wsMan, false, "сорокатысячный"},
      {90000, wpI, wsMan, false, "девяностотысячный"},
      {100000, wpI, wsMan, false, "стотысячный"},
      {120000, wpI, wsMan, false, "стодвадцатитысячный"},
      {200000, wpI, wsMan, false, "двухсоттысячный"},
      {999000, wpI, wsMan, false, "девятисотдевяностодевятитысячный"},
      {1000000, wpI, wsMan, false, "миллионный"},
      {3000000000, wpI, wsMan, false, "трехмиллиардный"},
      {5000000000000, wpI, wsMan, false, "пятитриллионный"},
      {7000000000000000, wpI, wsMan, false, "семиквадриллионный"},
      {1000000000000000000, wpI, wsMan, false, "квинтиллионный"},
      {1001000, wpI, wsMan, false, "один миллион тысячный"},
      {2021000, wpI, wsMan, false, "два миллиона двадцатиоднотысячный"},
      {1000000, wpR, wsMan, false, "миллионного"},
      {2000, wpI, wsWoman, false, "двухтысячная"},
      {1000, wpV, wsMan, true, "тысячного"},
      {1000, wpV, wsMan, false, "тысячный"},
      {2000, wpR, wsMan, false, "двухтысячного"},
      {3000, wpP, wsNone, false, "трехтысячном"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8(TOrdWord::Num2Ord(c.value, c.pad, c.sex, c.life)), c.want) << c.value;
}

// The minimum has its own check because it has no positive counterpart in int64_t: code that
// negated the value before testing its sign would overflow.
TEST(Num2Ord, NegativeNumbersFailAsTheirCardinalDoes) {
  EXPECT_THROW(TOrdWord::Num2Ord(-1, wpI, wsMan, false), platform::EInvalidOp);
  EXPECT_THROW(TOrdWord::Num2Ord(std::numeric_limits<int64_t>::min(), wpI, wsMan, false), platform::EInvalidOp);
}

}  // namespace
