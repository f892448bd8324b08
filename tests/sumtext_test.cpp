/*
 * Checks the calls that put numbers into Russian words: cardinals, ordinals, money, fractions,
 * dates, the nouns counted after them, and the quoting of input in error messages. Some tests hold
 * tables of inputs with the literal text wanted, others tables of calls that must throw
 * sumtext::Error with a given kind and message. The widest ones sweep values through every case
 * and use the Windows-1251 functions of svNumerals as the reference, converting their result with
 * platform::AnsiToUtf8 before comparing. Those sweeps cast one loop index to both the sumtext and
 * the svNumerals enums, so the two sets must keep the same numbering. The tests have no mutable
 * state of their own in common. Texts are compared byte for byte, so the source must stay UTF-8.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "money/amount.h"
#include "money/currency.h"
#include "numerals/fraction.h"
#include "numerals/nouns.h"
#include "numerals/words.h"
#include "ordinals/date.h"
#include "ordinals/ordinal.h"
#include "platform/text.h"
#include "sumtext/noun.h"
#include "sumtext/quote.h"
#include "sumtext/sumtext.h"

namespace {

using sumtext::Case;
using sumtext::ErrorKind;
using sumtext::Gender;
using sumtext::MoneyFormat;

// Covers both shapes of call, a case and gender given directly or a braced options struct, so a
// change that makes one shape ambiguous or renames a field stops this from compiling.
TEST(Utf8Api, ExamplesOfTheHeader) {
  EXPECT_EQ(sumtext::cardinal(21, Case::genitive, Gender::masculine), "двадцати одного");
  EXPECT_EQ(sumtext::cardinal(21, {.grammatical_case = Case::genitive, .unit = "рубль"}), "двадцати одного рубля");
  // The unit alone decides the accusative here: студент is animate, so 2 takes the genitive form
  // двух and the noun follows as студентов, with no animate option given.
  EXPECT_EQ(sumtext::cardinal(2, {.grammatical_case = Case::accusative, .unit = "студент"}), "двух студентов");
  EXPECT_EQ(sumtext::ordinal(3, Case::nominative, Gender::feminine), "третья");
  EXPECT_EQ(sumtext::ordinal(21, {.grammatical_case = Case::genitive, .unit = "день"}), "двадцать первого дня");
  EXPECT_EQ(sumtext::money("1234.56"), "Одна тысяча двести тридцать четыре рубля 56 копеек.");
  EXPECT_EQ(sumtext::money("85000", {.format = MoneyFormat::contract, .separator = " "}),
            "85 000 (восемьдесят пять тысяч) рублей 00 копеек");
  EXPECT_EQ(sumtext::money("2.01", {.currency = "USD"}), "Два доллара США 01 цент.");
  EXPECT_EQ(sumtext::fraction("12,5", {.unit = "процент"}), "двенадцать целых пять десятых процента");
  EXPECT_EQ(sumtext::date("2026-12-21", Case::genitive), "двадцать первого декабря две тысячи двадцать шестого года");
  EXPECT_EQ(sumtext::cardinal(5, {.grammatical_case = sumtext::parse_case("твор")}), "пятью");
  std::string out;
  sumtext::cardinal_to(out, 21, Case::genitive, Gender::masculine);
  EXPECT_EQ(out, "двадцати одного");
  // The string is deliberately not cleared between the two calls. The writers append without
  // adding a space, so the second result runs straight on from the first: двадцати одного and
  // третья become one text.
  sumtext::ordinal_to(out, 3, Case::nominative, Gender::feminine);
  EXPECT_EQ(out, "двадцати одноготретья");
}

TEST(Utf8Api, CardinalsInEveryCaseGenderAndAnimacy) {
  struct Row {
    int64_t value;
    sumtext::CardinalOptions options;
    const char* want;
  };
  // The thousand is feminine whatever gender is asked for, hence одну тысячу. Animacy changes a
  // plain 2 in the accusative to двух, but a compound such as 22 keeps двадцать два. The last row
  // is the largest int64_t, nineteen digits long, which brings in the highest scale word the type
  // can need.
  const Row rows[] = {
      {0, {}, "ноль"},
      {1, {.gender = Gender::neuter}, "одно"},
      {1000, {.grammatical_case = Case::accusative}, "одну тысячу"},
      {2, {.grammatical_case = Case::instrumental, .gender = Gender::feminine}, "двумя"},
      {2, {.grammatical_case = Case::accusative, .animate = true}, "двух"},
      {22, {.grammatical_case = Case::accusative, .animate = true}, "двадцать два"},
      {21, {.grammatical_case = Case::prepositional, .gender = Gender::feminine}, "двадцати одной"},
      {std::numeric_limits<int64_t>::max(),
       {},
       "девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона тридцать шесть "
       "миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч восемьсот семь"},
  };
  for (const Row& r : rows) EXPECT_EQ(sumtext::cardinal(r.value, r.options), r.want) << r.value;
}

// The unit agrees in every case, takes its gender to the numeral and its animacy to the
// accusative; the name is found in either letter case.
TEST(Utf8Api, UnitsAgreeWithTheNumber) {
  struct Row {
    int64_t value;
    Case grammaticalCase;
    const char* unit;
    const char* want;
  };
  // The numeral picks the form of the noun. After 0 and 1000 the noun stays in the genitive plural
  // even when the numeral is dative (нолю рублей, одной тысяче рублей), while after 21 it is
  // singular and follows the case (двадцати одному рублю). In рабочий день both words decline. An
  // irregular plural comes from the dictionary: 5 with РЕБЁНОК gives детей.
  const Row rows[] = {
      {0, Case::dative, "рубль", "нолю рублей"},
      {21, Case::dative, "Рубль", "двадцати одному рублю"},
      {1000, Case::dative, "РУБЛЬ", "одной тысяче рублей"},
      {21, Case::nominative, "копейка", "двадцать одна копейка"},
      {21, Case::accusative, "студент", "двадцать одного студента"},
      {22, Case::accusative, "студент", "двадцать два студента"},
      {5, Case::genitive, "рабочий день", "пяти рабочих дней"},
      {2, Case::nominative, "ребёнок", "два ребенка"},  // ё in a name is е, as the dictionary writes it
      {5, Case::genitive, "РЕБЁНОК", "пяти детей"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(sumtext::cardinal(r.value, {.grammatical_case = r.grammaticalCase, .unit = r.unit}), r.want) << r.value;
  }
  // The unit supplies the feminine gender, so 5 becomes пятой. The next line has no unit, and
  // there the animate flag by itself turns the accusative второй into второго.
  EXPECT_EQ(sumtext::ordinal(5, {.grammatical_case = Case::prepositional, .unit = "страница"}), "пятой странице");
  EXPECT_EQ(sumtext::ordinal(2, {.grammatical_case = Case::accusative, .animate = true}), "второго");
}

// Three forms separated by commas: the one after 1, the one after 2 to 4 and the one after 5. Such
// a string says nothing of gender, so the caller has to pass it beside the forms.
constexpr const char* kBox = "упаковка,упаковки,упаковок";
constexpr const char* kDoctor = "врач,врача,врачей";
constexpr const char* kCubicMetre = "кубический метр,кубического метра,кубических метров";
// Six singular forms, a semicolon, six plural forms, a semicolon and the gender letter. Within
// each six the order is nominative, genitive, dative, accusative, instrumental, prepositional.
// Since the string carries the gender itself, passing a gender option with it is refused.
constexpr const char* kWay = "путь, пути, пути, путь, путём, пути; пути, путей, путям, пути, путями, путях; m";

// A noun the dictionary lacks, given by its three forms or its twelve, counts as a unit of the
// dictionary does: in the case after 1, the few form after 2-4, the genitive plural after 5.
TEST(Utf8Api, NounsGivenByFormsAgreeWithTheNumber) {
  struct Row {
    int64_t value;
    Case grammaticalCase;
    const char* forms;
    // Optional because the option it feeds is optional: leaving it unset differs from naming a
    // gender, and forms without a gender are refused. The rows here therefore set it each time.
    std::optional<Gender> gender;
    bool animate;
    const char* want;
  };
  // Several wanted words are not among the three forms given, so they have to be derived:
  // упаковкой for 21 in the instrumental, кубическими метрами for 5, кубическом метре for 1 in the
  // prepositional. The animate rows separate three cases of the accusative: 1 gives одного врача,
  // 2 gives двух врачей, and 22 gives двадцать два врача.
  const Row rows[] = {
      {21, Case::instrumental, kBox, Gender::feminine, false, "двадцатью одной упаковкой"},
      {2, Case::nominative, kBox, Gender::feminine, false, "две упаковки"},
      {5, Case::genitive, kBox, Gender::feminine, false, "пяти упаковок"},
      {1000, Case::dative, kBox, Gender::feminine, false, "одной тысяче упаковок"},
      {2, Case::accusative, kDoctor, Gender::masculine, true, "двух врачей"},
      {22, Case::accusative, kDoctor, Gender::masculine, true, "двадцать два врача"},
      {1, Case::accusative, kDoctor, Gender::masculine, true, "одного врача"},
      {2, Case::nominative, kCubicMetre, Gender::masculine, false, "два кубических метра"},
      {5, Case::instrumental, kCubicMetre, Gender::masculine, false, "пятью кубическими метрами"},
      {1, Case::prepositional, kCubicMetre, Gender::masculine, false, "одном кубическом метре"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(sumtext::cardinal(
                  r.value,
                  {.grammatical_case = r.grammaticalCase, .gender = r.gender, .animate = r.animate, .forms = r.forms}),
              r.want)
        << r.value << " " << r.forms;
  }
  // A smaller row than the one above, because a twelve-form string already brings its gender and
  // there is none to pass. The irregular путём must come out as written in the string, ё included.
  struct Written {
    int64_t value;
    Case grammaticalCase;
    const char* want;
  };
  const Written ways[] = {
      {1, Case::instrumental, "одним путём"},
      {2, Case::dative, "двум путям"},
      {5, Case::nominative, "пять путей"},
      {2, Case::nominative, "два пути"},
  };
  for (const Written& w : ways) {
    EXPECT_EQ(sumtext::cardinal(w.value, {.grammatical_case = w.grammaticalCase, .noun_forms = kWay}), w.want)
        << w.value;
  }
}

// After an ordinal the noun is in the singular of the case; after a fraction, in the genitive
// singular; a fraction without decimals is a whole number, agreeing with the noun's gender.
TEST(Utf8Api, OrdinalsAndFractionsTakeNounsGivenByForms) {
  // One options object serves for a feminine noun in the genitive. The gender must agree with the
  // noun: it turns 2 into второй, while the case picks упаковки from the singular.
  const sumtext::OrdinalOptions box{.grammatical_case = Case::genitive, .gender = Gender::feminine, .forms = kBox};
  EXPECT_EQ(sumtext::ordinal(2, box), "второй упаковки");
  EXPECT_EQ(
      sumtext::ordinal(
          21, {.grammatical_case = Case::accusative, .gender = Gender::masculine, .animate = true, .forms = kDoctor}),
      "двадцать первого врача");
  EXPECT_EQ(sumtext::ordinal(3, {.grammatical_case = Case::prepositional, .noun_forms = kWay}), "третьем пути");
  // Designated initializers must follow the order in which the fields are declared. In
  // FractionOptions forms comes before gender, whereas the cardinal options used above have gender
  // first, so the two lists cannot be copied over unchanged.
  const sumtext::FractionOptions part{.forms = kBox, .gender = Gender::feminine};
  // With decimals the noun depends on the fraction, so it is упаковки, the genitive singular. The
  // next line has no decimals, so 2 is counted as a cardinal and takes the feminine две.
  EXPECT_EQ(sumtext::fraction("1,5", part), "одна целая пять десятых упаковки");
  EXPECT_EQ(sumtext::fraction("2", part), "две упаковки");
  EXPECT_EQ(sumtext::fraction("12,5", {.grammatical_case = Case::genitive, .noun_forms = kWay}),
            "двенадцати целых пяти десятых пути");
}

// A noun made once by sumtext::Noun, from three forms or all twelve, counts after cardinals,
// ordinals and fractions as the same noun given by its forms does, and keeps its own text
// however many nouns are made and counted between.
TEST(Utf8Api, NounsMadeOnceCountAfterEveryConversion) {
  // Gender is an argument of from_forms, and animacy an optional last one that doctor sets. Both
  // become part of the noun, so the calls below pass neither; giving either again beside any_noun
  // is an error.
  const auto box = sumtext::Noun::from_forms("упаковка", "упаковки", "упаковок", Gender::feminine);
  const auto doctor = sumtext::Noun::from_forms("врач", "врача", "врачей", Gender::masculine, true);
  const sumtext::Noun way({"путь", "пути", "пути", "путь", "путём", "пути"},
                          {"пути", "путей", "путям", "пути", "путями", "путях"}, Gender::masculine);
  const sumtext::Noun many = box;  // a copy counts on its own
  struct Row {
    int64_t value;
    Case grammaticalCase;
    // any_noun takes a pointer, so the noun has to live until the call returns. The rows point at
    // locals declared above them, which outlive the loop.
    const sumtext::Noun* noun;
    const char* want;
  };
  // The rows go from one noun to another and back, so a result that leaned on text left by the
  // previous noun would show as a wrong word. The box and its copy are both counted.
  const Row rows[] = {
      {21, Case::instrumental, &box, "двадцатью одной упаковкой"},
      {2, Case::nominative, &many, "две упаковки"},
      {1000, Case::dative, &box, "одной тысяче упаковок"},
      {2, Case::accusative, &doctor, "двух врачей"},
      {1, Case::accusative, &doctor, "одного врача"},
      {1, Case::instrumental, &way, "одним путём"},
      {2, Case::dative, &way, "двум путям"},
      {5, Case::nominative, &way, "пять путей"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(sumtext::cardinal(r.value, {.grammatical_case = r.grammaticalCase, .any_noun = r.noun}), r.want)
        << r.value;
  }
  EXPECT_EQ(sumtext::ordinal(2, {.grammatical_case = Case::genitive, .any_noun = &box}), "второй упаковки");
  EXPECT_EQ(sumtext::ordinal(21, {.grammatical_case = Case::accusative, .any_noun = &doctor}),
            "двадцать первого врача");
  EXPECT_EQ(sumtext::ordinal(3, {.grammatical_case = Case::prepositional, .any_noun = &way}), "третьем пути");
  EXPECT_EQ(sumtext::fraction("1,5", {.any_noun = &box}), "одна целая пять десятых упаковки");
  EXPECT_EQ(sumtext::fraction("2", {.grammatical_case = Case::instrumental, .any_noun = &box}), "двумя упаковками");
  // The forms are kept in arrays indexed by the numeric value of Case. Renumbering that enum
  // without reordering the arrays would give путь or путям for the wrong case.
  EXPECT_EQ(way.paradigm().singular[static_cast<int>(Case::accusative)], "путь");
  EXPECT_EQ(way.paradigm().plural[static_cast<int>(Case::dative)], "путям");
}

// A noun counts through its copies and moves after the noun it was made as is gone: the words
// it writes are its own text, not the original's.
TEST(Utf8Api, NounsCountAfterTheOriginalIsGone) {
  // A growing vector may move its elements to new storage, so the first nouns can already have
  // changed address before the explicit copy and move below.
  std::vector<sumtext::Noun> made;
  made.push_back(sumtext::Noun::from_forms("упаковка", "упаковки", "упаковок", Gender::feminine));
  made.push_back(sumtext::Noun::from_forms("здание", "здания", "зданий", Gender::neuter));
  made.push_back(sumtext::Noun::from_forms("врач", "врача", "врачей", Gender::masculine, true));
  std::vector<sumtext::Noun> copies = made;
  // Destroys the nouns the copies were made from. If a copy kept views into the text of its
  // original instead of its own, the words read below would point at freed memory.
  made.clear();
  const sumtext::Noun moved = std::move(copies[2]);
  EXPECT_EQ(sumtext::cardinal(21, {.grammatical_case = Case::instrumental, .any_noun = &copies[0]}),
            "двадцатью одной упаковкой");
  EXPECT_EQ(sumtext::cardinal(2, {.grammatical_case = Case::dative, .any_noun = &copies[1]}), "двум зданиям");
  EXPECT_EQ(sumtext::ordinal(3, {.grammatical_case = Case::accusative, .any_noun = &moved}), "третьего врача");
  // Index 4 is the instrumental. The word врачами was not among the three forms given, so this
  // also shows that derived forms survive the copy and the move.
  EXPECT_EQ(moved.paradigm().plural[4], "врачами");
  // The standard leaves a moved-from std::string valid but with unspecified contents, so counting
  // after the move asks more of Noun than a plain member-wise move would promise: it must keep its
  // forms.
  EXPECT_EQ(sumtext::cardinal(5, {.any_noun = &copies[2]}), "пять врачей");  // moved from
}

// The abbreviation after digits, for a unit named as a unit is: in any letter case, with ё.
TEST(Utf8Api, UnitsHaveTheAbbreviationsOfDocuments) {
  // The abbreviation belongs to the noun, not to a number, so there is no case or count to pass.
  // Units of several words have one of their own, as рабочий день has раб. дн.
  const std::pair<const char*, const char*> rows[] = {
      {"штука", "шт."},
      {"КИЛОГРАММ", "кг"},
      {"квадратный метр", "м²"},
      {"кубический метр", "м³"},
      {"литр", "л"},
      {"тонна", "т"},
      {"час", "ч"},
      {"месяц", "мес."},
      {"человек", "чел."},
      {"рабочий день", "раб. дн."},
      {"киловатт-час", "кВт·ч"},
      {"раз", ""},
      {"ребёнок", ""},
      {"Сутки", "сут"},
      {"ножницы", ""},
  };
  for (const auto& [unit, want] : rows) EXPECT_EQ(sumtext::unit_abbreviation(unit), want) << unit;
  // The nouns with plural forms only are units beside the dictionary's, with no gender.
  for (const std::string_view unit : sumtext::plural_only_units()) {
    EXPECT_NO_THROW(sumtext::cardinal(5, {.unit = unit})) << unit;
    EXPECT_THROW(sumtext::cardinal(5, {.gender = Gender::masculine, .unit = unit}), sumtext::Error) << unit;
  }
  EXPECT_EQ(sumtext::plural_only_units().front(), "сутки");
  // A number ending in 1 needs the plural form одни, since сутки has no singular: 21 gives
  // двадцать одни сутки.
  EXPECT_EQ(sumtext::cardinal(21, {.unit = "сутки"}), "двадцать одни сутки");
  for (const char* unit : {"попугай", ""}) {
    EXPECT_THROW(sumtext::unit_abbreviation(unit), sumtext::Error) << unit;
  }
}

// A caller converting many numbers gives the same forms over and over; a change of the forms,
// the gender or animacy between calls must not leave the noun of the call before.
TEST(Utf8Api, EachCallCountsTheNounItsOwnFormsGive) {
  EXPECT_EQ(sumtext::cardinal(2, {.gender = Gender::feminine, .forms = kBox}), "две упаковки");
  EXPECT_EQ(sumtext::cardinal(2, {.gender = Gender::masculine, .forms = kCubicMetre}), "два кубических метра");
  // This call and the next differ in the animate flag alone: the same forms, gender, case and
  // value give два врача and then двух врачей. A remembered noun looked up by its forms and gender
  // only would repeat the first answer.
  EXPECT_EQ(sumtext::cardinal(2, {.grammatical_case = Case::accusative, .gender = Gender::masculine, .forms = kDoctor}),
            "два врача");
  EXPECT_EQ(
      sumtext::cardinal(
          2, {.grammatical_case = Case::accusative, .gender = Gender::masculine, .animate = true, .forms = kDoctor}),
      "двух врачей");
  // Goes back to the first noun after others have been used, so that a stale or overwritten entry
  // would be noticed.
  EXPECT_EQ(sumtext::cardinal(2, {.gender = Gender::feminine, .forms = kBox}), "две упаковки");
}

// The UTF-8 writer has word slots of its own; they must give the very words of the
// Windows-1251 writer, for every case, gender, animacy and dictionary unit.
TEST(Utf8Api, CardinalsAreTheWindows1251WordsInUtf8) {
  // Picked for the borders where the words change shape: single digits, the teens, round tens and
  // hundreds, 999 to 1001 across the thousand, 21000 for the feminine одна before it, and the
  // largest value of the type.
  std::vector<int64_t> values = {
      0,   1,   2,   5,    11,   12,   20,    21,      22,      100,
      101, 111, 999, 1000, 1001, 2000, 21000, 1000000, 2000001, std::numeric_limits<int64_t>::max()};
  std::mt19937_64 random(17);
  // The shift is from 1 to 63 bits. Shifting by at least 1 clears the sign bit, so the cast never
  // gives a negative number; shifting by 63 leaves 0 or 1. Choosing the shift at random spreads
  // the values over all lengths, where plain 64-bit draws would nearly all be huge. The seed is
  // fixed, so a failure repeats.
  for (int i = 0; i < 300; ++i) values.push_back(static_cast<int64_t>(random() >> (1 + random() % 63)));
  for (const int64_t value : values) {
    for (int p = 0; p < svNumerals::kCaseCount; ++p) {
      const auto pad = static_cast<svNumerals::enumPad>(p);
      for (int g = 0; g < svNumerals::kGenderCount; ++g) {
        const auto sex = static_cast<svNumerals::enumSex>(g);
        for (const bool animate : {false, true}) {
          // The reference text: no noun forms are passed, so only the numeral is written.
          // Converting the reference to UTF-8, not the result to Windows-1251, keeps the
          // comparison on the bytes a caller of sumtext receives.
          const std::string want = platform::AnsiToUtf8(
              svNumerals::TCustomWord::Num2Word(value, pad, sex, svNumerals::TNounForms{}, animate, {}));
          EXPECT_EQ(sumtext::cardinal(value, {.grammatical_case = static_cast<Case>(p),
                                              .gender = static_cast<Gender>(g),
                                              .animate = animate}),
                    want)
              << value << " " << p << " " << g << " " << animate;
        }
      }
    }
  }
  for (const svNumerals::TNoun& noun : svNumerals::Nouns()) {
    // The dictionary holds its names in Windows-1251, while unit expects UTF-8, so the name must
    // be converted before it is looked up. Neither gender nor animacy is passed, because a
    // dictionary unit brings its own.
    const std::string name = platform::AnsiToUtf8(noun.Name());
    // A short list is enough for each noun, as it reaches the distinct noun forms: 1, 21 and 1001
    // call for the singular, 2 and 22 for the few form, and 0, 5 and 1000 for the genitive plural.
    for (const int64_t value : {0, 1, 2, 5, 21, 22, 1000, 1001}) {
      for (int p = 0; p < svNumerals::kCaseCount; ++p) {
        const auto pad = static_cast<svNumerals::enumPad>(p);
        EXPECT_EQ(sumtext::cardinal(value, {.grammatical_case = static_cast<Case>(p), .unit = name}),
                  platform::AnsiToUtf8(svNumerals::TCustomWord::Num2Word(value, pad, noun)))
            << value << " " << p << " " << name;
      }
    }
  }
}

// Numbers whose ordinals take every path of the writer: every number below 2100 (each row
// of stems and every compound of a thousand), exact multiples of each scale with every kind
// of group before them, and random numbers of every length.
std::vector<int64_t> OrdinalSweep() {
  std::vector<int64_t> values;
  for (int64_t v = 0; v < 2100; ++v) values.push_back(v);
  // Group 2 is the thousands and group 7 the quintillions. The inner loop makes the scale 1000 to
  // the power group - 1, from 1,000 up to 1,000,000,000,000,000,000.
  for (int group = 2; group <= 7; ++group) {
    int64_t scale = 1;
    for (int i = 1; i < group; ++i) scale *= 1000;
    for (const int64_t k : {1, 2, 5, 11, 21, 90, 100, 101, 121, 190, 999}) {
      // Dividing the limit first tests for overflow without causing it. At the highest scale the
      // quotient is 9, so of the multipliers only 1, 2 and 5 are kept; 11 and above would not fit.
      if (k <= std::numeric_limits<int64_t>::max() / scale) values.push_back(k * scale);
      // Puts a 7 in the group above, so that the ordinal ending falls on a scale word after other
      // words: group 2 with k = 5 gives 7,005,000. Group 7 is left out because its scale times
      // 1000 would overflow. The largest sum, at group 6 with k = 999, is just under 8 quintillion
      // and still fits.
      if (group < 7) values.push_back(k * scale + 7 * scale * 1000);
    }
  }
  values.push_back(std::numeric_limits<int64_t>::max());
  std::mt19937_64 random(29);
  for (int i = 0; i < 400; ++i) values.push_back(static_cast<int64_t>(random() >> (1 + random() % 63)));
  return values;
}

// The UTF-8 ordinal writer has stems and endings of its own; they must give the very words
// of the Windows-1251 writer, for every case, gender, animacy and dictionary unit.
TEST(Utf8Api, OrdinalsAreTheWindows1251WordsInUtf8) {
  // Checks the full product of values, cases, genders and animacy. The sweep holds thousands of
  // values, so each further dimension added inside multiplies the run time.
  for (const int64_t value : OrdinalSweep()) {
    for (int p = 0; p < svNumerals::kCaseCount; ++p) {
      const auto pad = static_cast<svNumerals::enumPad>(p);
      for (int g = 0; g < svNumerals::kGenderCount; ++g) {
        const auto sex = static_cast<svNumerals::enumSex>(g);
        for (const bool animate : {false, true}) {
          EXPECT_EQ(sumtext::ordinal(value, {.grammatical_case = static_cast<Case>(p),
                                             .gender = static_cast<Gender>(g),
                                             .animate = animate}),
                    platform::AnsiToUtf8(svNumerals::Num2Ord(value, pad, sex, animate)))
              << value << " " << p << " " << g << " " << animate;
        }
      }
    }
  }
  for (const svNumerals::TNoun& noun : svNumerals::Nouns()) {
    const std::string name = platform::AnsiToUtf8(noun.Name());
    // An ordinal puts the noun in the singular of the case whatever the number, so the values vary
    // the ending of the ordinal, not the form of the noun: 3 with its irregular stem, exact
    // thousands, and 1001 with a simple ordinal after the thousand.
    for (const int64_t value : {0, 1, 2, 3, 21, 1000, 2000, 1001}) {
      for (int p = 0; p < svNumerals::kCaseCount; ++p) {
        const auto pad = static_cast<svNumerals::enumPad>(p);
        EXPECT_EQ(sumtext::ordinal(value, {.grammatical_case = static_cast<Case>(p), .unit = name}),
                  platform::AnsiToUtf8(svNumerals::Num2Ord(value, pad, noun)))
            << value << " " << p << " " << name;
      }
    }
  }
}

// The UTF-8 fractions and dates come from the same writers in the other encoding; they must
// give the very words of the Windows-1251 ones.
TEST(Utf8Api, FractionsAreTheWindows1251WordsInUtf8) {
  std::vector<std::string> texts;
  std::mt19937_64 random(31);
  const std::vector<uint64_t> wholes = {0, 1, 2, 5, 11, 21, 22, 100, 1000, 1001, 2000000, 9223372036854775807};
  for (const uint64_t whole : wholes) {
    // Six is the most decimals a fraction may have; a seventh is refused with an error, so the
    // sweep stops there.
    for (int decimals = 0; decimals <= 6; ++decimals) {
      // Becomes 10 to the power of decimals, one more than the largest fraction that fits. With no
      // decimals it stays 1, which keeps the remainders below defined.
      uint32_t limit = 1;
      for (int i = 0; i < decimals; ++i) limit *= 10;
      std::vector<uint32_t> fractions = {0, 1, 2, 5, 11, 21, limit - 1};
      for (int i = 0; i < 4; ++i) fractions.push_back(static_cast<uint32_t>(random() % limit));
      for (const uint32_t f : fractions) {
        // The remainder keeps a fixed sample inside the available digits: with one decimal, 11
        // becomes 1. That also bounds the length of digits by decimals, without which the unsigned
        // subtraction in the padding below would wrap round to a huge count.
        std::string digits = std::to_string(f % limit);
        // A whole number has no digits after the comma, so each sample would give the same text.
        // One is added and the loop is left.
        if (decimals == 0) {
          texts.push_back(std::to_string(whole));
          break;
        }
        // Leading zeros matter, because the number of digits names the denominator: 5 with three
        // decimals must be written 005 for thousandths, not 5 for tenths. Here the padding is 3 -
        // 1 = 2 zeros.
        texts.push_back(std::to_string(whole) + "," + std::string(decimals - digits.size(), '0') + digits);
      }
    }
  }
  // These use a point where the texts above use a comma, since the reader takes both. The decimals
  // are not padded, so a draw of 5 stands for five tenths.
  for (int i = 0; i < 200; ++i)
    texts.push_back(std::to_string(random() >> (1 + random() % 63)) + "." + std::to_string(random() % 1000));
  for (const std::string& text : texts) {
    for (int p = 0; p < svNumerals::kCaseCount; ++p) {
      const auto pad = static_cast<svNumerals::enumPad>(p);
      EXPECT_EQ(sumtext::fraction(text, {.grammatical_case = static_cast<Case>(p)}),
                platform::AnsiToUtf8(svNumerals::Frac2Word(text, pad)))
          << text << " " << p;
    }
  }
  for (const svNumerals::TNoun& noun : svNumerals::Nouns()) {
    // After decimals the noun has to stand in the genitive singular, so a noun without singular
    // forms cannot follow texts such as 1,5 in the list below.
    if (noun.singular[svNumerals::wpR].empty()) continue;  // a noun with only a plural is no unit
    const std::string name = platform::AnsiToUtf8(noun.Name());
    // Mixes texts with and without decimals for each noun, because they take different ways: 5
    // counts the noun as a cardinal does, while 0,1 fixes it in the genitive singular.
    for (const char* text : {"0", "1", "2", "5", "21", "0,1", "1,5", "2,25", "21,001"}) {
      for (int p = 0; p < svNumerals::kCaseCount; ++p) {
        const auto pad = static_cast<svNumerals::enumPad>(p);
        EXPECT_EQ(sumtext::fraction(text, {.grammatical_case = static_cast<Case>(p), .unit = name}),
                  platform::AnsiToUtf8(svNumerals::Frac2Word(text, pad, noun)))
            << text << " " << p << " " << name;
      }
    }
  }
}

TEST(Utf8Api, DatesAreTheWindows1251WordsInUtf8) {
  std::vector<std::string> texts;
  for (const int year : {1, 2, 999, 1000, 1001, 1900, 1999, 2000, 2001, 2024, 2026, 3000, 9999}) {
    // The longest text here is ten characters plus the terminating zero, so sixteen bytes are
    // enough.
    char buffer[16];
    for (int month = 1; month <= 12; ++month) {
      // Gives the days 1, 10, 19 and 28, which exist in each month, February included, so no
      // calendar check is needed to build valid dates.
      for (int day = 1; day <= 28; day += 9) {
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
        texts.push_back(buffer);
      }
    }
    // Uses the other accepted order, day first with points, and the last day of the year, which
    // the step above does not reach.
    std::snprintf(buffer, sizeof buffer, "31.12.%04d", year);
    texts.push_back(buffer);
  }
  // January has 31 days, so one month covers each day ordinal. The days below 10 are written
  // without a leading zero, a form the reader has to take as well.
  for (int day = 1; day <= 31; ++day) texts.push_back(std::to_string(day) + ".01.2026");
  texts.push_back("29.02.2024");
  // A year by itself is also a date. Each year up to 2100 is tried, then every 37th, which keeps
  // the run short while still varying the last digits.
  for (int year = 1; year <= 9999; year += year < 2100 ? 1 : 37) texts.push_back(std::to_string(year));
  for (const std::string& text : texts) {
    for (int p = 0; p < svNumerals::kCaseCount; ++p) {
      EXPECT_EQ(sumtext::date(text, static_cast<Case>(p)),
                platform::AnsiToUtf8(svNumerals::Date2Word(text, static_cast<svNumerals::enumPad>(p))))
          << text << " " << p;
    }
  }
}

// Every currency, format and option of the UTF-8 money against the Windows-1251 text.
TEST(Utf8Api, MoneyIsTheWindows1251WordsInUtf8) {
  // The rounding rows lie on either side of a half: 0.995 rounds up to a whole unit, 0.994999 does
  // not, and -0.004 rounds to zero while -0.005 does not. Several, such as 1.005 and 2.675, have
  // no exact binary value, so reading them through a double could round the wrong way. The list
  // also includes amounts around the top of the int64_t range, where the reference decides between
  // a text and a refusal.
  std::vector<std::string> amounts = {
      "0", "-0", "1", "2", "5", "11", "21", "22", "100", "1000", "1001", "2000000", "9223372036854775807", "0.01",
      "0.5", "1.01", "2.02", "21.21", "1234.56", "-1.5", "-0.05", "-21", "1 000 000,99", "2.675",
      // Rounded half away from zero on the digits as written, and read alike.
      "+5", ".5", "5.", "007", "1.005", "0.995", "0.994999", "-0.005", "-0.004", "999.999",
      "0.00000000000000000000000005", "9223372036854775807.994", "9223372036854775807.995",
      "00000000000000000000009223372036854775807", "9223372036854775808"};
  std::mt19937_64 random(37);
  for (int i = 0; i < 60; ++i)
    amounts.push_back(std::to_string(random() >> (1 + random() % 63)) + "." + std::to_string(random() % 100));
  const sumtext::MoneyFormat formats[] = {MoneyFormat::accounting, MoneyFormat::words, MoneyFormat::contract};
  // Runs parallel to the array above: one index f picks the format for both sides, so the two
  // lists must be changed together and in the same order.
  const svNumerals::enumMoneyFormat libraryFormats[] = {svNumerals::mfAccounting, svNumerals::mfWords,
                                                        svNumerals::mfContract};
  for (const svNumerals::enumCurrency currency : svNumerals::Currencies()) {
    const std::string code(svNumerals::CurrencyOf(currency).code);
    for (int f = 0; f < 3; ++f) {
      for (int p = 0; p < svNumerals::kCaseCount; ++p) {
        // The three low bits are independent switches, so 0 to 7 covers their eight combinations.
        // Bit 0 sets the capital letter and also chooses the separator, bit 1 the zero minor part,
        // and bit 2 the treatment of negative amounts. With flags = 5, for example, the capital
        // letter and minus are on and zeroMinor is off.
        for (int flags = 0; flags < 8; ++flags) {
          const bool capital = flags & 1, zeroMinor = flags & 2, minus = flags & 4;
          const char* separator = flags & 1 ? "" : "'";
          // For the contract format, f == 2, capital is left unset, while library.capital below
          // still follows the flag. The texts can agree only if that setting has no effect on a
          // contract.
          const sumtext::MoneyOptions options{.grammatical_case = static_cast<Case>(p),
                                              .currency = code,
                                              .format = formats[f],
                                              .separator = separator,
                                              .capital = f == 2 ? std::nullopt : std::optional<bool>(capital),
                                              .zero_minor = zeroMinor,
                                              .negative = minus ? sumtext::Negative::minus : sumtext::Negative::refuse};
          svNumerals::MoneyOptions library;
          library.currency = currency;
          library.format = libraryFormats[f];
          // For odd flags the separator option is empty and the library keeps its own default, so
          // this also compares the default grouping on both sides. Even flags try an apostrophe.
          if (*separator != '\0') library.separator = separator;
          library.capital = capital;
          // The UTF-8 call leaves its period option unset and so uses the default of the format:
          // none after a contract, one after the others. The library has a plain setting, which
          // has to be given the same value here.
          library.period = libraryFormats[f] != svNumerals::mfContract;
          library.zeroMinor = zeroMinor;
          library.negative = minus ? svNumerals::ngMinus : svNumerals::ngRefuse;
          for (const std::string& amount : amounts) {
            // A contract below zero spells «минус» in the brackets too, which only UTF-8 writes.
            if (f == 2 && minus && amount.starts_with('-')) continue;
            std::string want;
            try {
              // The reference also decides which inputs are valid. If it throws, the UTF-8 call
              // must throw too, and the amount is done; only the type of the exception is required
              // there, not its kind or message.
              want = platform::AnsiToUtf8(svNumerals::Money2Word(amount, static_cast<svNumerals::enumPad>(p), library));
            } catch (const std::exception&) {
              EXPECT_THROW(sumtext::money(amount, options), sumtext::Error) << amount << " " << code;
              continue;
            }
            EXPECT_EQ(sumtext::money(amount, options), want)
                << amount << " " << code << " " << f << " " << p << " " << flags;
          }
        }
      }
    }
  }
}

// Masks and format strings lay a number out in UTF-8 as the Windows-1251 Num2Word lays it, with
// the caller's forms or a unit after the digits; where that API refuses, so does this one.
TEST(Utf8Api, MaskedCardinalIsTheWindows1251TextInUtf8) {
  // Well-formed and malformed masks are kept in one list, because the reference tells them apart
  // at run time. A mask added here needs no wanted text beside it.
  const char* const masks[] = {"%d",
                               "%5d",
                               "%-6d|",
                               "%.3d",
                               "%x",
                               "%X",
                               "%u",
                               "%0:d",
                               "%%%d%%",
                               "№ %d руб.",
                               "%*d",
                               "%*:d",
                               "%1:d",
                               "%s",
                               "%f",
                               "%",
                               "%5",
                               "%-*d",
                               "%.*d",
                               "%4097d",
                               "%d %d",
                               "000 000;0;_",
                               "!000 000;0;_",
                               "(999) 000-00-00;0; ",
                               "#000;1;*",
                               "L0A0C;0;_",
                               ">ccc<ccc<>ccc;0;_",
                               "\\№ 000;0;·",
                               "-000;1;_",
                               "-000;0;_",
                               "000;1;ё",
                               "!#######;0; ",
                               "0;0",
                               "\\",
                               "a\\",
                               "000;",
                               ";;",
                               "!",
                               "9",
                               "«00»;0;—",
                               "!0 000 000 000 000 000 000;0; ",
                               "!ccc\\;ccc",
                               "00 руб. 00;0;0"};
  // The two ends of the range are included because the minimum has no positive counterpart in
  // int64_t: code that negates the value to write its digits would overflow on it.
  const int64_t values[] = {0, 5, -5, 42, 1234, -1234, 1234567, INT64_MIN, INT64_MAX};
  struct Noun {
    const char* forms;  // the caller's forms, UTF-8
    const char* unit;
  };
  const Noun nouns[] = {{"", ""}, {"рубль,рубля,рублей", ""}, {"", "копейка"}};
  for (const char* mask : masks) {
    for (const int64_t value : values) {
      for (const Noun& noun : nouns) {
        const std::string forms = platform::Utf8ToAnsi(noun.forms);
        std::vector<std::string> form(3);
        // Splits the forms at the commas after conversion, where each letter is one byte. For
        // рубль,рубля,рублей the parts start at 0, 6 and 12; the last has no comma, so the search
        // result is cut down to the size, 18. The start then becomes 19, past the end, and the
        // loop condition keeps substr from throwing.
        for (std::size_t i = 0, start = 0; i < 3 && start <= forms.size(); ++i) {
          const std::size_t comma = std::min(forms.find(',', start), forms.size());
          form[i] = forms.substr(start, comma - start);
          start = comma + 1;
        }
        if (forms.empty()) form = {"", "", ""};
        const std::string ansiMask = platform::Utf8ToAnsi(mask);
        // An optional keeps a refusal apart from a text that happens to be empty. It stays without
        // a value when the reference throws.
        std::optional<std::string> want;
        try {
          want = platform::AnsiToUtf8(
              *noun.unit != '\0'
                  ? svNumerals::TCustomWord::Num2Word(value, svNumerals::wpI,
                                                      svNumerals::NounByName(platform::Utf8ToAnsi(noun.unit)), ansiMask)
                  : svNumerals::TCustomWord::Num2Word(value, svNumerals::wpI, svNumerals::wsMan, form[0], form[1],
                                                      form[2], ansiMask));
        } catch (const std::exception&) {
        }
        std::string got;
        try {
          got = sumtext::cardinal(value, {.unit = noun.unit, .noun = noun.forms, .mask = mask});
        } catch (const sumtext::Error& e) {
          // Beside what Num2Word refuses, a mask that would hide a digit or the sign is refused.
          if (want) {
            EXPECT_EQ(e.kind(), ErrorKind::invalid_input) << mask << " " << value << ": " << e.what();
          }
          continue;
        }
        // Must be an ASSERT, not an EXPECT: the next line reads through the optional, which is
        // undefined when it holds nothing. It also states the one-way rule, that text is never
        // written where the reference refuses.
        ASSERT_TRUE(want.has_value()) << mask << " " << value << " " << noun.forms << noun.unit << ": " << got;
        EXPECT_EQ(got, *want) << mask << " " << value << " " << noun.forms << noun.unit;
      }
    }
  }
}

TEST(Utf8Api, CardinalToAppendsAndLeavesTheStringAloneOnError) {
  std::string out = "сумма: ";
  sumtext::cardinal_to(out, 21, {.grammatical_case = Case::genitive, .unit = "рубль"});
  EXPECT_EQ(out, "сумма: двадцати одного рубля");
  // A cardinal accepts a negative number unless told to refuse it, so the option is needed to
  // provoke this error. The next call fails for another reason, an unknown unit, and the check
  // after both shows that neither left part of a result behind.
  EXPECT_THROW(sumtext::cardinal_to(out, -1, {.negative = sumtext::Negative::refuse}), sumtext::Error);
  EXPECT_THROW(sumtext::cardinal_to(out, 1, {.unit = "рупь"}), sumtext::Error);
  EXPECT_EQ(out, "сумма: двадцати одного рубля");
}

// The calls of a case and a gender are ways of their own to the words: they must give what
// the options of that case and gender give, and refuse what those refuse.
// ё written as е: what the words are without the option that puts ё in.
std::string WithoutYo(std::string text) {
  for (std::size_t at; (at = text.find("ё")) != std::string::npos;) text.replace(at, std::string("ё").size(), "е");
  return text;
}

TEST(Utf8Api, CallsOfACaseAndGenderGiveWhatTheirOptionsGive) {
  // Placed at the edges of the three-digit groups, such as 999, 1000 and 1001, where a direct
  // writer may change its path, with exact powers up to the quintillions and both ends of the
  // type.
  const int64_t values[] = {-2,
                            0,
                            1,
                            2,
                            21,
                            999,
                            1000,
                            1001,
                            21'000,
                            999'999,
                            1'000'000,
                            2'000'021,
                            1'000'000'000,
                            5'000'000'000,
                            123'456'789'012,
                            100'000'000'000'000'000,
                            999'999'999'999'999'999,
                            1'000'000'000'000'000'000,
                            1'000'000'000'000'000'001,
                            INT64_MAX,
                            INT64_MIN};
  for (int c = 0; c < 6; ++c) {
    for (int g = 0; g < 3; ++g) {
      const auto grammaticalCase = static_cast<Case>(c);
      const auto gender = static_cast<Gender>(g);
      for (const int64_t v : values) {
        // A non-empty start shows that the short calls append, and lets the refused ordinals be
        // checked for leaving the text as it was.
        std::string out = "> ";
        sumtext::cardinal_to(out, v, grammaticalCase, gender);
        EXPECT_EQ(out, "> " + sumtext::cardinal(v, {.grammatical_case = grammaticalCase, .gender = gender})) << v;
        out = "> ";
        // Only the ordinals are refused below zero; the cardinal has already been compared above
        // for the same value. Going on to the next value keeps the ordinal checks below to valid
        // input.
        if (v < 0) {
          EXPECT_THROW(sumtext::ordinal_to(out, v, grammaticalCase, gender), sumtext::Error) << v;
          EXPECT_EQ(out, "> ");
          continue;
        }
        sumtext::ordinal_to(out, v, grammaticalCase, gender);
        // With ё asked for, an ordinal takes the way of every option, not the short one.
        const std::string full =
            WithoutYo(sumtext::ordinal(v, {.grammatical_case = grammaticalCase, .gender = gender, .yo = true}));
        EXPECT_EQ(out, "> " + full) << v;
        EXPECT_EQ(sumtext::ordinal(v, {.grammatical_case = grammaticalCase, .gender = gender}), full) << v;
      }
    }
  }
  // A case and a gender both out of range: the case is named, by every call and for every value.
  for (const int64_t v : {-5, 0, 5, 5'000'000}) {
    const std::function<void(std::string&)> calls[] = {
        [v](std::string& o) { sumtext::cardinal_to(o, v, static_cast<Case>(7), static_cast<Gender>(4)); },
        [v](std::string& o) {
          sumtext::cardinal_to(o, v, {.grammatical_case = static_cast<Case>(7), .gender = static_cast<Gender>(4)});
        },
        [v](std::string& o) { sumtext::ordinal_to(o, v, static_cast<Case>(7), static_cast<Gender>(4)); },
        [v](std::string& o) {
          sumtext::ordinal_to(o, v, {.grammatical_case = static_cast<Case>(7), .gender = static_cast<Gender>(4)});
        },
    };
    for (const auto& call : calls) {
      std::string o = "> ";
      try {
        call(o);
        ADD_FAILURE() << v << " was written: " << o;
      } catch (const sumtext::Error& e) {
        EXPECT_STREQ(e.what(), "7 is not a case; the cases are 0 to 5") << v;
      }
      EXPECT_EQ(o, "> ");
    }
  }
}

// What a string held before stays as it was, even words the options would respell.
TEST(Utf8Api, OrdinalToAppendsAndLeavesTheStringAloneOnError) {
  struct Row {
    const char* before;
    int64_t value;
    sumtext::OrdinalOptions options;
    const char* want;
  };
  // Each prefix contains words that an option could alter in the new part. With yo, only the added
  // четвёртый gets its ё and the четырех before it stays. With bare_thousand, 1005 loses its одна,
  // while the одна тысяча already in the string keeps it.
  const Row rows[] = {
      {"", 21, {.grammatical_case = Case::genitive, .unit = "день"}, "двадцать первого дня"},
      {"четырех: ", 4, {.yo = true}, "четырех: четвёртый"},
      {"одна тысяча ", 1005, {.gender = Gender::feminine, .bare_thousand = true}, "одна тысяча тысяча пятая"},
      {"в ", 2000, {.grammatical_case = Case::prepositional, .unit = "год"}, "в двухтысячном году"},
  };
  for (const Row& r : rows) {
    std::string out = r.before;
    sumtext::ordinal_to(out, r.value, r.options);
    EXPECT_EQ(out, r.want) << r.value;
  }
  std::string out = "номер ";
  // Unlike a cardinal, an ordinal refuses a negative number by default, so no option is needed
  // here.
  EXPECT_THROW(sumtext::ordinal_to(out, -1), sumtext::Error);
  EXPECT_THROW(sumtext::ordinal_to(out, 1, {.unit = "рупь"}), sumtext::Error);
  EXPECT_EQ(out, "номер ");
}

TEST(Utf8Api, MoneyOptions) {
  struct Row {
    const char* amount;
    sumtext::MoneyOptions options;
    const char* want;
  };
  // Rounding comes before the check of the sign: -0,004 becomes zero and is accepted without
  // asking for minus. The yen has no minor part, so 2,5 rounds to three whole units. The amount
  // ending in 806.995 carries into the whole part and lands exactly on the largest int64_t. Groups
  // may be split by ordinary, no-break or narrow no-break spaces, and the currency may be a code
  // in either letter case or the name of its unit.
  const Row rows[] = {
      {"2.675", {}, "Два рубля 68 копеек."},
      {"1 234 567,891", {}, "Один миллион двести тридцать четыре тысячи пятьсот шестьдесят семь рублей 89 копеек."},
      {"1\u00a0234", {}, "Одна тысяча двести тридцать четыре рубля 00 копеек."},
      {"1.01", {.grammatical_case = Case::accusative, .format = MoneyFormat::words}, "Один рубль одну копейку."},
      {"21", {.grammatical_case = Case::dative, .currency = "UAH"}, "Двадцати одной гривне 00 копеек."},
      {"2", {.currency = "белорусский рубль"}, "Два белорусских рубля 00 копеек."},
      {"2", {.currency = "jpy"}, "Две иены."},
      {"1234.56",
       {.grammatical_case = Case::genitive, .format = MoneyFormat::contract},
       "1\u00a0234 (одной тысячи двухсот тридцати четырех) рублей 56 копеек"},
      {"5", {.format = MoneyFormat::contract, .period = true}, "5 (пять) рублей 00 копеек."},
      {"45", {.capital = false, .period = false, .zero_minor = false}, "сорок пять рублей"},
      {"-1.5", {.negative = sumtext::Negative::minus}, "Минус один рубль 50 копеек."},
      {"-0", {}, "Ноль рублей 00 копеек."},
      // Text in every shape the reader takes, and the roundings at the edge of the range.
      {"9\u202f223\u202f372\u202f036\u202f854\u202f775\u202f806.995",
       {.format = MoneyFormat::contract},
       "9\u00a0223\u00a0372\u00a0036\u00a0854\u00a0775\u00a0807 (девять квинтиллионов двести двадцать три "
       "квадриллиона триста семьдесят два триллиона тридцать шесть миллиардов восемьсот пятьдесят четыре миллиона "
       "семьсот семьдесят пять тысяч восемьсот семь) рублей 00 копеек"},
      {" 2,675 ", {}, "Два рубля 68 копеек."},
      {"+.5", {}, "Ноль рублей 50 копеек."},
      {"7.", {}, "Семь рублей 00 копеек."},
      {"2,5", {.currency = "JPY"}, "Три иены."},
      {"-0,004", {}, "Ноль рублей 00 копеек."},
      {"-1\u202f000,5", {.negative = sumtext::Negative::minus}, "Минус одна тысяча рублей 50 копеек."},
  };
  for (const Row& r : rows) EXPECT_EQ(sumtext::money(r.amount, r.options), r.want) << r.amount;
}

TEST(Utf8Api, FractionsAndDates) {
  EXPECT_EQ(sumtext::fraction("12,5", {.grammatical_case = Case::genitive, .unit = "процент"}),
            "двенадцати целых пяти десятых процента");
  // The trailing zero counts: two digits make hundredths, so 12,50 is пятьдесят сотых and is not
  // shortened to пять десятых.
  EXPECT_EQ(sumtext::fraction("12,50"), "двенадцать целых пятьдесят сотых");
  EXPECT_EQ(sumtext::fraction("5", {.unit = "процент"}), "пять процентов");
  // In a full date only the day takes the case asked for; the month and year stay in the genitive.
  // A year alone, on the next line, takes the case itself: шестом году.
  EXPECT_EQ(sumtext::date("21.12.2026", Case::dative), "двадцать первому декабря две тысячи двадцать шестого года");
  EXPECT_EQ(sumtext::date("2026", Case::prepositional), "две тысячи двадцать шестом году");
}

TEST(Utf8Api, NamesOfCasesGendersAndFormatsInEitherLetterCase) {
  EXPECT_EQ(sumtext::parse_case("gen"), Case::genitive);
  EXPECT_EQ(sumtext::parse_case("INS"), Case::instrumental);
  EXPECT_EQ(sumtext::parse_case("Предложный"), Case::prepositional);
  EXPECT_EQ(sumtext::parse_case("вин"), Case::accusative);
  EXPECT_EQ(sumtext::parse_gender("F"), Gender::feminine);
  EXPECT_EQ(sumtext::parse_gender("ср"), Gender::neuter);
  EXPECT_EQ(sumtext::parse_money_format("Contract"), MoneyFormat::contract);
  // Letter case is ignored, but nothing else is forgiven: a final point, a trailing space, a cut
  // or foreign word and a byte that is not UTF-8 are each refused.
  for (const char* bad : {"", "genitiv", "род.", "中", "\xff", "m "}) {
    EXPECT_THROW(sumtext::parse_case(bad), sumtext::Error) << bad;
  }
  // Uses try and catch because EXPECT_THROW checks the type only, and here the kind and the whole
  // message matter. The ADD_FAILURE catches the case of no exception.
  try {
    sumtext::parse_gender("x");
    ADD_FAILURE();
  } catch (const sumtext::Error& e) {
    EXPECT_EQ(e.kind(), ErrorKind::invalid_argument);
    EXPECT_STREQ(e.what(), "'x' is not a gender; the genders: m f n (or fem, feminine, ж, жен, женский …)");
  }
}

// Every refusal is a sumtext::Error of the right kind whose message names the input.
TEST(Utf8Api, ErrorsSayWhatWasWrong) {
  struct Row {
    // Holding the call as a function delays it until the loop runs it inside its try block; called
    // while the table is built, it would throw out of the test.
    std::function<void()> call;
    ErrorKind kind;
    // Only part of the message is needed, as the loop searches for it. That lets a row check the
    // words that matter to it and leave out the advice that may follow.
    const char* message;
  };
  // The kinds divide as follows: invalid_argument for a wrong option, invalid_input for text that
  // cannot be read as a number or date, and out_of_range for a readable number that is not
  // accepted. So 9223372036854775808 is out of range, while 1.2.3 is invalid input.
  const Row rows[] = {
      {[] { sumtext::cardinal(-5, {.negative = sumtext::Negative::refuse}); }, ErrorKind::out_of_range,
       "a negative number has no words"},
      {[] { sumtext::ordinal(-5); }, ErrorKind::out_of_range, "a negative number has no ordinal"},
      {[] { sumtext::cardinal(1, static_cast<Case>(6)); }, ErrorKind::invalid_argument, "6 is not a case"},
      {[] { sumtext::cardinal(1, Case::nominative, static_cast<Gender>(3)); }, ErrorKind::invalid_argument,
       "3 is not a gender"},
      {[] { sumtext::cardinal(1, {.unit = "рупь"}); }, ErrorKind::invalid_argument,
       "unit 'рупь' is not a noun of the dictionary"},
      {[] { sumtext::fraction("2,25", {.unit = "сутки"}); }, ErrorKind::invalid_argument,
       "unit 'сутки' has only plural"},
      {[] { sumtext::cardinal(1, {.unit = "中"}); }, ErrorKind::invalid_argument, "unit '中' is not a noun"},
      {[] { sumtext::cardinal(1, {.gender = Gender::feminine, .unit = "рубль"}); }, ErrorKind::invalid_argument,
       "unit 'рубль' has its own gender"},
      {[] { sumtext::ordinal(1, {.animate = true, .unit = "день"}); }, ErrorKind::invalid_argument,
       "unit 'день' has its own animacy"},
      {[] { sumtext::money("12а"); }, ErrorKind::invalid_input, "'12а' is not a valid amount"},
      {[] { sumtext::money("1中"); }, ErrorKind::invalid_input, "'1中' is not a valid amount"},
      // Bytes that are not UTF-8 are quoted as escapes, so that every message is UTF-8.
      {[] { sumtext::money("1\xff\xd0"); }, ErrorKind::invalid_input, "'1\\xff\\xd0' is not a valid amount"},
      {[] { sumtext::cardinal(1, {.unit = "\xd1\x80\xd1"}); }, ErrorKind::invalid_argument, "unit 'р\\xd1' is not"},
      {[] { sumtext::money(""); }, ErrorKind::invalid_input, "'' is not a valid amount"},
      {[] { sumtext::money("1.2.3"); }, ErrorKind::invalid_input, "'1.2.3' is not a valid amount"},
      {[] { sumtext::money("-0.01"); }, ErrorKind::out_of_range,
       "'-0.01' is below zero; ask for negative amounts to have them written with «минус»"},
      {[] { sumtext::money("9223372036854775808"); }, ErrorKind::out_of_range, "is out of range"},
      {[] { sumtext::money("1", {.currency = "XXX"}); }, ErrorKind::invalid_argument, "'XXX' is not a currency"},
      {[] { sumtext::money("1", {.format = static_cast<MoneyFormat>(5)}); }, ErrorKind::invalid_argument,
       "5 is not a money format"},
      {[] { sumtext::money("1", {.separator = "\xff"}); }, ErrorKind::invalid_argument,
       "separator '\\xff' is not UTF-8: a malformed sequence at byte 1"},
      {[] { sumtext::money("1", {.negative = static_cast<sumtext::Negative>(2)}); }, ErrorKind::invalid_argument,
       "2 is not a way to write amounts below zero"},
      {[] { sumtext::fraction("1,1234567"); }, ErrorKind::invalid_input, "'1,1234567' has more than six decimals"},
      {[] { sumtext::fraction("+1,5"); }, ErrorKind::invalid_input, "'+1,5' is not a valid decimal number"},
      {[] { sumtext::fraction("-1,5", {.negative = sumtext::Negative::refuse}); }, ErrorKind::out_of_range,
       "'-1,5' is below zero; a negative number has no words"},
      {[] { sumtext::fraction("99999999999999999999"); }, ErrorKind::out_of_range, "is out of range"},
      {[] { sumtext::fraction("1,5", {.unit = "рупь"}); }, ErrorKind::invalid_argument, "unit 'рупь'"},
      {[] { sumtext::cardinal(1, {.unit = "упоковка"}); }, ErrorKind::invalid_argument,
       "unit 'упоковка' is not a noun of the dictionary; did you mean 'упаковка'? Give its forms with forms="},
      {[] { sumtext::cardinal(1, {.unit = "попугай"}); }, ErrorKind::invalid_argument,
       "unit 'попугай' is not a noun of the dictionary; give its forms with forms="},
      {[] { sumtext::cardinal(1, {.forms = kBox}); }, ErrorKind::invalid_argument,
       "forms 'упаковка,упаковки,упаковок' need the noun's gender"},
      {[] { sumtext::cardinal(1, {.gender = Gender::feminine, .forms = "упаковка,упаковки"}); },
       ErrorKind::invalid_argument, "forms 'упаковка,упаковки' is not three forms"},
      {[] { sumtext::cardinal(1, {.gender = Gender::feminine, .forms = "упаковка,упаковки,упаковок,"}); },
       ErrorKind::invalid_argument, "is not three forms"},
      {[] { sumtext::cardinal(1, {.unit = "рубль", .forms = kBox}); }, ErrorKind::invalid_argument,
       "forms 'упаковка,упаковки,упаковок' cannot be given with a unit"},
      {[] { sumtext::ordinal(1, {.forms = kBox, .noun_forms = kWay}); }, ErrorKind::invalid_argument,
       "cannot be given with forms"},
      {[] { sumtext::cardinal(1, {.noun = "шт.", .noun_forms = kWay}); }, ErrorKind::invalid_argument,
       "cannot be given with noun"},
      {[] { sumtext::cardinal(1, {.gender = Gender::masculine, .noun_forms = kWay}); }, ErrorKind::invalid_argument,
       "has its own gender"},
      {[] { sumtext::ordinal(1, {.animate = true, .noun_forms = kWay}); }, ErrorKind::invalid_argument,
       "has its own animacy"},
      {[] { sumtext::cardinal(1, {.trust_forms = true}); }, ErrorKind::invalid_argument, "trust_forms is for forms"},
      {[] { sumtext::fraction("1,5", {.gender = Gender::feminine}); }, ErrorKind::invalid_argument,
       "a fraction without one has none"},
      {[] { sumtext::cardinal(2, {.gender = Gender::feminine, .forms = "упаковка,упаковок,упаковки"}); },
       ErrorKind::invalid_argument, "'упаковок' is not the genitive singular of 'упаковка'"},
      {[] { sumtext::fraction("1,5", {.noun_forms = "путь; m"}); }, ErrorKind::invalid_argument, "'путь; m'"},
      {[] { sumtext::Noun::from_forms("упаковка", "упаковки", "упаковка", Gender::feminine); },
       ErrorKind::invalid_argument, "'упаковка'"},
      {[] {
         sumtext::Noun({"путь", "пути", "пути", "путь", "путём", ""},
                       {"пути", "путей", "путям", "пути", "путями", "путях"}, Gender::masculine);
       },
       ErrorKind::invalid_argument, "form of the singular"},
      {[] {
         // The digit 7 stands in the very last of the twelve forms, so the check has to go through
         // the whole plural to find it.
         sumtext::Noun({"путь", "пути", "пути", "путь", "путём", "пути"},
                       {"пути", "путей", "путям", "пути", "путями", "пу7ях"}, Gender::masculine);
       },
       ErrorKind::invalid_argument, "'пу7ях'"},
      {[] {
         // The noun is made inside the lambda so that the pointer passed to the call is valid when
         // the call runs. The gender given equals the noun's own and is refused all the same: it
         // is the option that is not allowed, not a mismatch.
         const auto box = sumtext::Noun::from_forms("упаковка", "упаковки", "упаковок", Gender::feminine);
         sumtext::cardinal(1, {.gender = Gender::feminine, .any_noun = &box});
       },
       ErrorKind::invalid_argument, "any_noun 'упаковка' has its own gender"},
      {[] {
         const auto box = sumtext::Noun::from_forms("упаковка", "упаковки", "упаковок", Gender::feminine);
         sumtext::ordinal(1, {.animate = true, .any_noun = &box});
       },
       ErrorKind::invalid_argument, "any_noun 'упаковка' has its own animacy"},
      {[] {
         const auto box = sumtext::Noun::from_forms("упаковка", "упаковки", "упаковок", Gender::feminine);
         sumtext::fraction("1,5", {.trust_forms = true, .any_noun = &box});
       },
       ErrorKind::invalid_argument, "any_noun 'упаковка' was checked as it was made"},
      {[] {
         const auto box = sumtext::Noun::from_forms("упаковка", "упаковки", "упаковок", Gender::feminine);
         sumtext::cardinal(1, {.unit = "штука", .any_noun = &box});
       },
       ErrorKind::invalid_argument, "any_noun 'упаковка' cannot be given with a unit"},
      {[] {
         const auto box = sumtext::Noun::from_forms("упаковка", "упаковки", "упаковок", Gender::feminine);
         sumtext::cardinal(1, {.noun = "шт.", .any_noun = &box});
       },
       ErrorKind::invalid_argument, "any_noun 'упаковка' cannot be given with noun"},
      {[] { sumtext::date("2026-02-30"); }, ErrorKind::invalid_input, "'2026-02-30' is not a valid date"},
      {[] { sumtext::date("2026-13-01"); }, ErrorKind::invalid_input, "there is no month 13"},
      {[] { sumtext::date("вчера"); }, ErrorKind::invalid_input, "'вчера' is not a valid date"},
      {[] { sumtext::date("2026", static_cast<Case>(9)); }, ErrorKind::invalid_argument, "9 is not a case"},
  };
  // Another type of exception is not caught here and fails the test, so this also holds the calls
  // to throwing sumtext::Error and nothing else.
  for (const Row& r : rows) {
    try {
      r.call();
      ADD_FAILURE() << "no error for " << r.message;
    } catch (const sumtext::Error& e) {
      EXPECT_EQ(e.kind(), r.kind) << e.what();
      EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
    }
  }
}

// A refusal names options as the table does; spelled() names them as a front spells its own,
// and leaves the rest of the message, the quoted input above all, as it is.
TEST(Utf8Api, RefusalsSpellTheOptionsTheyNameAsAFrontAsks) {
  struct Row {
    std::function<void()> call;
    const char* what;
    const char* command;  // spelled("--", '-')
  };
  // The underscore in попугай_ is part of the quoted input and has to stay, while the one in
  // noun_forms becomes a hyphen. A plain replacement over the whole message would therefore be
  // wrong. The option names also get their prefix inside a sentence, so a gender turns into a
  // --gender.
  const Row rows[] = {
      {[] { sumtext::cardinal(1, {.unit = "попугай_"}); },
       "unit 'попугай_' is not a noun of the dictionary; give its forms with forms=nominative,genitive,genitive plural "
       "and a gender, or all twelve with noun_forms",
       "--unit 'попугай_' is not a noun of the dictionary; give its forms with --forms=nominative,genitive,genitive "
       "plural and a --gender, or all twelve with --noun-forms"},
      {[] { sumtext::ordinal(1, {.trust_forms = true}); },
       "trust_forms is for forms given by forms or noun_forms, and none are",
       "--trust-forms is for forms given by --forms or --noun-forms, and none are"},
  };
  for (const Row& r : rows) {
    try {
      r.call();
      ADD_FAILURE() << "no error for " << r.what;
    } catch (const sumtext::Error& e) {
      EXPECT_EQ(std::string(e.what()), r.what);
      EXPECT_EQ(e.spelled("--", '-'), r.command);
      // An empty prefix with an underscore is the spelling the message already has, so asking for
      // it must change nothing.
      EXPECT_EQ(e.spelled("", '_'), r.what);
    }
  }
  // A message that names no option is the same however it is spelled.
  try {
    sumtext::money("12a");
  } catch (const sumtext::Error& e) {
    EXPECT_EQ(e.spelled("--", '-'), e.what());
  }
}

TEST(Quote, EscapesWhatATerminalWouldObeyAndBytesThatAreNotUtf8) {
  struct Row {
    // A std::string, not a pointer, because one row contains a zero byte, at which a C string
    // would end. That row also gives the length, 3, for the same reason.
    std::string text;
    const char* want;
  };
  // Tab, newline and return get their short escapes, other control characters a two-digit hex one.
  // In a malformed or overlong sequence each byte is escaped by itself, while valid characters of
  // two to four bytes pass unchanged. The literal with the C1 control is split in two because a
  // hex escape takes as many digits as follow, and the 1 would otherwise join it.
  const Row rows[] = {
      {"12а", "'12а'"},
      {"", "''"},
      {"1\t2\n3\r", "'1\\t2\\n3\\r'"},
      {"\x1b[2J", "'\\x1b[2J'"},
      {std::string("a\0b", 3), "'a\\x00b'"},
      {"\x7f", "'\\x7f'"},
      {"\xc2\x9b"
       "1",
       "'\\xc2\\x9b1'"},           // U+009B, a C1 control
      {"\xc2\xa0", "'\xc2\xa0'"},  // U+00A0, the first character after them
      {"1\xff\xd0", "'1\\xff\\xd0'"},
      {"\xc0\xaf", "'\\xc0\\xaf'"},                    // an overlong "/"
      {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},           // a surrogate
      {"\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},  // beyond U+10FFFF
      {"中\xf0\x9f\x98\x80", "'中\xf0\x9f\x98\x80'"},
  };
  for (const Row& r : rows) EXPECT_EQ(sumtext::quote(r.text), r.want) << r.want;
}

TEST(Quote, CutsAfterFortyCharactersWithAnEllipsis) {
  struct Row {
    std::string text;
    std::string want;
  };
  const std::string forty(40, '7');
  // Each ж takes two bytes, so this text is 80 bytes long and must still pass uncut: the limit
  // counts characters, not bytes.
  std::string fortyLetters;
  for (int i = 0; i < 40; ++i) fortyLetters += "ж";
  // Exactly forty characters stay whole, and the forty-first brings the ellipsis. An escaped byte
  // counts as one character although it is written as four, so 39 digits and one control byte fill
  // the limit. The text of 50 MiB shows that the length does not alter the result.
  const Row rows[] = {
      {forty, "'" + forty + "'"},
      {forty + "7", "'" + forty + "…'"},
      {std::string(50u << 20, '7'), "'" + forty + "…'"},
      {fortyLetters + "ж", "'" + fortyLetters + "…'"},
      {std::string(39, '7') + "\x01" + "7", "'" + std::string(39, '7') + "\\x01…'"},
  };
  for (const Row& r : rows) EXPECT_EQ(sumtext::quote(r.text), r.want) << r.want;
}

TEST(Quote, KeepsWindows1251TextAsItIs) {
  EXPECT_EQ(sumtext::quote("\xc0\xff", sumtext::QuoteEncoding::windows1251), "'\xc0\xff'");
  // In Windows-1251 0x98 is the one byte with no character, so it is escaped along with the
  // control byte 0x1b. The letters in the line above are left as single bytes.
  EXPECT_EQ(sumtext::quote("\x98\x1b", sumtext::QuoteEncoding::windows1251), "'\\x98\\x1b'");
  // The ellipsis must be in the same encoding as the rest, which makes it the single byte 0x85
  // here and not the three bytes of UTF-8.
  EXPECT_EQ(sumtext::quote(std::string(41, '\xe0'), sumtext::QuoteEncoding::windows1251),
            "'" + std::string(40, '\xe0') + "\x85'");
  std::string out = "x: ";
  // Unlike quote, this call adds no quotation marks and does not cut: fifty digits are kept whole,
  // and only the tab is changed.
  sumtext::append_escaped(out, std::string(50, '1') + "\t", sumtext::QuoteEncoding::windows1251);
  EXPECT_EQ(out, "x: " + std::string(50, '1') + "\\t");
}

// However long the input, a message quotes forty characters of it and says why.
TEST(Utf8Api, MessagesQuoteLongInputCutShort) {
  struct Row {
    std::function<void()> call;
    ErrorKind kind;
    std::string message;
  };
  // Stays below the limit of 65536 bytes, so that the inputs built from it are judged by their
  // contents. The rows with 65537 bytes are one over, and meet the check of the length instead.
  const std::string ones(60000, '1');
  const std::string long_name(1u << 20, 'x');
  const std::string shown(40, '1');
  const std::string shown_x(40, 'x');
  // The lambdas capture by reference, so the long strings are not copied into each row; they are
  // declared before the table and outlive the loop. The quoted part is forty characters in total,
  // so where the input starts with -1. only 37 ones remain, hence substr(3). The malformed byte in
  // the separator follows 1048576 good ones and is counted from 1, which gives 1048577.
  const Row rows[] = {
      {[&] { sumtext::money(ones); }, ErrorKind::out_of_range, "'" + shown + "…' is out of range"},
      {[&] { sumtext::money("-1." + ones); }, ErrorKind::out_of_range,
       "'-1." + shown.substr(3) + "…' is below zero; ask for negative amounts to have them written with «минус»"},
      {[&] { sumtext::money(ones + "x"); }, ErrorKind::invalid_input, "'" + shown + "…' is not a valid amount"},
      {[&] { sumtext::money(std::string(60000, '\xd0')); }, ErrorKind::invalid_input,
       "'" + std::string(40 * 4, 'X') + "…' is not a valid amount"},
      {[&] { sumtext::money(std::string(65537, '1')); }, ErrorKind::invalid_input,
       "'" + shown + "…' is too long: more than 65536 bytes"},
      {[&] { sumtext::fraction("1." + ones); }, ErrorKind::invalid_input,
       "'1." + shown.substr(2) + "…' has more than six decimals"},
      {[&] { sumtext::fraction(ones); }, ErrorKind::out_of_range,
       "'" + shown + "…' is out of range: the whole part is at most 9223372036854775807"},
      {[&] { sumtext::date(ones); }, ErrorKind::invalid_input,
       "'" + shown + "…' is not a valid date; write YYYY-MM-DD, DD.MM.YYYY or a year"},
      {[&] { sumtext::date(std::string(65537, ' ')); }, ErrorKind::invalid_input,
       "'" + std::string(40, ' ') + "…' is too long: more than 65536 bytes"},
      {[&] { sumtext::cardinal(1, {.unit = long_name}); }, ErrorKind::invalid_argument,
       "unit '" + shown_x + "…' is not a noun of the dictionary"},
      {[&] { sumtext::money("1", {.currency = long_name}); }, ErrorKind::invalid_argument,
       "'" + shown_x +
           "…' is not a currency; the currencies: RUB USD EUR CNY GBP CHF JPY KZT BYN UAH TRY INR AED "
           "(or the name of its unit, as доллар США …)"},
      {[&] { sumtext::parse_case(long_name); }, ErrorKind::invalid_argument,
       "'" + shown_x + "…' is not a case; the cases: nom gen acc dat ins pre (or genitive, родительный, род, р …)"},
      {[&] { sumtext::money("1", {.separator = long_name + "\xff"}); }, ErrorKind::invalid_argument,
       "separator '" + shown_x + "…' is not UTF-8: a malformed sequence at byte 1048577"},
  };
  for (const Row& r : rows) {
    std::string want = r.message;
    // Each byte of the row of 0xD0 without its second byte shows as \xd0.
    for (std::size_t at; (at = want.find("XXXX")) != std::string::npos;) want.replace(at, 4, "\\xd0");
    try {
      r.call();
      ADD_FAILURE() << "no error for " << want;
    } catch (const sumtext::Error& e) {
      EXPECT_EQ(e.kind(), r.kind) << e.what();
      // Compares the whole message, where the table of errors above looks for a part. For the long
      // unit name this means that the message ends after the word dictionary, without the advice
      // on forms that a short unknown name gets.
      EXPECT_EQ(e.what(), want);
    }
  }
}

}  // namespace
