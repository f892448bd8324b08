// Every form of every cardinal word, and numbers joined from them, against words typed from
// the grammar (tests/grammar/), through the UTF-8 and the Windows-1251 interfaces.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "grammar/cardinal_words.h"
#include "grammar/library_paths.h"
#include "grammar/phrases.h"

namespace {

using namespace grammar;

// The number in every case and gender through both paths, against the grammar's words.
void ExpectInEveryCaseAndGender(int64_t value, const auto& want) {
  // want is called for each case and gender and gives the words to expect, so one loop serves both
  // table lookups and joined phrases. EXPECT_EQ lets the loop go on after a mismatch, so a run
  // lists every wrong form and not just the first. Animacy is fixed at false because the typed
  // tables hold the inanimate accusative.
  for (Path path : kPaths) {
    for (CaseIndex c : kAllCases) {
      for (GenderIndex g : kAllGenders) {
        EXPECT_EQ(LibraryCardinal(path, value, c, g, false), want(c, g))
            << Name(path) << value << ' ' << kCaseNames[c] << ' ' << kGenderNames[g];
      }
    }
  }
}

TEST(CardinalGrammar, EveryUnitWordInEveryCaseAndGender) {
  for (int digit = 0; digit <= 9; ++digit) {
    // Gender is passed on to Unit because 1 and 2 change with it. Zero is looked up here with the
    // other digits, while CardinalWords takes it from kZero.
    ExpectInEveryCaseAndGender(digit, [&](CaseIndex c, GenderIndex g) { return std::string(Unit(digit, g)[c]); });
  }
}

TEST(CardinalGrammar, EveryTeenInEveryCase) {
  for (int n = 10; n <= 19; ++n) {
    // kTeens begins at 10, so 13 is at index 3. The lambda ignores the gender, yet the library is
    // asked in every one and must give the same word each time.
    ExpectInEveryCaseAndGender(n, [&](CaseIndex c, GenderIndex) { return std::string(kTeens[n - 10][c]); });
  }
}

TEST(CardinalGrammar, EveryTenInEveryCase) {
  // Starts at 2 because 10 is held among the teens. kTens is indexed by the tens digit with no
  // offset: 40 is kTens[4].
  for (int n = 2; n <= 9; ++n) {
    ExpectInEveryCaseAndGender(10 * n, [&](CaseIndex c, GenderIndex) { return std::string(kTens[n][c]); });
  }
}

TEST(CardinalGrammar, EveryHundredInEveryCase) {
  for (int n = 1; n <= 9; ++n) {
    // kHundreds begins at 100, so 100 is at index 0 and 900 at index 8.
    ExpectInEveryCaseAndGender(100 * n, [&](CaseIndex c, GenderIndex) { return std::string(kHundreds[n - 1][c]); });
  }
}

// The functions that give one word: Digit2Word, Dec2Word and Cent2Word.
TEST(CardinalGrammar, SingleWordFunctionsGiveTheSameWords) {
  using svNumerals::Cent2Word;
  using svNumerals::Dec2Word;
  using svNumerals::Digit2Word;
  for (CaseIndex c : kAllCases) {
    for (GenderIndex g : kAllGenders) {
      const auto pad = PadOf(c);
      const auto sex = SexOf(g);
      // Builds the failure label. value is an int because a uint8_t sent straight to a stream
      // prints as a character, not as a number.
      const auto where = [&](const char* function, int value) {
        return std::string(function) + ' ' + std::to_string(value) + ' ' + kCaseNames[c] + ' ' + kGenderNames[g];
      };
      for (uint8_t n = 0; n <= 9; ++n) {
        EXPECT_EQ(platform::AnsiToUtf8(Digit2Word(n, pad, sex)), Unit(n, g)[c]) << where("Digit2Word", n);
      }
      // Dec2Word takes the number itself, not its digit: 10..19 here and the whole tens 20..90
      // below.
      for (uint8_t n = 10; n <= 19; ++n) {
        EXPECT_EQ(platform::AnsiToUtf8(Dec2Word(n, pad, sex)), kTeens[n - 10][c]) << where("Dec2Word", n);
      }
      for (uint8_t n = 2; n <= 9; ++n) {
        // The product is an int after promotion. Its largest value, 90, fits back into uint8_t,
        // while the hundreds below reach 900 and need uint16_t.
        const auto ten = static_cast<uint8_t>(10 * n);
        EXPECT_EQ(platform::AnsiToUtf8(Dec2Word(ten, pad, sex)), kTens[n][c]) << where("Dec2Word", ten);
      }
      for (uint16_t n = 1; n <= 9; ++n) {
        const auto hundred = static_cast<uint16_t>(100 * n);
        EXPECT_EQ(platform::AnsiToUtf8(Cent2Word(hundred, pad, sex)), kHundreds[n - 1][c])
            << where("Cent2Word", hundred);
      }
    }
  }
}

// 345 is the hundred, the ten and the unit of its case side by side, all of them declined.
TEST(CardinalGrammar, EveryNumberBelowAThousandDeclinesEveryWord) {
  // GroupWords takes 1..999, which sets both ends of the range. 312 is expected as kHundreds[2]
  // and kTeens[2], with no separate unit.
  for (int n = 1; n <= 999; ++n) {
    ExpectInEveryCaseAndGender(n, [&](CaseIndex c, GenderIndex g) { return GroupWords(n, c, g); });
  }
}

// The scale word after a group agrees with it as a noun: «одна тысяча», «две тысячи»,
// «пять тысяч», «двух тысяч», «двум тысячам»; the group takes the scale's gender.
TEST(CardinalGrammar, EveryScaleWordAgreesWithItsGroupInEveryCase) {
  // The groups cover each branch of ScaleNoun: endings in 1 and in 2-4, the teens 11, 12 and 14
  // that look like them but take the genitive plural, and 111 and 112, where a hundred stands
  // before such a teen.
  constexpr int kGroups[] = {1,  2,  3,  4,  5,   9,   10,  11,  12,  14,  15,  20,  21,  22,
                             24, 25, 40, 90, 100, 101, 102, 111, 112, 200, 234, 345, 401, 999};
  // The remainders 1, 2 and 21 end in words that change with gender, so they show that the last
  // group follows the gender asked for while the group before the scale follows the scale's own.
  constexpr int64_t kBelow[] = {0, 1, 2, 5, 21, 999};
  for (const ScaleWord& scale : kScales) {
    for (int group : kGroups) {
      // Keeps the product within int64_t. For the scale of 10^18 the limit is 9, so groups from 10
      // up are skipped; adding at most 999 to 9 * 10^18 still fits.
      if (group > std::numeric_limits<int64_t>::max() / scale.value) continue;
      for (int64_t below : kBelow) {
        const int64_t value = group * scale.value + below;
        ExpectInEveryCaseAndGender(value, [&](CaseIndex c, GenderIndex g) { return CardinalWords(value, c, g); });
      }
    }
  }
}

// The joining rules above, held against whole phrases typed out.
TEST(CardinalGrammar, ScaleWordsInWholePhrases) {
  struct Row {
    int64_t value;
    CaseIndex c;
    const char* want;
  };
  // Every row is asked in the masculine, so «двадцать одну тысячу» for 21'000 proves that the
  // group takes its gender from the scale word and not from the argument.
  const Row rows[] = {
      {1'000, kNominative, "одна тысяча"},
      {1'000, kAccusative, "одну тысячу"},
      {1'000, kInstrumental, "одной тысячей"},
      {2'000, kNominative, "две тысячи"},
      {2'000, kDative, "двум тысячам"},
      {2'000, kInstrumental, "двумя тысячами"},
      {2'000, kPrepositional, "двух тысячах"},
      {5'000, kNominative, "пять тысяч"},
      {5'000, kDative, "пяти тысячам"},
      {11'000, kAccusative, "одиннадцать тысяч"},
      {12'000, kNominative, "двенадцать тысяч"},
      {21'000, kAccusative, "двадцать одну тысячу"},
      {22'000, kGenitive, "двадцати двух тысяч"},
      {2'345, kDative, "двум тысячам тремстам сорока пяти"},
      {1'000'000, kNominative, "один миллион"},
      {1'000'000, kInstrumental, "одним миллионом"},
      {3'000'000, kNominative, "три миллиона"},
      {3'000'000, kPrepositional, "трех миллионах"},
      {40'000'000, kGenitive, "сорока миллионов"},
      {2'000'000'000, kNominative, "два миллиарда"},
      {5'000'000'000'000, kInstrumental, "пятью триллионами"},
      {1'001'000, kInstrumental, "одним миллионом одной тысячей"},
      {2'000'000'000'000'000'000, kDative, "двум квинтиллионам"},
      {std::numeric_limits<int64_t>::max(), kNominative,
       "девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона тридцать шесть "
       "миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч восемьсот семь"},
      {std::numeric_limits<int64_t>::max(), kInstrumental,
       "девятью квинтиллионами двумястами двадцатью тремя квадриллионами тремястами семьюдесятью двумя "
       "триллионами тридцатью шестью миллиардами восемьюстами пятьюдесятью четырьмя миллионами семьюстами "
       "семьюдесятью пятью тысячами восемьюстами семью"},
  };
  for (Path path : kPaths) {
    for (const Row& row : rows) {
      EXPECT_EQ(LibraryCardinal(path, row.value, row.c, kMasculine, false), row.want)
          << Name(path) << row.value << ' ' << kCaseNames[row.c];
      // Other tests take CardinalWords as their reference. A failure here means that the expected
      // words are wrong, whatever the library gives.
      EXPECT_EQ(CardinalWords(row.value, row.c, kMasculine), row.want) << "the test's own joining of " << row.value;
    }
  }
}

TEST(CardinalGrammar, LargestValueInEveryCaseAndGender) {
  // All seven groups are filled: 9, 223, 372, 36, 854, 775 and 807. No scale is skipped, and the
  // top group is the largest that int64_t allows there.
  const int64_t value = std::numeric_limits<int64_t>::max();
  ExpectInEveryCaseAndGender(value, [&](CaseIndex c, GenderIndex g) { return CardinalWords(value, c, g); });
}

// With a living being the accusative of «один» is «одного» in the masculine, and 2, 3, 4
// alone are in the genitive («вижу двух»); every other word stays as in the inanimate
// accusative, the scale words among them.
TEST(CardinalGrammar, AnimateAccusativeChangesOnlyOneAndTwoToFourAlone) {
  struct Row {
    int64_t value;
    GenderIndex g;
    const char* want;
  };
  // The pairs mark the boundary: 2 gives «двух» but 22 and 1'002 keep «два», whereas «одного» also
  // appears at the end of 21, 101 and 1'001. In 1'000'000 the «один» belongs to the scale word and
  // stays inanimate.
  const Row rows[] = {
      {0, kMasculine, "ноль"},
      {1, kMasculine, "одного"},
      {1, kFeminine, "одну"},
      {1, kNeuter, "одно"},
      {2, kMasculine, "двух"},
      {2, kFeminine, "двух"},
      {2, kNeuter, "двух"},
      {3, kMasculine, "трех"},
      {4, kFeminine, "четырех"},
      {5, kMasculine, "пять"},
      {11, kMasculine, "одиннадцать"},
      {21, kMasculine, "двадцать одного"},
      {21, kFeminine, "двадцать одну"},
      {21, kNeuter, "двадцать одно"},
      {22, kMasculine, "двадцать два"},
      {101, kMasculine, "сто одного"},
      {1'000, kMasculine, "одну тысячу"},
      {1'001, kMasculine, "одну тысячу одного"},
      {1'002, kMasculine, "одну тысячу два"},
      {2'000, kMasculine, "две тысячи"},
      {1'000'000, kMasculine, "один миллион"},
  };
  for (Path path : kPaths) {
    for (const Row& row : rows) {
      EXPECT_EQ(LibraryCardinal(path, row.value, kAccusative, row.g, true), row.want)
          << Name(path) << row.value << ' ' << kGenderNames[row.g];
    }
  }
}

TEST(CardinalGrammar, AnimacyLeavesEveryOtherCaseAlone) {
  for (int n = 0; n <= 999; ++n) {
    for (Path path : kPaths) {
      for (CaseIndex c : kAllCases) {
        // The accusative is the one case that animacy may change, and the typed rows above cover
        // it.
        if (c == kAccusative) continue;
        for (GenderIndex g : kAllGenders) {
          // Zero needs its own table because GroupWords adds no unit word for it and would give an
          // empty string.
          const std::string want = n == 0 ? std::string(kZero[c]) : GroupWords(n, c, g);
          EXPECT_EQ(LibraryCardinal(path, n, c, g, true), want)
              << Name(path) << n << ' ' << kCaseNames[c] << ' ' << kGenderNames[g];
        }
      }
    }
  }
}

}  // namespace
