// End-to-end tests of the fraction and date modes of the sumtext command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_test.h"

namespace {

using testing_command::Result;

// Runs the command with its standard streams in files of a fresh directory.
class Modes : public testing_command::CommandTest {};

// The three values mix the notations: a dot reads like a comma, so "0.1" gives "ноля целых одной
// десятой", while "5" has no decimals and stays a plain cardinal without "целых".
TEST_F(Modes, FractionWritesEachValueInTheCaseAsked) {
  const Result r = Run({"fraction", "-c", "gen", "12,5", "0.1", "5"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "двенадцати целых пяти десятых\nноля целых одной десятой\nпяти\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(Modes, FractionStreamsStandardInputAndReportsBadLines) {
  const Result r = Run({"fraction", "-c", "ins"}, "12,50\n1 000,5\n0,1234567\n1,5.\n2,2\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "двенадцатью целыми пятьюдесятью сотыми\nодной тысячей целых пятью десятыми\n\n\n"
            "двумя целыми двумя десятыми\n");
  EXPECT_EQ(r.err,
            "sumtext: line 3: '0,1234567' has more than six decimals\n"
            "sumtext: line 4: '1,5.' is not a valid decimal number\n");
}

TEST_F(Modes, FractionTakesAUnitNounOfTheDictionary) {
  const Result r = Run({"fraction", "--unit", "процент", "-c", "gen", "12,5", "5", "0,1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "двенадцати целых пяти десятых процента\nпяти процентов\nноля целых одной десятой процента\n");
  // An unknown noun is a usage error with status 2, unlike the status 1 of bad input lines.
  const Result bad = Run({"fraction", "--unit", "попугай", "1,5"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--unit 'попугай' is not a noun of the dictionary"), std::string::npos) << bad.err;
}

TEST_F(Modes, DateWritesDatesAndYears) {
  // The option follows the values and still applies to them. In a full date only the day takes the
  // case ("первом") and the year stays genitive; a lone year takes it on its last word, "шестом".
  const Result r = Run({"date", "2026-12-21", "21.12.2026", "2026", "-c", "pre"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "двадцать первом декабря две тысячи двадцать шестого года\n"
            "двадцать первом декабря две тысячи двадцать шестого года\n"
            "две тысячи двадцать шестом году\n");
}

TEST_F(Modes, DateStreamsStandardInputAndNamesImpossibleDates) {
  // Without -c the words are nominative. The year 2026 is not a leap year, hence the 28 days in
  // the message.
  const Result r = Run({"date"}, "2000-01-01\n2026-02-30\n13.13.2026\n1999\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "первое января двухтысячного года\n\n\nтысяча девятьсот девяносто девятый год\n");
  EXPECT_EQ(r.err,
            "sumtext: line 2: '2026-02-30' is not a valid date: February 2026 has 28 days\n"
            "sumtext: line 3: '13.13.2026' is not a valid date: there is no month 13\n");
}

TEST_F(Modes, EachModeHasItsOwnHelpAndRefusesForeignOptions) {
  const Result fraction = Run({"fraction", "--help"});
  EXPECT_EQ(fraction.status, 0);
  EXPECT_NE(fraction.out.find("Usage: sumtext fraction [OPTION...] [VALUE...]"), std::string::npos);
  const Result date = Run({"date", "--help"});
  EXPECT_NE(date.out.find("Usage: sumtext date [OPTION...] [DATE...]"), std::string::npos);
  // The absent help text matches the next check, where -g is refused with status 2.
  EXPECT_EQ(date.out.find("--gender"), std::string::npos);
  EXPECT_EQ(Run({"date", "-g", "f", "2026"}).status, 2);
  EXPECT_EQ(Run({"fraction", "-c", "xyz", "1,5"}).status, 2);
}

}  // namespace
