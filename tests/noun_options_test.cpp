// End-to-end tests of the command's noun options: --unit, four-form --noun, --animate, the
// ordinal with a noun, and the units listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_test.h"

namespace {

using testing_command::Result;

// Runs the command with its standard streams in files of a fresh directory.
class NounOptions : public testing_command::CommandTest {};

// One run of the command and the text it must write. The first test takes want as the whole
// standard output, the second as the beginning of the error stream.
struct Case {
  std::vector<std::string> args;
  const char* want;
};

// Each number gives one output line with its own agreement. For рубль in the dative, 21 ends in
// one and takes "рублю", while 0 and 1000 take the genitive plural "рублей" whatever the case
// asked.
TEST_F(NounOptions, WriteTheNounInTheCaseGenderAndAnimacyItNeeds) {
  // The forms of --noun come in the order: after 1, after 2-4, after 5-9, after 0 and whole
  // thousands. In "рублю,рублям,,рублей" the third is blank, so 5 borrows the second and gives
  // "пяти рублям". A single form such as "шт." serves all four numbers of its row.
  const Case cases[] = {
      {{"-c", "dat", "--unit", "рубль", "0", "21", "1000"},
       "нолю рублей\nдвадцати одному рублю\nодной тысяче рублей\n"},
      {{"-c", "acc", "--unit", "студент", "1", "2", "21", "22"},
       "одного студента\nдвух студентов\nдвадцать одного студента\nдвадцать два студента\n"},
      {{"--unit", "копейка", "21"}, "двадцать одна копейка\n"},
      {{"--unit", "РАБОЧИЙ ДЕНЬ", "-c", "ins", "2"}, "двумя рабочими днями\n"},
      {{"--unit", "евро", "--mask", "%d", "101"}, "101 евро\n"},
      {{"ordinal", "-c", "gen", "--unit", "день", "21"}, "двадцать первого дня\n"},
      {{"ordinal", "-c", "pre", "--unit", "страница", "5"}, "пятой странице\n"},
      {{"ordinal", "-c", "acc", "--unit", "студент", "2"}, "второго студента\n"},
      {{"-c", "dat", "--noun", "рублю,рублям,,рублей", "0", "5", "1000", "2000000"},
       "нолю рублей\nпяти рублям\nодной тысяче рублей\nдвум миллионам рублей\n"},
      {{"-c", "acc", "--animate", "--noun", "студента,студента,студентов", "1", "2", "22", "5"},
       "одного студента\nдвух студентов\nдвадцать два студента\nпять студентов\n"},
      {{"-c", "acc", "-g", "f", "--animate", "--noun", "студентку,студентки,студенток", "1", "2"},
       "одну студентку\nдвух студенток\n"},
      {{"-g", "f", "--noun", "шт.", "1", "2", "5", "0"}, "одна шт.\nдве шт.\nпять шт.\nноль шт.\n"},
      {{"-c", "gen", "--noun", "рубля,рублей", "0", "1000"}, "ноля рублей\nодной тысячи рублей\n"},
  };
  for (const Case& c : cases) {
    const Result r = Run(c.args);
    // The last argument stands in for a row name in the failure text, and the error stream tells
    // why the command refused.
    EXPECT_EQ(r.status, 0) << c.args.back() << r.err;
    EXPECT_EQ(r.out, c.want) << c.args.back();
  }
}

// A refused call must end with status 2, write nothing to standard output and explain itself on
// the error stream.
TEST_F(NounOptions, ForbidWhatTheNounDecidesAndNameTheMissingForm) {
  // The forms needed depend on the case and not on the number given: "рублю,рублям" is refused for
  // a missing fourth form even though 5 would not use it, and ",рубля,рублей" for a missing first
  // one. A long value is quoted cut short with an ellipsis.
  const Case cases[] = {
      {{"--unit", "копейка", "-g", "f", "1"},
       "sumtext: --gender: --unit 'копейка' has its own gender, so no --gender can be given with it\n"},
      {{"--unit", "рубль", "--noun", "рубль,рубля,рублей", "1"},
       "sumtext: --noun 'рубль,рубля,рублей' cannot be given with a --unit: one noun follows the number, named by "
       "--unit, --noun, --forms or --noun-forms\n"},
      {{"ordinal", "--unit", "студент", "--animate", "1"},
       "sumtext: --animate: --unit 'студент' has its own animacy, so --animate cannot be given with it\n"},
      {{"--unit", "попугай", "1"},
       "sumtext: --unit 'попугай' is not a noun of the dictionary; give its forms with --forms=nominative,genitive,"
       "genitive plural and a --gender, or all twelve with --noun-forms\n"},
      {{"--forms", "упаковка,упаковки,упаковок", "1"},
       "sumtext: --forms 'упаковка,упаковки,упаковок' need the noun's gender: give --gender as m, f or n with them\n"},
      {{"--trust-forms", "1"}, "sumtext: --trust-forms is for forms given by --forms or --noun-forms, and none are\n"},
      {{"--noun-forms", "путь, пути, пути, путь, путем, пути; пути, путей, путям, пути, путями, путях; m", "-g", "m",
        "1"},
       "sumtext: --gender: --noun-forms 'путь, пути, пути, путь, путем, пути; пут…' has its own gender, so no --gender "
       "can "
       "be given with it\n"},
      {{"fraction", "-g", "f", "1,5"},
       "sumtext: --gender and --animate are those of a noun given by forms, and a fraction without one has none\n"},
      {{"fraction", "--unit", "Сутки", "2,25"},
       "sumtext: --unit 'Сутки' has only plural forms and cannot be counted by a numeral\n"},
      {{"--noun", "рубль,рубля", "5"},
       "sumtext: --noun 'рубль,рубля' has no third form (after 5-9 and the teens), which the nominative needs\n"},
      {{"-c", "dat", "--noun", "рублю,рублям", "5"},
       "sumtext: --noun 'рублю,рублям' has no fourth form (after 0 and whole thousands, the genitive plural), "
       "which the dative needs\n"},
      {{"-c", "gen", "--noun", "рубля,", "5"},
       "sumtext: --noun 'рубля,' has no second form (after 2-4), which the genitive needs\n"},
      {{"-c", "acc", "--noun", ",рубля,рублей", "5"},
       "sumtext: --noun ',рубля,рублей' has no first form (after 1), which the accusative needs\n"},
  };
  for (const Case& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.want;
    EXPECT_EQ(r.out, "");
    // Only the beginning is compared, so text after the expected message does not break a row.
    EXPECT_TRUE(r.err.starts_with(c.want)) << r.err;
  }
}

// A listing row has four fields parted by tabs. A noun without an abbreviation keeps its last tab,
// and one with only plural forms has a dash for its gender.
TEST_F(NounOptions, UnitsListsEveryNounWithItsGenderAnimacyAndAbbreviation) {
  const Result r = Run({"units"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("рубль\tm\tinanimate\tруб.\nкопейка\tf\tinanimate\tкоп.\n")) << r.out;
  // The newline at each end ties the match to a whole row: without the leading one, "час" would
  // also be found at the end of "киловатт-час".
  for (const char* line :
       {"\nевро\tm\tinanimate\t\n", "\nчеловек\tm\tanimate\tчел.\n", "\nстудентка\tf\tanimate\t\n",
        "\nрабочий день\tm\tinanimate\tраб. дн.\n", "\nштука\tf\tinanimate\tшт.\n",
        "\nкубический метр\tm\tinanimate\tм³\n", "\nквадратный метр\tm\tinanimate\tм²\n",
        "\nкилограмм\tm\tinanimate\tкг\n", "\nтонна\tf\tinanimate\tт\n", "\nлитр\tm\tinanimate\tл\n",
        "\nчас\tm\tinanimate\tч\n", "\nмесяц\tm\tinanimate\tмес.\n", "\nкиловатт-час\tm\tinanimate\tкВт·ч\n",
        "\nсутки\t-\tinanimate\tсут\n", "\nножницы\t-\tinanimate\t\n"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
  }
  // Every name it lists is one that --unit takes.
  std::istringstream lines(r.out);
  // Nouns with only plural forms pass through this loop too, so сутки must be accepted with 1,
  // though the fraction 2,25 of it is refused above.
  for (std::string line; std::getline(lines, line);) {
    // Names may contain spaces, so the name is cut at the first tab and passed on as one argument.
    const std::string name = line.substr(0, line.find('\t'));
    const Result one = Run({"--unit", name, "1"});
    EXPECT_EQ(one.status, 0) << name << one.err;
  }
  // Windows-1251 has no ² or ³: the listing in it writes them as documents in it do.
  const Result cp1251 = Run({"--encoding", "cp1251", "units"});
  EXPECT_EQ(cp1251.status, 0) << cp1251.err;
  // The literals are split before the digits 2 and 3 because a hexadecimal escape takes in every
  // hex digit that follows it.
  for (const char* line : {"\n\xEA\xE2\xE0\xE4\xF0\xE0\xF2\xED\xFB\xE9 \xEC\xE5\xF2\xF0\tm\tinanimate\t\xEC"
                           "2\n",
                           "\n\xEA\xF3\xE1\xE8\xF7\xE5\xF1\xEA\xE8\xE9 \xEC\xE5\xF2\xF0\tm\tinanimate\t\xEC"
                           "3\n"}) {
    // These bytes are not UTF-8, so the failure text prints them escaped.
    EXPECT_NE(cp1251.out.find(line), std::string::npos) << testing::PrintToString(std::string(line));
  }
  // A question mark is the usual substitute for a character an encoding lacks, so none may appear
  // anywhere in the listing.
  EXPECT_EQ(cp1251.out.find('?'), std::string::npos);
}

}  // namespace
