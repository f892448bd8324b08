// End-to-end: the texts that contracts, schedules and school books need, as the command
// writes them: plural-only nouns, collective numerals, «полтора», common fractions, the time
// of day, months and days of a month.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_test.h"

namespace {

using testing_command::Result;

// The fixture adds nothing of its own: Run, which both tests call, comes from the base class.
class Constructions : public testing_command::CommandTest {};

// One run of the command and everything it must print. Each value of args is answered on its own
// line, so the four numbers 1, 2, 5 and 21 give four lines, each closed by a newline.
struct Row {
  std::vector<std::string> args;
  std::string out;
};

TEST_F(Constructions, TheCommandWritesEachConstructionByItsOption) {
  const Row rows[] = {
      {{"--unit", "сутки", "1", "2", "5", "21"}, "одни сутки\nдвое суток\nпять суток\nдвадцать одни сутки\n"},
      {{"-c", "gen", "--unit", "сутки", "2", "3", "22"}, "двух суток\nтрех суток\nдвадцати двух суток\n"},
      {{"-c", "dat", "--unit", "сутки", "3"}, "трем суткам\n"},
      {{"-c", "ins", "--unit", "сутки", "3"}, "тремя сутками\n"},
      {{"ordinal", "--unit", "сутки", "1", "3"}, "первые сутки\nтретьи сутки\n"},
      {{"ordinal", "-c", "gen", "--unit", "сутки", "2"}, "вторых суток\n"},
      {{"--collective", "--unit", "сотрудник", "3"}, "трое сотрудников\n"},
      {{"--collective", "-c", "acc", "--unit", "студент", "2"}, "двоих студентов\n"},
      {{"--both", "-c", "gen", "-g", "f", "2"}, "обеих\n"},
      {{"--both", "-c", "dat", "--unit", "неделя", "2"}, "обеим неделям\n"},
      {{"--half", "--unit", "рубль", "1500"}, "полторы тысячи рублей\n"},
      {{"--half", "150"}, "полтораста\n"},
      {{"fraction", "--half", "--unit", "рубль", "1,5"}, "полтора рубля\n"},
      {{"fraction", "--half", "-c", "gen", "--unit", "процент", "1,5", "5,5"},
       "полутора процентов\nпяти с половиной процентов\n"},
      {{"fraction", "--half", "--unit", "час", "2,5"}, "два с половиной часа\n"},
      {{"fraction", "1/2", "2/3", "3/4", "1 1/2"}, "одна вторая\nдве третьих\nтри четвертых\nодна целая одна вторая\n"},
      {{"fraction", "--fraction-nouns", "3/4", "1/3"}, "три четверти\nодна треть\n"},
      {{"fraction", "--and", "1 1/2"}, "одна и одна вторая\n"},
      {{"fraction", "--unit", "метр", "2/3"}, "две третьих метра\n"},
      {{"time", "12:30", "17:30:15"},
       "двенадцать часов тридцать минут\nсемнадцать часов тридцать минут пятнадцать секунд\n"},
      {{"time", "-c", "acc", "--no-zero", "5:00"}, "пять часов\n"},
      {{"time", "-c", "dat", "17:30"}, "семнадцати часам тридцати минутам\n"},
      {{"date", "2026-12"}, "декабрь две тысячи двадцать шестого года\n"},
      {{"date", "-c", "pre", "2026-12"}, "декабре две тысячи двадцать шестого года\n"},
      {{"date", "--12-21", "21.12"}, "двадцать первое декабря\nдвадцать первое декабря\n"},
      {{"date", "--format", "mixed", "-c", "dat", "2026-12-21", "2026"}, "21 декабря 2026 г.\n2026 г.\n"},
      {{"date", "--abbrev-year", "2026-12-21"}, "двадцать первое декабря две тысячи двадцать шестого г.\n"},
  };
  // The checks are EXPECT, not ASSERT, so one wrong row does not hide the rows after it. A failure
  // is labelled with the last argument only; in a row of several values that need not be the value
  // that went wrong.
  for (const Row& row : rows) {
    const Result r = Run(row.args);
    EXPECT_EQ(r.out, row.out) << row.args.back();
    EXPECT_EQ(r.status, 0) << row.args.back() << ": " << r.err;
  }
}

// A number that cannot be written fails alone (status 1); options that no number can be
// written with are a usage error before any input is read (status 2).
TEST_F(Constructions, WhatCannotBeWrittenIsRefusedWithTheReason) {
  // One run that must fail: the exit status and a fragment of the error text.
  struct Refused {
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  // The case can decide whether a number is writable: 22 with 'сутки' is refused here in the
  // default nominative, while the table above writes it in the genitive. Arguments are counted
  // from 1 with the options included, so in --unit, сутки, 22 the number is argument 3. '--02-30'
  // starts with dashes like an option, yet must be read as a date and refused as one.
  const Refused rows[] = {
      {{"--unit", "сутки", "22"},
       1,
       "sumtext: argument 3: 22 cannot be written with 'сутки' in the nominative or accusative"},
      {{"--collective", "--unit", "студентка", "3"}, 2, "unit 'студентка' is feminine"},
      {{"--collective", "11"}, 1, "11 has no collective numeral"},
      {{"time", "24:30"}, 1, "sumtext: argument 2: '24:30' is past the end of the day"},
      {{"time", "17:60"}, 1, "'17:60' has no such minute"},
      {{"fraction", "1/0"}, 1, "'1/0' has the denominator 0"},
      {{"date", "--02-30"}, 1, "'--02-30' is not a valid date: the month 2 has no day 30"},
      {{"date", "--format", "short", "2026"}, 2, "sumtext: --format: format 'short' is not a layout of dates"},
  };
  for (const Refused& row : rows) {
    const Result r = Run(row.args);
    EXPECT_EQ(r.status, row.status) << row.args.back() << ": " << r.err;
    // The text is searched for, not compared whole, so a row may give only the part that names the
    // reason. Printing r.err on a failure shows what the command said instead.
    EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
  }
}

}  // namespace
