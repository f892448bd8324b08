// Nouns with only plural forms, collective numerals, «оба/обе» and «полтора»: the words of
// each construction in every case, at the numbers where Russian changes its forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "refusal.h"
#include "sumtext/sumtext.h"

namespace {

using sumtext::Case;
using sumtext::ErrorKind;
using sumtext::Gender;

using testing_refusal::Refusal;
using testing_refusal::RefusalOf;

// A number and a case with the text they must give, for tests where the noun is the same in every
// row.
struct CardinalCase {
  int64_t value;
  Case grammatical_case;
  std::string_view want;
};

// The last part of the number picks the construction. One, also inside 21 or 1001, is the plural
// «одни» with the noun in the same case. Two to four are «двое», «трое», «четверо» with the
// genitive plural, but only in the nominative and accusative; the other cases use the ordinary
// «двух», «двум», «двумя». The teens do not count as ending in one to four: 11 gives «одиннадцать
// суток».
TEST(PluralOnlyNouns, CountWithOneInThePluralTheCollectiveForTwoToFourAndTheCardinalElsewhere) {
  // Watch the noun in the dative. After 100 it agrees with the numeral, «ста суткам», but after 0
  // and after a whole thousand it stays in the genitive plural: «нолю суток», «одной тысяче
  // суток». With 1001 the final one takes over again and gives «одна тысяча одни сутки». A minus
  // sign leaves the choice as it was, so -2 is still written with «двое».
  const CardinalCase cases[] = {
      {1, Case::nominative, "одни сутки"},
      {1, Case::genitive, "одних суток"},
      {1, Case::accusative, "одни сутки"},
      {1, Case::dative, "одним суткам"},
      {1, Case::instrumental, "одними сутками"},
      {1, Case::prepositional, "одних сутках"},
      {2, Case::nominative, "двое суток"},
      {2, Case::genitive, "двух суток"},
      {2, Case::accusative, "двое суток"},
      {2, Case::dative, "двум суткам"},
      {2, Case::instrumental, "двумя сутками"},
      {2, Case::prepositional, "двух сутках"},
      {3, Case::nominative, "трое суток"},
      {3, Case::genitive, "трех суток"},
      {3, Case::dative, "трем суткам"},
      {3, Case::instrumental, "тремя сутками"},
      {4, Case::accusative, "четверо суток"},
      {4, Case::prepositional, "четырех сутках"},
      {5, Case::nominative, "пять суток"},
      {5, Case::dative, "пяти суткам"},
      {11, Case::nominative, "одиннадцать суток"},
      {12, Case::nominative, "двенадцать суток"},
      {14, Case::instrumental, "четырнадцатью сутками"},
      {20, Case::accusative, "двадцать суток"},
      {21, Case::nominative, "двадцать одни сутки"},
      {21, Case::genitive, "двадцати одних суток"},
      {21, Case::instrumental, "двадцатью одними сутками"},
      {22, Case::genitive, "двадцати двух суток"},
      {22, Case::dative, "двадцати двум суткам"},
      {24, Case::instrumental, "двадцатью четырьмя сутками"},
      {25, Case::nominative, "двадцать пять суток"},
      {100, Case::nominative, "сто суток"},
      {100, Case::dative, "ста суткам"},
      {0, Case::nominative, "ноль суток"},
      {0, Case::dative, "нолю суток"},
      {1000, Case::nominative, "одна тысяча суток"},
      {1000, Case::dative, "одной тысяче суток"},
      {1001, Case::nominative, "одна тысяча одни сутки"},
      {-2, Case::nominative, "минус двое суток"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sumtext::cardinal(c.value, {.grammatical_case = c.grammatical_case, .unit = "сутки"}), c.want)
        << c.value << " " << static_cast<int>(c.grammatical_case);
  }
}

// One or two rows for each noun check the forms that belong to it alone, such as «ножниц»,
// «санями» or «весов». «Часы» and «СУТКИ» show that the letter case of the name does not matter
// and that the noun is written in lower case all the same.
TEST(PluralOnlyNouns, EachNounOfTheDictionaryHasItsOwnForms) {
  struct Row {
    std::string_view unit;
    int64_t value;
    Case grammatical_case;
    std::string_view want;
  };
  const Row rows[] = {
      {"часы", 2, Case::nominative, "двое часов"},
      {"Часы", 5, Case::dative, "пяти часам"},
      {"ножницы", 3, Case::accusative, "трое ножниц"},
      {"брюки", 1, Case::genitive, "одних брюк"},
      {"ворота", 4, Case::nominative, "четверо ворот"},
      {"сани", 2, Case::instrumental, "двумя санями"},
      {"очки", 21, Case::accusative, "двадцать одни очки"},
      {"весы", 5, Case::nominative, "пять весов"},
      {"щипцы", 2, Case::genitive, "двух щипцов"},
      {"выборы", 2, Case::nominative, "двое выборов"},
      {"переговоры", 3, Case::prepositional, "трех переговорах"},
      {"каникулы", 2, Case::nominative, "двое каникул"},
      {"СУТКИ", 3, Case::genitive, "трех суток"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(sumtext::cardinal(r.value, {.grammatical_case = r.grammatical_case, .unit = r.unit}), r.want) << r.unit;
  }
  // The letter ё appears only on request: the same call without yo gives «трех суток», as in the
  // last row of the table.
  EXPECT_EQ(sumtext::cardinal(3, {.grammatical_case = Case::genitive, .unit = "сутки", .yo = true}), "трёх суток");
}

// Russian has no form for these: the collective stands alone as 2, 3 or 4 and cannot end a
// compound, and the cardinal «два» needs a genitive singular that the noun lacks. So 22, 34, 102
// and 1002 are refused in the nominative and accusative, while 22 in the genitive is written by
// the first test of this group.
TEST(PluralOnlyNouns, TwentyTwoToTwentyFourInTheNominativeAreRefusedNamingARewording) {
  // The expected text is left empty because a refusal gives none; only the number and the case are
  // read below.
  const CardinalCase cases[] = {
      {22, Case::nominative, ""},  {23, Case::accusative, ""},   {34, Case::nominative, ""},
      {102, Case::nominative, ""}, {1002, Case::accusative, ""},
  };
  for (const auto& c : cases) {
    const Refusal o = RefusalOf(
        [&] { return sumtext::cardinal(c.value, {.grammatical_case = c.grammatical_case, .unit = "сутки"}); });
    // The kind is out_of_range, not invalid_argument, because the same options are good for other
    // numbers. The message must hold the number and noun that failed, and it offers the same
    // example, «двадцать два дня», for each number.
    EXPECT_EQ(o.kind, ErrorKind::out_of_range) << c.value;
    EXPECT_NE(o.text.find(std::to_string(c.value) + " cannot be written with 'сутки'"), std::string::npos) << o.text;
    EXPECT_NE(o.text.find("«двадцать два дня»"), std::string::npos) << o.text;
  }
  // Other ways of naming the noun or its gender are refused as with any unit.
  EXPECT_EQ(RefusalOf([] { return sumtext::cardinal(2, {.gender = Gender::feminine, .unit = "сутки"}); }).kind,
            ErrorKind::invalid_argument);
}

// Only the last word of an ordinal takes the case, and here it takes the plural too: 21 in the
// genitive is «двадцать первых суток». The accusative repeats the nominative, since these nouns
// are inanimate. Unlike the cardinals, 22 is no obstacle in the nominative: «двадцать вторые
// сутки».
TEST(PluralOnlyNouns, OrdinalsStandInThePluralOfEveryCase) {
  struct Row {
    int64_t value;
    Case grammatical_case;
    std::string_view unit;
    std::string_view want;
  };
  // 3 is tried in all six cases because «третий» puts a soft sign before its endings: «третьи»,
  // «третьих», «третьим». Round thousands are a single word, so 2000 becomes «двухтысячных», while
  // in 1001 the words «одна тысяча» stay as they are and only «первых» is declined.
  const Row rows[] = {
      {1, Case::nominative, "сутки", "первые сутки"},
      {1, Case::genitive, "сутки", "первых суток"},
      {1, Case::accusative, "сутки", "первые сутки"},
      {1, Case::dative, "сутки", "первым суткам"},
      {1, Case::instrumental, "сутки", "первыми сутками"},
      {1, Case::prepositional, "сутки", "первых сутках"},
      {2, Case::nominative, "сутки", "вторые сутки"},
      {2, Case::instrumental, "сутки", "вторыми сутками"},
      {3, Case::nominative, "сутки", "третьи сутки"},
      {3, Case::genitive, "сутки", "третьих суток"},
      {3, Case::accusative, "сутки", "третьи сутки"},
      {3, Case::dative, "сутки", "третьим суткам"},
      {3, Case::instrumental, "сутки", "третьими сутками"},
      {3, Case::prepositional, "сутки", "третьих сутках"},
      {5, Case::dative, "сутки", "пятым суткам"},
      {0, Case::nominative, "сутки", "нулевые сутки"},
      {21, Case::genitive, "сутки", "двадцать первых суток"},
      {22, Case::nominative, "сутки", "двадцать вторые сутки"},
      {23, Case::instrumental, "сутки", "двадцать третьими сутками"},
      {40, Case::accusative, "сутки", "сороковые сутки"},
      {100, Case::nominative, "сутки", "сотые сутки"},
      {1000, Case::dative, "сутки", "тысячным суткам"},
      {1001, Case::prepositional, "сутки", "одна тысяча первых сутках"},
      {2000, Case::genitive, "сутки", "двухтысячных суток"},
      {2, Case::genitive, "ворота", "вторых ворот"},
      {3, Case::instrumental, "сани", "третьими санями"},
      {1, Case::prepositional, "каникулы", "первых каникулах"},
      {2, Case::nominative, "Выборы", "вторые выборы"},
      {4, Case::dative, "часы", "четвертым часам"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(sumtext::ordinal(r.value, {.grammatical_case = r.grammatical_case, .unit = r.unit}), r.want)
        << r.value << " " << r.unit << " " << static_cast<int>(r.grammatical_case);
  }
  EXPECT_EQ(sumtext::ordinal(4, {.grammatical_case = Case::dative, .unit = "сутки", .yo = true}), "четвёртым суткам");
  // With bare_thousand the leading «одна» is dropped: 1001 starts with «тысяча», where the table
  // above has «одна тысяча первых сутках» for the same number.
  EXPECT_EQ(sumtext::ordinal(1001, {.unit = "сутки", .bare_thousand = true}), "тысяча первые сутки");
}

TEST(PluralOnlyNouns, OrdinalsRefuseWhatTheyRefuseWithAnyUnit) {
  struct Row {
    // Each row sets different options, so it holds a whole call to be run later instead of a list
    // of values. The lambdas capture nothing and can therefore outlive the place where they are
    // written.
    std::function<std::string()> call;
    ErrorKind kind;
    std::string_view says;
  };
  // Each row spoils one thing in a call that otherwise works, so the refusal can have only one
  // cause. Gender and animacy come from the dictionary noun, and giving them as well is an error
  // even if the values would agree. The cast to 6 makes a case that does not exist, which the type
  // alone cannot prevent.
  const Row rows[] = {
      {[] { return sumtext::ordinal(-1, {.unit = "сутки"}); }, ErrorKind::out_of_range, "has no ordinal"},
      {[] { return sumtext::ordinal(1, {.gender = Gender::feminine, .unit = "сутки"}); }, ErrorKind::invalid_argument,
       "has its own gender"},
      {[] { return sumtext::ordinal(1, {.animate = true, .unit = "сутки"}); }, ErrorKind::invalid_argument,
       "has its own animacy"},
      {[] { return sumtext::ordinal(1, {.grammatical_case = static_cast<Case>(6), .unit = "сутки"}); },
       ErrorKind::invalid_argument, "is not a case"},
  };
  for (const auto& r : rows) {
    const Refusal o = RefusalOf(r.call);
    EXPECT_EQ(o.kind, r.kind) << o.text;
    EXPECT_TRUE(o.Says(r.says)) << o.text;
  }
}

// A number, a case and a noun with the text they must give. An empty unit asks for the numeral
// alone.
struct CountedCase {
  int64_t value;
  Case grammatical_case;
  std::string_view unit;
  std::string_view want;
};

// The option asks for the collective in all cases, where a plural-only noun by itself gets it only
// in two: 3 in the dative is «троим суткам» here and «трем суткам» without the option. The noun is
// in the plural throughout, and in the nominative it is the genitive plural, as in «двое
// сотрудников».
TEST(CollectiveNumerals, TwoToTenInEveryCaseWithTheAnimateAccusative) {
  // Animacy decides the accusative. A living being takes the genitive form, «двоих сотрудников»;
  // «сутки» keeps the nominative form, «трое суток», and so does a numeral without a noun.
  // «Ребенок» and «человек» are here for their irregular plurals: «четверым детям», but «пятеро
  // человек».
  const CountedCase cases[] = {
      {2, Case::nominative, "сотрудник", "двое сотрудников"},
      {2, Case::genitive, "сотрудник", "двоих сотрудников"},
      {2, Case::accusative, "сотрудник", "двоих сотрудников"},
      {2, Case::dative, "сотрудник", "двоим сотрудникам"},
      {2, Case::instrumental, "сотрудник", "двоими сотрудниками"},
      {2, Case::prepositional, "сотрудник", "двоих сотрудниках"},
      {3, Case::nominative, "студент", "трое студентов"},
      {3, Case::accusative, "студент", "троих студентов"},
      {4, Case::dative, "ребенок", "четверым детям"},
      {4, Case::instrumental, "ребенок", "четверыми детьми"},
      {5, Case::nominative, "человек", "пятеро человек"},
      {5, Case::genitive, "человек", "пятерых человек"},
      {6, Case::accusative, "участник", "шестерых участников"},
      {7, Case::nominative, "член", "семеро членов"},
      {8, Case::prepositional, "ученик", "восьмерых учениках"},
      {9, Case::dative, "работник", "девятерым работникам"},
      {10, Case::nominative, "сотрудник", "десятеро сотрудников"},
      {10, Case::instrumental, "сотрудник", "десятерыми сотрудниками"},
      {3, Case::nominative, "сутки", "трое суток"},
      {3, Case::accusative, "сутки", "трое суток"},
      {3, Case::dative, "сутки", "троим суткам"},
      {2, Case::nominative, "", "двое"},
      {3, Case::accusative, "", "трое"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sumtext::cardinal(c.value, {.grammatical_case = c.grammatical_case, .unit = c.unit, .collective = true}),
              c.want)
        << c.value << " " << c.unit;
  }
  // Without a noun the caller can state the animacy: the accusative is then «двоих», not the
  // «двое» of an inanimate.
  EXPECT_EQ(sumtext::cardinal(2, {.grammatical_case = Case::accusative, .animate = true, .collective = true}), "двоих");
  // A noun outside the dictionary is given by its forms, so nothing is known of its gender or
  // animacy and the caller must supply both. The numeral takes the last of the three forms,
  // «врачей».
  EXPECT_EQ(sumtext::cardinal(3, {.grammatical_case = Case::genitive,
                                  .gender = Gender::masculine,
                                  .animate = true,
                                  .forms = "врач,врача,врачей",
                                  .collective = true}),
            "троих врачей");
}

// The two kinds separate two mistakes. A feminine or lifeless noun cannot go with the option
// whatever the number is, which is invalid_argument; a number outside two to ten is out_of_range
// and another number would do.
TEST(CollectiveNumerals, NounsThatTakeNoneAndNumbersOutsideTwoToTenAreRefused) {
  struct Row {
    int64_t value;
    std::string_view unit;
    // Left unset where the row names a noun: a gender beside a dictionary noun is refused in
    // itself and would hide the refusal under test.
    std::optional<Gender> gender;
    ErrorKind kind;
    std::string_view says;
  };
  // The limits are tried from both sides, 1 and 11. 22 is refused because a collective cannot end
  // a compound number. -2 is refused although a plural-only noun without the option gives «минус
  // двое суток», so the option is stricter than the automatic choice.
  const Row rows[] = {
      {3, "студентка", std::nullopt, ErrorKind::invalid_argument, "'студентка' is feminine"},
      {3, "", Gender::feminine, ErrorKind::invalid_argument, "do not count feminine nouns"},
      {3, "рубль", std::nullopt, ErrorKind::invalid_argument, "'рубль' names no living being"},
      {1, "сотрудник", std::nullopt, ErrorKind::out_of_range, "1 has no collective numeral"},
      {11, "сотрудник", std::nullopt, ErrorKind::out_of_range, "11 has no collective numeral"},
      {22, "", std::nullopt, ErrorKind::out_of_range, "22 has no collective numeral"},
      {-2, "", std::nullopt, ErrorKind::out_of_range, "-2 has no collective numeral"},
  };
  for (const auto& r : rows) {
    const Refusal o =
        RefusalOf([&] { return sumtext::cardinal(r.value, {.gender = r.gender, .unit = r.unit, .collective = true}); });
    EXPECT_EQ(o.kind, r.kind) << r.value << " " << r.unit;
    EXPECT_NE(o.text.find(r.says), std::string::npos) << o.text;
  }
  // Both options would replace the same word, «два», one with «двое» and the other with «оба», so
  // they exclude each other even at 2, where each works alone.
  const Refusal both = RefusalOf([] { return sumtext::cardinal(2, {.collective = true, .both = true}); });
  EXPECT_EQ(both.kind, ErrorKind::invalid_argument);
  // A mask sets how the number is printed, which leaves no place for a collective numeral.
  EXPECT_EQ(RefusalOf([] { return sumtext::cardinal(2, {.mask = "%d", .collective = true}); }).kind,
            ErrorKind::invalid_argument);
}

// The gender runs through all the cases, not just the nominative: «обоих», «обоим» for the
// masculine against «обеих», «обеим» for the feminine. The noun follows the rules of 2, with the
// genitive singular in «оба рубля» and the plural of the case elsewhere, as in «обоим рублям».
TEST(Both, ObaAndObeByGenderInEveryCase) {
  // The accusative depends on animacy for either gender: «оба рубля» but «обоих студентов», «обе
  // недели» but «обеих студенток». In «оба рабочих дня» the adjective is in the genitive plural
  // while its noun is in the genitive singular, so the two parts of a unit are declined
  // separately.
  const CountedCase cases[] = {
      {2, Case::nominative, "рубль", "оба рубля"},           {2, Case::genitive, "рубль", "обоих рублей"},
      {2, Case::accusative, "рубль", "оба рубля"},           {2, Case::dative, "рубль", "обоим рублям"},
      {2, Case::instrumental, "рубль", "обоими рублями"},    {2, Case::prepositional, "рубль", "обоих рублях"},
      {2, Case::nominative, "неделя", "обе недели"},         {2, Case::genitive, "неделя", "обеих недель"},
      {2, Case::accusative, "неделя", "обе недели"},         {2, Case::dative, "неделя", "обеим неделям"},
      {2, Case::instrumental, "неделя", "обеими неделями"},  {2, Case::prepositional, "неделя", "обеих неделях"},
      {2, Case::nominative, "студент", "оба студента"},      {2, Case::accusative, "студент", "обоих студентов"},
      {2, Case::accusative, "студентка", "обеих студенток"}, {2, Case::nominative, "рабочий день", "оба рабочих дня"},
      {2, Case::genitive, "сутки", "обоих суток"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sumtext::cardinal(c.value, {.grammatical_case = c.grammatical_case, .unit = c.unit, .both = true}),
              c.want)
        << c.unit << " " << static_cast<int>(c.grammatical_case);
  }
  EXPECT_EQ(sumtext::cardinal(2, {.grammatical_case = Case::dative, .gender = Gender::feminine, .both = true}),
            "обеим");
  // The neuter shares its form with the masculine.
  EXPECT_EQ(sumtext::cardinal(2, {.gender = Gender::neuter, .both = true}), "оба");
  // Any number but two is refused, not written in the ordinary way.
  EXPECT_EQ(RefusalOf([] { return sumtext::cardinal(3, {.both = true}); }).kind, ErrorKind::out_of_range);
  // «Оба» needs a genitive singular in the nominative, which «сутки» lacks. The genitive needs
  // only plural forms, hence «обоих суток» in the table.
  EXPECT_EQ(RefusalOf([] { return sumtext::cardinal(2, {.unit = "сутки", .both = true}); }).kind,
            ErrorKind::out_of_range);
}

// The option writes one and a half of a hundred or of a scale word. Both have just two forms, one
// for the nominative and accusative and one for the other four cases: «полтораста» and
// «полутораста», «полторы» and «полутора». The gender is that of the scale word, not of the unit:
// «полторы тысячи рублей», but «полтора миллиона».
TEST(HalfOfAHundredOrAScaleWord, PoltorastaAndPoltoryTysyachi) {
  // What is declined after the numeral differs. 150 is one word and the unit follows the case,
  // «полутораста рублям». In 1500 the thousand takes the case and the unit stays in the genitive
  // plural, «полутора тысячам рублей».
  const CountedCase cases[] = {
      {150, Case::nominative, "", "полтораста"},
      {150, Case::genitive, "", "полутораста"},
      {150, Case::nominative, "рубль", "полтораста рублей"},
      {150, Case::accusative, "рубль", "полтораста рублей"},
      {150, Case::dative, "рубль", "полутораста рублям"},
      {150, Case::instrumental, "рубль", "полутораста рублями"},
      {150, Case::prepositional, "рубль", "полутораста рублях"},
      {1500, Case::nominative, "рубль", "полторы тысячи рублей"},
      {1500, Case::genitive, "рубль", "полутора тысяч рублей"},
      {1500, Case::accusative, "рубль", "полторы тысячи рублей"},
      {1500, Case::dative, "рубль", "полутора тысячам рублей"},
      {1500, Case::instrumental, "рубль", "полутора тысячами рублей"},
      {1500, Case::prepositional, "рубль", "полутора тысячах рублей"},
      {1500000, Case::nominative, "", "полтора миллиона"},
      {1500000, Case::dative, "", "полутора миллионам"},
      {1500000000, Case::genitive, "рубль", "полутора миллиардов рублей"},
      {-1500, Case::nominative, "", "минус полторы тысячи"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sumtext::cardinal(c.value, {.grammatical_case = c.grammatical_case, .unit = c.unit, .half = true}),
              c.want)
        << c.value << " " << static_cast<int>(c.grammatical_case);
  }
  // Each of these is close to a number that works: 151 has a remainder, 250 and 2500 are two and a
  // half, 15000 is fifteen thousand. 1000 is refused as well, so the option does not fall back to
  // the plain cardinal.
  for (const int64_t value : {1, 15, 151, 250, 1000, 2500, 15000}) {
    EXPECT_EQ(RefusalOf([&] { return sumtext::cardinal(value, {.half = true}); }).kind, ErrorKind::out_of_range)
        << value;
  }
}

// The value is text because its spelling is part of the test: a comma or a point, and zeros at the
// end.
struct FractionCase {
  std::string_view value;
  Case grammatical_case;
  std::string_view unit;
  std::string_view want;
};

// With the option a fraction of exactly one half is read as «полтора», «с половиной» or
// «половина». Other values are read as if it were not set: 1,25 gives «одна целая двадцать пять
// сотых» and 2 gives «два часа». That differs from cardinal, which refuses a number the option
// does not suit.
TEST(HalfFractions, PoltoraAndNWithAHalfAgreeWithTheUnit) {
  // The whole part governs the unit, even across «с половиной»: 21,5 ends in one and gives
  // «рубль», 2,5 gives «часа», 5,5 gives «процентов». With 0,5 it is «половина» that is declined
  // and the unit stays in the genitive, «половиной процента». 1.50 equals 1,5, so a final zero
  // must not hide the half, while 1,05 must not be taken for one.
  const FractionCase cases[] = {
      {"1,5", Case::nominative, "рубль", "полтора рубля"},
      {"1,5", Case::genitive, "рубль", "полутора рублей"},
      {"1,5", Case::accusative, "рубль", "полтора рубля"},
      {"1,5", Case::dative, "рубль", "полутора рублям"},
      {"1,5", Case::instrumental, "рубль", "полутора рублями"},
      {"1,5", Case::prepositional, "процент", "полутора процентах"},
      {"1,5", Case::genitive, "процент", "полутора процентов"},
      {"1,5", Case::nominative, "неделя", "полторы недели"},
      {"1,5", Case::accusative, "неделя", "полторы недели"},
      {"1.50", Case::nominative, "час", "полтора часа"},
      {"1,5", Case::nominative, "", "полтора"},
      {"1,5", Case::nominative, "рабочий день", "полтора рабочих дня"},
      {"2,5", Case::nominative, "час", "два с половиной часа"},
      {"2,5", Case::nominative, "неделя", "две с половиной недели"},
      {"5,5", Case::genitive, "процент", "пяти с половиной процентов"},
      {"5,5", Case::nominative, "процент", "пять с половиной процентов"},
      {"21,5", Case::nominative, "рубль", "двадцать один с половиной рубль"},
      {"22,5", Case::dative, "рубль", "двадцати двум с половиной рублям"},
      {"100,5", Case::nominative, "метр", "сто с половиной метров"},
      {"0,5", Case::nominative, "процент", "половина процента"},
      {"0,5", Case::accusative, "процент", "половину процента"},
      {"0,5", Case::instrumental, "процент", "половиной процента"},
      {"-1,5", Case::nominative, "", "минус полтора"},
      {"1,25", Case::nominative, "", "одна целая двадцать пять сотых"},
      {"1,05", Case::nominative, "", "одна целая пять сотых"},
      {"2", Case::nominative, "час", "два часа"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sumtext::fraction(c.value, {.grammatical_case = c.grammatical_case, .unit = c.unit, .half = true}),
              c.want)
        << c.value << " " << c.unit << " " << static_cast<int>(c.grammatical_case);
  }
  // The three forms do not show the gender, and «полтора» and «полторы» differ by it, so it is
  // given separately.
  EXPECT_EQ(sumtext::fraction("1,5", {.forms = "упаковка,упаковки,упаковок", .gender = Gender::feminine, .half = true}),
            "полторы упаковки");
  // Without the option the same value is read as a decimal fraction, with the unit in the genitive
  // singular.
  EXPECT_EQ(sumtext::fraction("1,5", {.unit = "рубль"}), "одна целая пять десятых рубля");
}

// A plural-only noun fits wherever the construction asks for a plural. 1,5 works in the genitive,
// dative and instrumental, but its nominative would need a genitive singular. 2,5 escapes that by
// using the collective, «двое с половиной суток», and «половина» takes the genitive plural,
// «половина суток».
TEST(HalfFractions, APluralOnlyNounIsCountedInTheCasesThatHaveItsForm) {
  const FractionCase cases[] = {
      {"1,5", Case::genitive, "сутки", "полутора суток"},
      {"1,5", Case::dative, "сутки", "полутора суткам"},
      {"1,5", Case::instrumental, "сутки", "полутора сутками"},
      {"2,5", Case::nominative, "сутки", "двое с половиной суток"},
      {"2,5", Case::genitive, "сутки", "двух с половиной суток"},
      {"5,5", Case::nominative, "сутки", "пять с половиной суток"},
      {"22,5", Case::dative, "сутки", "двадцати двум с половиной суткам"},
      {"0,5", Case::nominative, "сутки", "половина суток"},
      {"2", Case::nominative, "сутки", "двое суток"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sumtext::fraction(c.value, {.grammatical_case = c.grammatical_case, .unit = c.unit, .half = true}),
              c.want)
        << c.value << " " << static_cast<int>(c.grammatical_case);
  }
  // These are in the default nominative. 1,5 lacks the singular form, 22,5 fails as 22 does, and
  // 1,25 and 1/2 are read as ordinary fractions, which also want the genitive singular. So 1/2 is
  // refused although 0,5 gives «половина суток». Only the presence of a refusal is checked, not
  // its kind.
  for (const std::string_view value : {"1,5", "22,5", "1,25", "1/2"}) {
    const Refusal r = RefusalOf([&] { return sumtext::fraction(value, {.unit = "сутки", .half = true}); });
    EXPECT_TRUE(r.kind.has_value()) << value << " gave " << r.text;
  }
  // It is the option that makes the genitive possible: with it the same value and noun give
  // «полутора суток», without it the decimal reading has no form to use.
  EXPECT_TRUE(RefusalOf([] {
                return sumtext::fraction("1,5", {.grammatical_case = Case::genitive, .unit = "сутки"});
              }).Says("has only plural forms"));
}

}  // namespace
