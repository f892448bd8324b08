// End-to-end tests of the parse and check modes of the sumtext command: words read back as
// numbers, and an amount checked against its words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_test.h"
#include "test_text.h"

namespace {

using testing_command::Result;

// Reading adds nothing to the fixture. It gives these tests a suite name of their own and the
// inherited Run, which takes the arguments and, optionally, the input lines, and returns the exit
// status with both output streams.
class Reading : public testing_command::CommandTest {};

// The value is stored without its line end, which the loop adds before comparing with the whole
// output.
struct KindCase {
  const char* kind;
  const char* words;
  const char* value;
};

// The value's shape depends on the kind: money carries a currency code after two decimals, a
// fraction drops its noun (12.5, not 12.5 процента), and a date without day and month gives just
// the year.
const KindCase kKinds[] = {
    {"cardinal", "Двадцать один", "21"},
    {"cardinal", "минус пяти", "-5"},
    {"ordinal", "двухтысячного", "2000"},
    {"money", "Одна тысяча двести тридцать четыре рубля 56 копеек.", "1234.56 RUB"},
    {"money", "1 234 (одна тысяча двести тридцать четыре) доллара США 05 центов", "1234.05 USD"},
    {"fraction", "двенадцать целых пять десятых процента", "12.5"},
    {"date", "двадцать первого декабря две тысячи двадцать шестого года", "2026-12-21"},
    {"date", "две тысячи двадцать шестой год", "2026"},
};

TEST_F(Reading, EachKindGivesItsValue) {
  for (const auto& c : kKinds) {
    const Result r = Run({"parse", "--kind", c.kind, c.words});
    // EXPECT rather than ASSERT, so one failing row does not hide the rows after it; the error
    // text is printed because it tells why the words were refused.
    EXPECT_EQ(r.status, 0) << c.words << r.err;
    EXPECT_EQ(r.out, std::string(c.value) + "\n") << c.words;
  }
  EXPECT_EQ(Run({"parse", "-k", "MONEY", "Сорок пять рублей."}).out, "45.00 RUB\n");  // any letter case
}

TEST_F(Reading, AnswersEveryLineAndNamesTheWordThatDoesNotFit) {
  const Result r = Run({"parse"}, "двадцать один\nдвадцать одного два\n\nтысяча сто\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "21\n\n\n1100\n");
  EXPECT_EQ(r.err,
            "sumtext: line 2: 'двадцать одного два': 'два' cannot follow 'одного'\n"
            "sumtext: line 3: '' is not a number\n");
}

TEST_F(Reading, VerboseAddsTheCasesGendersNumberAndNounRead) {
  // The fields after the value are parted by tabs: case, gender, number, noun. A dash stands where
  // the words settle nothing, as for «одну», which has no noun. «Пяти» alone could be three cases,
  // but «копеек» leaves just the genitive.
  const Result r = Run({"parse", "-v"}, "двадцати одному рублю\nодну\nпяти копеек\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "21\tdat\tm\tsg\tрубль\n1\tacc\tf\t-\t-\n5\tgen\tf\tpl\tкопейка\n");
}

TEST_F(Reading, StrictRefusesMixedFormsThatLenientReads) {
  EXPECT_EQ(Run({"parse"}, "два тысячи\n").out, "2000\n");
  // The same words run twice: «два» is not feminine while «тысячи» is, so the sum is still clear
  // (2 * 1000) but the forms disagree. Strict turns that disagreement into a failed line.
  const Result strict = Run({"parse", "--strict"}, "два тысячи\n");
  EXPECT_EQ(strict.status, 1);
  EXPECT_EQ(strict.err, "sumtext: line 1: 'два тысячи': 'два' does not agree in gender with the words before it\n");
}

TEST_F(Reading, WordsInWindows1251ReadAsInUtf8) {
  using testing_text::Ansi;
  // Input and both expected streams go through Ansi, so the test also requires answers and quoted
  // words to come back in the encoding given.
  const Result r = Run({"parse", "--encoding", "cp1251", "-v"}, Ansi("Двадцати одного рубля\nдвадцать одного два\n"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, Ansi("21\tgen\tm\tsg\tрубль\n\n"));
  EXPECT_EQ(r.err, Ansi("sumtext: line 2: 'двадцать одного два': 'два' cannot follow 'одного'\n"));
}

TEST_F(Reading, AnUnknownKindIsAUsageError) {
  const Result r = Run({"parse", "--kind", "datum", "пять"});
  // Status 2 marks a wrong command line, apart from status 1 for words that could not be read.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--kind: 'datum' is not a kind; the kinds: cardinal ordinal money fraction date"),
            std::string::npos)
      << r.err;
}

class Checking : public testing_command::CommandTest {};

// The last argument holds the words, which is why the loop uses args.back() as the label of a
// failure.
struct CheckCase {
  std::vector<std::string> args;
  int status;
  const char* err;
};

const CheckCase kChecks[] = {
    {{"1234.56", "Одна тысяча двести тридцать четыре рубля 56 копеек"}, 0, ""},
    {{"1234.56", "Одна тысяча двести тридцать четыре рубля 65 копеек"},
     1,
     "sumtext: argument 2: the minor units differ: the words say 65, the amount has 56; in words: "
     "Одна тысяча двести тридцать четыре рубля 56 копеек.\n"},
    {{"1234.56", "Одна тысяча двести тридцать четыре рубля"},
     1,
     "sumtext: argument 2: the minor units are missing: the amount is 1234.56; in words: "
     "Одна тысяча двести тридцать четыре рубля 56 копеек.\n"},
    {{"-c", "gen", "45", "Сорока пяти рублей 00 копеек."}, 0, ""},
    {{"--currency", "USD", "2.01", "Два доллара США один цент."}, 0, ""},
    {{"2.01 USD", "Два доллара США 01 цент."}, 0, ""},  // the amount as parse writes it
    {{"2000", "Два тысячи рублей 00 копеек."},
     1,
     "sumtext: argument 2: 'Два' does not agree in gender with the rest; in words: "
     "Две тысячи рублей 00 копеек.\n"},
};

TEST_F(Checking, TheStatusSaysWhetherTheWordsSayTheAmount) {
  for (const auto& c : kChecks) {
    std::vector<std::string> args{"check"};
    // The mode name must come first; the row's own options and its pair follow in their order.
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = Run(args);
    EXPECT_EQ(r.status, c.status) << c.args.back();
    EXPECT_EQ(r.err, c.err) << c.args.back();
    // A mismatch leaves an empty line on the output and puts its explanation in the error stream,
    // as parse does for a refused line.
    EXPECT_EQ(r.out, c.status == 0 ? "ok\n" : "\n") << c.args.back();
  }
}

TEST_F(Checking, ReadsPairsOfArgumentsOrLinesWithATab) {
  // Four arguments make two pairs, and the error counts arguments, not pairs: the second pair's
  // words are argument 4.
  const Result args = Run({"check", "5", "Пять рублей 00 копеек.", "6", "Пять рублей 00 копеек."});
  EXPECT_EQ(args.status, 1);
  EXPECT_EQ(args.out, "ok\n\n");
  // A search that may start only at position 0 is a prefix test, so the suggested words after the
  // difference are left out of the comparison.
  EXPECT_EQ(args.err.rfind("sumtext: argument 4: the words say 5, the amount is 6", 0), 0U) << args.err;
  // The second line has a space where the tab should be, so it is refused before any comparison of
  // amount and words.
  const Result lines = Run({"check"}, "5\tПять рублей 00 копеек.\n5 Пять рублей\n");
  EXPECT_EQ(lines.status, 1);
  EXPECT_EQ(lines.out, "ok\n\n");
  EXPECT_EQ(lines.err, "sumtext: line 2: '5 Пять рублей' is not an amount and its words parted by a tab\n");
  EXPECT_EQ(Run({"check", "5"}).status, 2);  // an amount without its words
}

}  // namespace
