// Months of a year, days of a month, the mixed layout of letters and acts, and «г.» for the
// year: the words in every case, and the texts that are no such date.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "refusal.h"
#include "sumtext/sumtext.h"

namespace {

using sumtext::Case;
using sumtext::ErrorKind;

// Table tests for sumtext::date. A row holds an input text, a grammatical case and the expected
// words; a loop passes the first two to the call and compares the result with the third, printing
// the input on a mismatch. The first two tests pass a bare case and so get the default layout,
// while the next two pass an options object that picks the layout or shortens the word for the
// year. The last test goes the other way: it captures a refusal and checks its kind and part of
// its message.
struct DateCase {
  std::string_view value;
  Case grammatical_case;
  std::string_view want;
};

// The year 2000 is one compound ordinal, двухтысячного, and 1999 opens with тысяча, not одна
// тысяча. The zeros of 0001 add no words: the text is just первого года.
TEST(MonthOfAYear, TheMonthTakesTheCaseAndTheYearStaysInTheGenitive) {
  const DateCase cases[] = {
      {"2026-12", Case::nominative, "декабрь две тысячи двадцать шестого года"},
      {"2026-12", Case::genitive, "декабря две тысячи двадцать шестого года"},
      {"2026-12", Case::accusative, "декабрь две тысячи двадцать шестого года"},
      {"2026-12", Case::dative, "декабрю две тысячи двадцать шестого года"},
      {"2026-12", Case::instrumental, "декабрем две тысячи двадцать шестого года"},
      {"2026-12", Case::prepositional, "декабре две тысячи двадцать шестого года"},
      {"2000-01", Case::nominative, "январь двухтысячного года"},
      {"1999-05", Case::prepositional, "мае тысяча девятьсот девяносто девятого года"},
      {"2021-03", Case::genitive, "марта две тысячи двадцать первого года"},
      {"0001-08", Case::nominative, "август первого года"},
  };
  for (const auto& c : cases) EXPECT_EQ(sumtext::date(c.value, c.grammatical_case), c.want) << c.value;
}

// The dashed form puts the month first and the dotted form the day, so --12-21 and 21.12 must give
// the same words. The dotted form also takes single digits: 1.5 is the first of May. 29 February
// passes because there is no year to test for a leap year.
TEST(DayOfAMonth, TheDayTakesTheCaseAndTheMonthStaysInTheGenitive) {
  const DateCase cases[] = {
      {"--12-21", Case::nominative, "двадцать первое декабря"},
      {"--12-21", Case::genitive, "двадцать первого декабря"},
      {"--12-21", Case::accusative, "двадцать первое декабря"},
      {"--12-21", Case::dative, "двадцать первому декабря"},
      {"--12-21", Case::instrumental, "двадцать первым декабря"},
      {"--12-21", Case::prepositional, "двадцать первом декабря"},
      {"21.12", Case::nominative, "двадцать первое декабря"},
      {"1.5", Case::genitive, "первого мая"},
      {"01.05", Case::nominative, "первое мая"},
      {"--02-29", Case::nominative, "двадцать девятое февраля"},
      {"3.11", Case::dative, "третьему ноября"},
  };
  for (const auto& c : cases) EXPECT_EQ(sumtext::date(c.value, c.grammatical_case), c.want) << c.value;
}

// The case can show only in a month that stands without a day: 2026-12 turns from декабрь to
// декабре, but after a day in digits the month stays in the genitive, so two cases of 2026-12-21
// want the same text. The day loses its leading zero, 01 to 1, and a date with no year gets no
// «г.».
TEST(MixedLayout, DigitsForTheDayAndTheYearWithTheMonthInWords) {
  const DateCase cases[] = {
      {"2026-12-21", Case::nominative, "21 декабря 2026 г."},
      {"2026-12-21", Case::dative, "21 декабря 2026 г."},
      {"01.05.2026", Case::genitive, "1 мая 2026 г."},
      {"2026", Case::nominative, "2026 г."},
      {"2026", Case::prepositional, "2026 г."},
      {"2026-12", Case::nominative, "декабрь 2026 г."},
      {"2026-12", Case::prepositional, "декабре 2026 г."},
      {"--12-21", Case::dative, "21 декабря"},
      {"21.12", Case::nominative, "21 декабря"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sumtext::date(c.value, {.grammatical_case = c.grammatical_case, .format = "mixed"}), c.want) << c.value;
  }
  // The name of a layout is matched whatever the case of its letters.
  EXPECT_EQ(sumtext::date("2026-12-21", {.format = "MIXED"}), "21 декабря 2026 г.");
  EXPECT_EQ(sumtext::date("2026-12-21", {.format = "words"}),
            "двадцать первое декабря две тысячи двадцать шестого года");
}

// Only the noun is shortened. The ordinal before it still declines, шестой г. against шестом г.,
// and a date without a year is unchanged by the switch.
TEST(AbbreviatedYear, GStandsForTheNounOfTheYearInWords) {
  const DateCase cases[] = {
      {"2026-12-21", Case::nominative, "двадцать первое декабря две тысячи двадцать шестого г."},
      {"2026", Case::nominative, "две тысячи двадцать шестой г."},
      {"2026", Case::prepositional, "две тысячи двадцать шестом г."},
      {"2026-12", Case::prepositional, "декабре две тысячи двадцать шестого г."},
      {"--12-21", Case::nominative, "двадцать первое декабря"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sumtext::date(c.value, {.grammatical_case = c.grammatical_case, .abbrev_year = true}), c.want) << c.value;
  }
}

TEST(PartialDates, MonthsAndDaysThatDoNotExistAreRefused) {
  struct Row {
    std::string_view value;
    std::string_view says;
  };
  // The first eight rows have a valid shape but name no real month, day or year, so the message
  // quotes the number as read: 00 is reported as 0. The rest fail on shape alone, such as a
  // one-digit month after a year or a single leading hyphen.
  const Row rows[] = {
      {"2026-13", "the month 13 is none of 1 to 12"},
      {"2026-00", "the month 0 is none of 1 to 12"},
      {"0000-12", "there is no year 0"},
      {"--02-30", "the month 2 has no day 30"},
      {"--13-01", "the month 13 is none of 1 to 12"},
      {"--12-00", "the month 12 has no day 0"},
      {"31.04", "the month 4 has no day 31"},
      {"32.01", "the month 1 has no day 32"},
      {"21.", "is not a valid date"},
      {".12", "is not a valid date"},
      {"123.12", "is not a valid date"},
      {"21.123", "is not a valid date"},
      {"2026-1", "is not a valid date"},
      {"-12-21", "is not a valid date"},
      {"--1221", "is not a valid date"},
  };
  for (const auto& r : rows) {
    // The call is wrapped in a lambda so that its error comes back as a value with a kind and a
    // text.
    const auto got = testing_refusal::RefusalOf([&] { return sumtext::date(r.value); });
    EXPECT_EQ(got.kind, ErrorKind::invalid_input) << r.value << ": " << got.text;
    EXPECT_TRUE(got.Says(r.says)) << got.text;
  }
  // The date 2026 is valid here, so the refusal can only come from the layout name. That is why
  // the kind is invalid_argument and not invalid_input.
  const auto layout = testing_refusal::RefusalOf([] { return sumtext::date("2026", {.format = "short"}); });
  EXPECT_EQ(layout.kind, ErrorKind::invalid_argument);
  EXPECT_TRUE(layout.Says("the layouts: words mixed")) << layout.text;
}

}  // namespace
