/*
 * Checks the word tables beneath the number writer: digits, then teens and tens, then hundreds,
 * each looked up by value, case and gender. Valid lookups are compared with the expected Russian
 * form through Utf8. The last test covers the other side of the contract, where a value, case or
 * gender outside the tables yields an empty string.
 */
#include <gtest/gtest.h>

#include "numerals/words.h"
#include "test_text.h"

namespace {

using namespace svNumerals;
using testing_text::Utf8;

constexpr enumPad kCases[] = {wpI, wpR, wpV, wpD, wpT, wpP};
constexpr enumSex kGenders[] = {wsMan, wsWoman, wsNone};

// Shared by the digit table and the table of teens and tens.
struct Cell {
  int value;
  enumPad pad;
  enumSex sex;
  const char* want;
};

TEST(Digit2Word, OneAndTwoFollowTheGender) {
  // One has the most forms: in the oblique cases masculine and neuter share a word ("одного") and
  // the feminine differs ("одной"), while the accusative feminine is a form of its own, "одну".
  // Two sets the feminine apart in wpI and wpV alone, "две" against "два"; elsewhere the genders
  // share a word.
  const Cell cells[] = {
      {1, wpI, wsMan, "один"},    {1, wpI, wsWoman, "одна"},  {1, wpI, wsNone, "одно"},   {1, wpR, wsMan, "одного"},
      {1, wpR, wsWoman, "одной"}, {1, wpR, wsNone, "одного"}, {1, wpV, wsMan, "один"},    {1, wpV, wsWoman, "одну"},
      {1, wpV, wsNone, "одно"},   {1, wpD, wsMan, "одному"},  {1, wpD, wsWoman, "одной"}, {1, wpD, wsNone, "одному"},
      {1, wpT, wsMan, "одним"},   {1, wpT, wsWoman, "одной"}, {1, wpT, wsNone, "одним"},  {1, wpP, wsMan, "одном"},
      {1, wpP, wsWoman, "одной"}, {1, wpP, wsNone, "одном"},  {2, wpI, wsMan, "два"},     {2, wpI, wsWoman, "две"},
      {2, wpI, wsNone, "два"},    {2, wpV, wsMan, "два"},     {2, wpV, wsWoman, "две"},   {2, wpV, wsNone, "два"},
      {2, wpR, wsWoman, "двух"},  {2, wpD, wsNone, "двум"},   {2, wpT, wsMan, "двумя"},   {2, wpP, wsWoman, "двух"},
  };
  for (const auto& c : cells) {
    // The unary plus turns the enum into an integer, so the message shows a number whatever the
    // underlying type.
    EXPECT_EQ(Utf8(TCustomWord::Digit2Word(c.value, c.pad, c.sex)), c.want)
        << c.value << " " << +c.pad << " " << +c.sex;
  }
}

TEST(Digit2Word, OtherDigitsIgnoreTheGender) {
  for (enumSex sex : kGenders) {
    // Zero changes with the case, "нолем" against "ноль", but must be the same for all three
    // genders.
    EXPECT_EQ(Utf8(TCustomWord::Digit2Word(0, wpT, sex)), "нолем");
    EXPECT_EQ(Utf8(TCustomWord::Digit2Word(0, wpV, sex)), "ноль");
    EXPECT_EQ(Utf8(TCustomWord::Digit2Word(4, wpT, sex)), "четырьмя");
    EXPECT_EQ(Utf8(TCustomWord::Digit2Word(8, wpR, sex)), "восьми");
  }
}

TEST(Dec2Word, CasesThatShareWordsAndCasesThatDoNot) {
  // Teens are looked up whole, so 11 is one entry, not ten and one. 40 and 90 have a single
  // oblique form, "сорока" and "девяноста". From 50 to 80 the instrumental bends both halves, as
  // in "пятьюдесятью", and 80 also changes its stem: "восемьюдесятью" but "восьмидесяти".
  const Cell cells[] = {
      {10, wpI, wsMan, "десять"},        {19, wpP, wsWoman, "девятнадцати"}, {20, wpI, wsMan, "двадцать"},
      {11, wpT, wsNone, "одиннадцатью"}, {30, wpV, wsMan, "тридцать"},       {40, wpR, wsMan, "сорока"},
      {40, wpT, wsMan, "сорока"},        {40, wpV, wsMan, "сорок"},          {90, wpT, wsMan, "девяноста"},
      {90, wpV, wsMan, "девяносто"},     {90, wpD, wsMan, "девяноста"},      {50, wpT, wsMan, "пятьюдесятью"},
      {60, wpT, wsMan, "шестьюдесятью"}, {70, wpT, wsMan, "семьюдесятью"},   {80, wpT, wsMan, "восемьюдесятью"},
      {80, wpR, wsMan, "восьмидесяти"},
  };
  for (const auto& c : cells) {
    EXPECT_EQ(Utf8(TCustomWord::Dec2Word(c.value, c.pad, c.sex)), c.want) << c.value << " " << +c.pad;
  }
}

TEST(Cent2Word, EveryObliqueCaseOfTheHundreds) {
  // There is no accusative column because the hundreds repeat the nominative there; wpV is
  // compared with nom below.
  struct Row {
    int value;
    const char* nom;
    const char* gen;
    const char* dat;
    const char* ins;
    const char* pre;
  };
  const Row rows[] = {
      {100, "сто", "ста", "ста", "ста", "ста"},
      {200, "двести", "двухсот", "двумстам", "двумястами", "двухстах"},
      {300, "триста", "трехсот", "тремстам", "тремястами", "трехстах"},
      {400, "четыреста", "четырехсот", "четыремстам", "четырьмястами", "четырехстах"},
      {500, "пятьсот", "пятисот", "пятистам", "пятьюстами", "пятистах"},
      {600, "шестьсот", "шестисот", "шестистам", "шестьюстами", "шестистах"},
      {700, "семьсот", "семисот", "семистам", "семьюстами", "семистах"},
      {800, "восемьсот", "восьмисот", "восьмистам", "восемьюстами", "восьмистах"},
      {900, "девятьсот", "девятисот", "девятистам", "девятьюстами", "девятистах"},
  };
  for (const auto& r : rows) {
    // The gender is fixed at wsWoman, yet the expected words are the ordinary ones: hundreds have
    // no separate feminine form.
    const auto word = [&](enumPad pad) { return Utf8(TCustomWord::Cent2Word(r.value, pad, wsWoman)); };
    EXPECT_EQ(word(wpI), r.nom);
    EXPECT_EQ(word(wpV), r.nom);
    EXPECT_EQ(word(wpR), r.gen);
    EXPECT_EQ(word(wpD), r.dat);
    EXPECT_EQ(word(wpT), r.ins);
    EXPECT_EQ(word(wpP), r.pre);
  }
}

TEST(WordForms, NoWordOutsideTheTables) {
  for (int v : {10, 11, 255}) EXPECT_EQ(TCustomWord::Digit2Word(v, wpI, wsMan), "");
  // The limits are tight: 9 belongs to the digits, 100 to the hundreds, and 21 or 35 must be split
  // by the caller before the lookup.
  for (int v : {0, 9, 21, 35, 99, 100, 255}) EXPECT_EQ(TCustomWord::Dec2Word(v, wpI, wsMan), "") << v;
  for (int v : {0, 1, 150, 1000, 65535}) EXPECT_EQ(TCustomWord::Cent2Word(v, wpI, wsMan), "") << v;
  const auto badPad = static_cast<enumPad>(6);
  const auto badSex = static_cast<enumSex>(3);
  // Value and gender are valid here, so the empty result can come from the case alone.
  for (enumPad pad : {badPad, static_cast<enumPad>(255)}) {
    EXPECT_EQ(TCustomWord::Digit2Word(5, pad, wsMan), "");
    EXPECT_EQ(TCustomWord::Dec2Word(20, pad, wsMan), "");
    EXPECT_EQ(TCustomWord::Cent2Word(200, pad, wsMan), "");
  }
  // The words for 5, 20 and 200 do not depend on gender, yet an invalid gender still gives an
  // empty string, in each of the six cases.
  for (enumPad pad : kCases) {
    EXPECT_EQ(TCustomWord::Digit2Word(5, pad, badSex), "");
    EXPECT_EQ(TCustomWord::Dec2Word(20, pad, badSex), "");
    EXPECT_EQ(TCustomWord::Cent2Word(200, pad, badSex), "");
  }
}

}  // namespace
