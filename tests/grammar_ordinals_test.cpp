// Every ordinal stem with every ending, the compound ordinals of whole thousands, millions …,
// and ordinals of longer numbers, against words typed from the grammar (tests/grammar/),
// through the UTF-8 and the Windows-1251 interfaces.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "grammar/cardinal_words.h"
#include "grammar/library_paths.h"
#include "grammar/ordinal_words.h"
#include "grammar/phrases.h"

namespace {

using namespace grammar;

// The ordinal of value through both paths in every case, gender and animacy: the words of
// before (in the nominative, as they stand) and then stem with its ending.
void ExpectEveryForm(int64_t value, std::string_view before, std::string_view stem, const Endings& endings) {
  for (Path path : kPaths) {
    for (CaseIndex c : kAllCases) {
      for (GenderIndex g : kAllGenders) {
        for (bool animate : {false, true}) {
          std::string want(before);
          AppendWord(want, OrdinalWord(stem, endings, c, g, animate));
          EXPECT_EQ(LibraryOrdinal(path, value, c, g, animate), want)
              << Name(path) << value << ' ' << kCaseNames[c] << ' ' << kGenderNames[g] << (animate ? " animate" : "");
        }
      }
    }
  }
}

TEST(OrdinalGrammar, EveryOrdinalStemWithEveryEnding) {
  for (const OrdinalStem& word : kOrdinalStems) ExpectEveryForm(word.value, "", word.stem, *word.endings);
}

// SelOrdWord makes the ordinal of one cardinal word in the nominative masculine.
TEST(OrdinalGrammar, SelOrdWordGivesTheSameWords) {
  for (const OrdinalStem& word : kOrdinalStems) {
    if (word.value >= 1'000) continue;
    const int v = static_cast<int>(word.value);
    const std::string_view cardinal = v < 10    ? Unit(v, kMasculine)[kNominative]
                                      : v < 20  ? kTeens[v - 10][kNominative]
                                      : v < 100 ? kTens[v / 10][kNominative]
                                                : kHundreds[v / 100 - 1][kNominative];
    for (CaseIndex c : kAllCases) {
      for (GenderIndex g : kAllGenders) {
        for (bool animate : {false, true}) {
          EXPECT_EQ(
              platform::AnsiToUtf8(svNumerals::SelOrdWord(platform::Utf8ToAnsi(cardinal), PadOf(c), SexOf(g), animate)),
              OrdinalWord(word.stem, *word.endings, c, g, animate))
              << "SelOrdWord " << cardinal << ' ' << kCaseNames[c] << ' ' << kGenderNames[g]
              << (animate ? " animate" : "");
        }
      }
    }
  }
}

// A whole number of thousands, millions … is one word: the group before the scale in the
// genitive, with «одно», «сто», «девяносто» as they are, then the scale's stem; a group of
// one is left out. Higher groups stay a cardinal in the nominative.
TEST(OrdinalGrammar, WholeScalesMakeOneCompoundWord) {
  struct Row {
    int64_t value;
    const char* before;
    const char* stem;
  };
  const Row rows[] = {
      {2'000, "", "двухтысячн"},
      {3'000, "", "трехтысячн"},
      {4'000, "", "четырехтысячн"},
      {5'000, "", "пятитысячн"},
      {8'000, "", "восьмитысячн"},
      {10'000, "", "десятитысячн"},
      {11'000, "", "одиннадцатитысячн"},
      {12'000, "", "двенадцатитысячн"},
      {20'000, "", "двадцатитысячн"},
      {21'000, "", "двадцатиоднотысячн"},
      {22'000, "", "двадцатидвухтысячн"},
      {40'000, "", "сорокатысячн"},
      {50'000, "", "пятидесятитысячн"},
      {80'000, "", "восьмидесятитысячн"},
      {90'000, "", "девяностотысячн"},
      {100'000, "", "стотысячн"},
      {200'000, "", "двухсоттысячн"},
      {300'000, "", "трехсоттысячн"},
      {500'000, "", "пятисоттысячн"},
      {800'000, "", "восьмисоттысячн"},
      {120'000, "", "стодвадцатитысячн"},
      {190'000, "", "стодевяностотысячн"},
      {345'000, "", "трехсотсорокапятитысячн"},
      {999'000, "", "девятисотдевяностодевятитысячн"},
      {2'000'000, "", "двухмиллионн"},
      {40'000'000, "", "сорокамиллионн"},
      {100'000'000, "", "стомиллионн"},
      {3'000'000'000, "", "трехмиллиардн"},
      {7'000'000'000'000, "", "семитриллионн"},
      {2'000'000'000'000'000'000, "", "двухквинтиллионн"},
      {1'001'000, "один миллион", "тысячн"},
      {2'002'000, "два миллиона", "двухтысячн"},
      {5'000'021'000, "пять миллиардов", "двадцатиоднотысячн"},
      {1'000'000'000'000'000'000 + 1'000'000, "один квинтиллион", "миллионн"},
  };
  for (const Row& row : rows) ExpectEveryForm(row.value, row.before, row.stem, kHard);
}

// The word that ends the number and its value: a teen, else the unit, else the ten, else the
// hundred.
int LastWordValue(int64_t value) {
  const int lastTwo = static_cast<int>(value % 100);
  if (lastTwo >= 10 && lastTwo < 20) return lastTwo;
  if (value % 10 != 0) return static_cast<int>(value % 10);
  if (lastTwo != 0) return lastTwo;
  return static_cast<int>(value % 1000);
}

const OrdinalStem& StemOf(int value) {
  for (const OrdinalStem& word : kOrdinalStems) {
    if (word.value == value) return word;
  }
  ADD_FAILURE() << "no ordinal stem for " << value;
  return kOrdinalStems[0];
}

// Only the last word declines; the words before it are the cardinal in the nominative,
// «одна тысяча» with them.
void ExpectLastWordDeclines(int64_t value) {
  const int last = LastWordValue(value);
  const std::string before = value == last ? std::string() : CardinalWords(value - last, kNominative, kMasculine);
  const OrdinalStem& word = StemOf(last);
  ExpectEveryForm(value, before, word.stem, *word.endings);
}

TEST(OrdinalGrammar, OnlyTheLastWordDeclines) {
  for (int n = 1; n <= 999; ++n) ExpectLastWordDeclines(n);
  constexpr int64_t kLonger[] = {1'001,
                                 1'021,
                                 21'001,
                                 2'003,
                                 5'040,
                                 11'112,
                                 21'300,
                                 1'000'100,
                                 2'000'014,
                                 1'000'001'001,
                                 3'000'005'000'090,
                                 std::numeric_limits<int64_t>::max()};
  for (int64_t value : kLonger) ExpectLastWordDeclines(value);
}

// The rules above, held against whole ordinals typed out.
TEST(OrdinalGrammar, WholeOrdinalsTypedOut) {
  struct Row {
    int64_t value;
    CaseIndex c;
    GenderIndex g;
    bool animate;
    const char* want;
  };
  const Row rows[] = {
      {21, kNominative, kMasculine, false, "двадцать первый"},
      {22, kAccusative, kMasculine, true, "двадцать второго"},
      {22, kAccusative, kFeminine, true, "двадцать вторую"},
      {43, kInstrumental, kFeminine, false, "сорок третьей"},
      {345, kInstrumental, kNeuter, false, "триста сорок пятым"},
      {1'001, kGenitive, kMasculine, false, "одна тысяча первого"},
      {2'003, kNominative, kFeminine, false, "две тысячи третья"},
      {1'000'100, kDative, kMasculine, false, "один миллион сотому"},
      {1'000, kPrepositional, kFeminine, false, "тысячной"},
      {21'000, kNominative, kMasculine, false, "двадцатиоднотысячный"},
      {2'000, kAccusative, kMasculine, true, "двухтысячного"},
      {1'001'000, kNominative, kMasculine, false, "один миллион тысячный"},
  };
  for (Path path : kPaths) {
    for (const Row& row : rows) {
      EXPECT_EQ(LibraryOrdinal(path, row.value, row.c, row.g, row.animate), row.want)
          << Name(path) << row.value << ' ' << kCaseNames[row.c] << ' ' << kGenderNames[row.g];
    }
  }
}

}  // namespace
