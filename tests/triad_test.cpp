/*
 * Checks how a three-digit group becomes Russian words in a given case and gender, and how a noun
 * is chosen to agree with a number. Words and nouns pass through Ansi and Utf8, while digit
 * strings go in as they are.
 */
#include <gtest/gtest.h>

#include "numerals/words.h"
#include "platform/errors.h"
#include "test_text.h"

namespace {

using namespace svNumerals;
using testing_text::Ansi;
using testing_text::Utf8;

// The prefix holds words already written; those of the triad are appended to it after a space.
struct TriadCase {
  const char* prefix;
  const char* triad;
  enumPad pad;
  enumSex sex;
  const char* want;
};

TEST(Triad2Word, WritesEveryKindOfGroup) {
  // A tens digit of 1 joins the units into one word, so 215 is "двести пятнадцать", and zero
  // digits write nothing, so 020 is "двадцать". A group of zeros after a prefix still leaves the
  // joining space, as in "сто ", whereas an empty group returns the prefix untouched.
  const TriadCase cases[] = {
      {"", "007", wpI, wsMan, "семь"},
      {"", "011", wpI, wsMan, "одиннадцать"},
      {"", "020", wpI, wsMan, "двадцать"},
      {"", "100", wpI, wsMan, "сто"},
      {"", "110", wpI, wsMan, "сто десять"},
      {"", "215", wpI, wsMan, "двести пятнадцать"},
      {"", "301", wpI, wsMan, "триста один"},
      {"", "021", wpI, wsWoman, "двадцать одна"},
      {"", "002", wpI, wsWoman, "две"},
      {"", "021", wpT, wsMan, "двадцатью одним"},
      {"", "215", wpT, wsMan, "двумястами пятнадцатью"},
      {"", "301", wpP, wsMan, "трехстах одном"},
      {"", "999", wpD, wsNone, "девятистам девяноста девяти"},
      {"", "412", wpR, wsWoman, "четырехсот двенадцати"},
      {"", "041", wpV, wsWoman, "сорок одну"},
      {"", "120", wpT, wsMan, "ста двадцатью"},
      {"", "1234", wpI, wsMan, "сто двадцать три"},  // only the first three are read
      {"две тысячи", "005", wpI, wsMan, "две тысячи пять"},
      {"сто", "000", wpI, wsMan, "сто "},
      {"", "000", wpI, wsMan, ""},
      {"слово", "", wpI, wsMan, "слово"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(TCustomWord::Triad2Word(Ansi(c.prefix), c.triad, c.pad, c.sex)), c.want) << c.triad;
  }
}

TEST(Triad2Word, RejectsNonDigitsAndShortGroups) {
  // One or two digits are an error, although the empty group in the table above is accepted.
  for (const char* triad : {"0a1", "1 2", "-12", "12+", "x00", "12", "7"}) {
    EXPECT_THROW(TCustomWord::Triad2Word("", triad, wpI, wsMan), platform::EConvertError) << triad;
  }
}

TEST(SelNumWord, AgreesWithTheLastTwoDigits) {
  struct Case {
    const char* num;
    const char* want;
  };
  // 21 takes the first form by its last digit, but 11 and 111 fall in the teens and take the
  // third. In "-1" the sign is among the last two characters and must not spoil the choice. Empty
  // text counts like zero.
  const Case cases[] = {
      {"1", "рубль"},    {"21", "рубль"},   {"101", "рубль"},   {"-1", "рубль"},  {"2", "рубля"},    {"22", "рубля"},
      {"004", "рубля"},  {"0", "рублей"},   {"5", "рублей"},    {"11", "рублей"}, {"12", "рублей"},  {"20", "рублей"},
      {"111", "рублей"}, {"000", "рублей"}, {"1000", "рублей"}, {"", "рублей"},   {"-11", "рублей"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(TCustomWord::SelNumWord(c.num, Ansi("рубль"), Ansi("рубля"), Ansi("рублей"))), c.want) << c.num;
  }
}

TEST(SelNumWord, AnEmptyPluralFallsBackToTheSecondForm) {
  EXPECT_EQ(Utf8(TCustomWord::SelNumWord("5", Ansi("тысячи"), Ansi("тысяч"), "")), "тысяч");
  EXPECT_EQ(Utf8(TCustomWord::SelNumWord("1", Ansi("тысячи"), Ansi("тысяч"), "")), "тысячи");
  // With all three forms empty the result is empty, without an error.
  for (const char* num : {"1", "3", "7", "13"}) EXPECT_EQ(TCustomWord::SelNumWord(num, "", "", ""), "");
}

TEST(SelNumWord, RejectsATailThatIsNotANumber) {
  // A lone "-" is refused although "-1" is accepted: a sign needs a digit after it.
  for (const char* num : {"1a", "5 ", "x", "-", "1-"}) {
    EXPECT_THROW(TCustomWord::SelNumWord(num, "a", "b", "c"), platform::EConvertError) << num;
  }
}

}  // namespace
