/*
 * Checks how a 64-bit integer is written in Russian, either as words or as digits laid into a
 * mask, with the matching form of a noun after it. Every test goes through one helper that turns
 * the noun forms into ANSI and the result back into UTF-8. An empty mask selects words, built from
 * groups of three digits, where the case reaches each group but the gender only the last. Negative
 * numbers and unsuitable masks throw, while an invalid case or gender only leaves words out. The
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "numerals/words.h"
#include "platform/errors.h"
#include "test_text.h"

namespace {

using namespace svNumerals;
using testing_text::Ansi;
using testing_text::Utf8;

// The defaults give a nominative masculine numeral in words with no noun. The three forms are
// those after 1, after 2-4 and after 5-9.
std::string Words(int64_t value, enumPad pad = wpI, enumSex sex = wsMan, const char* w1 = "", const char* w234 = "",
                  const char* w59 = "", const char* mask = "") {
  return Utf8(TCustomWord::Num2Word(value, pad, sex, Ansi(w1), Ansi(w234), Ansi(w59), mask));
}

struct Case {
  int64_t value;
  enumPad pad;
  const char* want;
};

TEST(Num2Word, CountsGroupsAtEveryPowerOfAThousand) {
  // Groups of zeros are silent: 1000000 is "один миллион" with no thousands named. The largest
  // 64-bit value begins with nine quintillions, so no higher scale word is needed.
  const Case cases[] = {
      {1, wpI, "один"},
      {999, wpI, "девятьсот девяносто девять"},
      {1000, wpI, "одна тысяча"},
      {999999, wpI, "девятьсот девяносто девять тысяч девятьсот девяносто девять"},
      {1000000, wpI, "один миллион"},
      {1000000000, wpI, "один миллиард"},
      {1000000000000, wpI, "один триллион"},
      {1000000000000000, wpI, "один квадриллион"},
      {1000000000000000000, wpI, "один квинтиллион"},
      {999999999999999, wpI,
       "девятьсот девяносто девять триллионов девятьсот девяносто девять миллиардов девятьсот девяносто "
       "девять миллионов девятьсот девяносто девять тысяч девятьсот девяносто девять"},
      {std::numeric_limits<int64_t>::max(), wpI,
       "девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона тридцать "
       "шесть миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч восемьсот семь"},
  };
  for (const auto& c : cases) EXPECT_EQ(Words(c.value, c.pad), c.want) << c.value;
  // One below a quintillion must still begin with quadrillions. Searching backwards from position
  // 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(Words(999999999999999999).rfind("девятьсот девяносто девять квадриллионов", 0), 0u);
}

TEST(Num2Word, ScaleWordsFollowTheCase) {
  // "тысяча" is feminine and the larger scales masculine, which shows in "одну тысячу" beside
  // "один миллион". In the oblique cases every word declines: 1234 in the instrumental is "одной
  // тысячей двумястами тридцатью четырьмя".
  const Case cases[] = {
      {100, wpI, "сто"},
      {11000, wpI, "одиннадцать тысяч"},
      {21000, wpI, "двадцать одна тысяча"},
      {1001000, wpI, "один миллион одна тысяча"},
      {1000, wpV, "одну тысячу"},
      {21000, wpV, "двадцать одну тысячу"},
      {2000, wpV, "две тысячи"},
      {5000, wpV, "пять тысяч"},
      {1000000, wpV, "один миллион"},
      {2000, wpR, "двух тысяч"},
      {21000, wpR, "двадцати одной тысячи"},
      {5000000, wpR, "пяти миллионов"},
      {2000000, wpD, "двум миллионам"},
      {1000, wpD, "одной тысяче"},
      {1000000000, wpT, "одним миллиардом"},
      {3000, wpT, "тремя тысячами"},
      {3000000000000, wpP, "трех триллионах"},
      {1000000000000000, wpP, "одном квадриллионе"},
      {2000000000000000000, wpD, "двум квинтиллионам"},
      {1234, wpT, "одной тысячей двумястами тридцатью четырьмя"},
  };
  // The unary plus turns the case into an integer for the failure text.
  for (const auto& c : cases) EXPECT_EQ(Words(c.value, c.pad), c.want) << c.value << " " << +c.pad;
}

// The scale words keep their own gender: 1001001 in the neuter is "один миллион одна тысяча одно",
// where only the final word follows the gender asked.
TEST(Num2Word, GenderReachesTheUnitsGroupOnly) {
  EXPECT_EQ(Words(1, wpI, wsWoman), "одна");
  EXPECT_EQ(Words(1, wpI, wsNone), "одно");
  EXPECT_EQ(Words(2002, wpI, wsWoman), "две тысячи две");
  EXPECT_EQ(Words(1001001, wpI, wsNone), "один миллион одна тысяча одно");
}

TEST(Num2Word, TheNounAgreesWithTheUnitsGroup) {
  const char* r[] = {"рубль", "рубля", "рублей"};
  EXPECT_EQ(Words(21, wpI, wsMan, r[0], r[1], r[2]), "двадцать один рубль");
  // The last three digits are zeros, so the noun takes the form after 5-9.
  EXPECT_EQ(Words(1000000, wpI, wsMan, r[0], r[1], r[2]), "один миллион рублей");
  EXPECT_EQ(Words(1012, wpI, wsMan, r[0], r[1], r[2]), "одна тысяча двенадцать рублей");
  EXPECT_EQ(Words(1003, wpI, wsMan, r[0], r[1], r[2]), "одна тысяча три рубля");
  // An empty first form means that no noun is wanted, even though the other two are given.
  EXPECT_EQ(Words(21, wpI, wsMan, "", r[1], r[2]), "двадцать один");
  // An empty third form falls back to the second, which lets a case with one plural form pass only
  // two, as the genitive 21 below does.
  EXPECT_EQ(Words(5, wpI, wsMan, r[0], r[1], ""), "пять рубля");
  EXPECT_EQ(Words(21, wpR, wsMan, "рубля", "рублей", ""), "двадцати одного рубля");
  // Spaces around a form are trimmed, so exactly one stands before the noun.
  EXPECT_EQ(Words(7, wpI, wsMan, " штука ", " штуки ", " штук "), "семь штук");
}

TEST(Num2Word, ZeroTakesThePluralNoun) {
  EXPECT_EQ(Words(0), "ноль");
  EXPECT_EQ(Words(0, wpT), "нолем");
  EXPECT_EQ(Words(0, wpI, wsMan, "рубль", "рубля", "рублей"), "ноль рублей");
  // Zero does not look at the first form, unlike 21 above, so the noun is written even when that
  // form is empty.
  EXPECT_EQ(Words(0, wpI, wsMan, "", "рубля", "рублей"), "ноль рублей");
  EXPECT_EQ(Words(0, wpR, wsMan, "рубля", "рублей", ""), "ноля рублей");
  // The third and second forms are both empty, so zero stands alone and the first form is not used
  // in their place.
  EXPECT_EQ(Words(0, wpI, wsMan, "рубль", "", ""), "ноль");
}

TEST(Num2Word, DigitsPathLaysTheNumberIntoTheMask) {
  EXPECT_EQ(Words(5, wpI, wsWoman, "копейка", "копейки", "копеек", "%2.2d"), "05 копеек");
  // With a mask the empty first form again drops the noun, together with its space.
  EXPECT_EQ(Words(5, wpI, wsWoman, "", "копейки", "копеек", "%2.2d"), "05");
  // Here the first form is present but those that 5 can use are empty, so the separating space
  // remains after the digits.
  EXPECT_EQ(Words(5, wpI, wsWoman, "копейка", "", "", "%2.2d"), "05 ");
  EXPECT_EQ(Words(21, wpI, wsMan, "рубль", "рубля", "рублей", "%d"), "21 рубль");
  EXPECT_EQ(Words(0, wpT, wsMan, "", "", "", "%d"), "0");
  EXPECT_EQ(Words(123456, wpI, wsMan, "", "", "", "000 000;0;_"), "123 456");
  // The sign is left out of the agreement: -1 goes by 1 and -11 by the teens.
  EXPECT_EQ(Words(-1, wpI, wsMan, "рубль", "рубля", "рублей", "%d"), "-1 рубль");
  EXPECT_EQ(Words(-11, wpI, wsMan, "рубль", "рубля", "рублей", "%d"), "-11 рублей");
  // The lowest value has no positive counterpart in 64 bits, yet its noun must still follow the
  // final 8.
  EXPECT_EQ(Words(std::numeric_limits<int64_t>::min(), wpI, wsMan, "рубль", "рубля", "рублей", "%d"),
            "-9223372036854775808 рублей");
}

TEST(Num2Word, Errors) {
  EXPECT_THROW(Words(-1), platform::EInvalidOp);
  EXPECT_THROW(Words(std::numeric_limits<int64_t>::min(), wpI, wsMan, "рубль"), platform::EInvalidOp);
  try {
    Words(5, wpI, wsMan, "", "", "", "%s");
    ADD_FAILURE();
  } catch (const platform::EConvertError& e) {
    // The message quotes the mask itself, so the caller can see which one was refused.
    EXPECT_STREQ(e.what(), "Format '%s' invalid or incompatible with argument");
  }
  // The second placeholder has no argument left to take.
  EXPECT_THROW(Words(5, wpI, wsMan, "", "", "", "%d %d"), platform::EConvertError);
}

TEST(Num2Word, InvalidEnumerationsGiveNoWordsButNeverFail) {
  EXPECT_EQ(Words(5, static_cast<enumPad>(6)), "");
  // Only the word that depends on the gender is lost: "одна тысяча" stays, since the thousands
  // bring their own.
  EXPECT_EQ(Words(1001, wpI, static_cast<enumSex>(3)), "одна тысяча");
}

}  // namespace
