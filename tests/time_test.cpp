// The time of day in words: hours, minutes and seconds agreeing in every case, the bounds of
// the day, and the texts that are no time.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "refusal.h"
#include "sumtext/sumtext.h"

namespace {

using sumtext::Case;
using sumtext::ErrorKind;

// One row of the table below: the text to read, two options and the exact words expected.
struct TimeCase {
  std::string_view value;
  Case grammatical_case;
  // Drops zero minutes and zero seconds. Zero hours are still written, so "0:00" gives "ноль
  // часов" and not an empty text.
  bool no_zero;
  std::string_view want;
};

TEST(TimeOfDay, HoursMinutesAndSecondsAgreeInEveryCase) {
  // The hour is masculine and the minute and second feminine, so 21:21:21 needs "двадцать один
  // час" but "двадцать одна минута". The accusative differs from the nominative in the feminine,
  // hence the two 1:01:01 rows. Seconds are spoken when the text has them: 17:05:00 ends in "ноль
  // секунд" unless no_zero is set. With no_zero, 17:00:15 loses its minutes and keeps its seconds.
  // 24:00 is accepted as the end of the day and read as twenty-four, not zero.
  const TimeCase cases[] = {
      {"17:30", Case::nominative, false, "семнадцать часов тридцать минут"},
      {"17:30", Case::genitive, false, "семнадцати часов тридцати минут"},
      {"17:30", Case::accusative, false, "семнадцать часов тридцать минут"},
      {"17:30", Case::dative, false, "семнадцати часам тридцати минутам"},
      {"17:30", Case::instrumental, false, "семнадцатью часами тридцатью минутами"},
      {"17:30", Case::prepositional, false, "семнадцати часах тридцати минутах"},
      {"5:07", Case::nominative, false, "пять часов семь минут"},
      {"05:07", Case::nominative, false, "пять часов семь минут"},
      {"17:30:15", Case::nominative, false, "семнадцать часов тридцать минут пятнадцать секунд"},
      {"1:01:01", Case::nominative, false, "один час одна минута одна секунда"},
      {"1:01:01", Case::accusative, false, "один час одну минуту одну секунду"},
      {"2:02:02", Case::nominative, false, "два часа две минуты две секунды"},
      {"4:04", Case::genitive, false, "четырех часов четырех минут"},
      {"11:11", Case::nominative, false, "одиннадцать часов одиннадцать минут"},
      {"12:20", Case::nominative, false, "двенадцать часов двадцать минут"},
      {"21:21:21", Case::nominative, false, "двадцать один час двадцать одна минута двадцать одна секунда"},
      {"22:22", Case::nominative, false, "двадцать два часа двадцать две минуты"},
      {"23:59:59", Case::dative, false, "двадцати трем часам пятидесяти девяти минутам пятидесяти девяти секундам"},
      {"00:00", Case::nominative, false, "ноль часов ноль минут"},
      {"0:00", Case::nominative, true, "ноль часов"},
      {"24:00", Case::nominative, false, "двадцать четыре часа ноль минут"},
      {"24:00:00", Case::nominative, true, "двадцать четыре часа"},
      {"17:00", Case::accusative, true, "семнадцать часов"},
      {"17:00:15", Case::nominative, true, "семнадцать часов пятнадцать секунд"},
      {"17:05:00", Case::nominative, false, "семнадцать часов пять минут ноль секунд"},
      {"17:05:00", Case::nominative, true, "семнадцать часов пять минут"},
  };
  for (const auto& c : cases) {
    // Options not named here keep their defaults. The case is cast to int so that a failure shows
    // it as a number beside the time.
    EXPECT_EQ(sumtext::time(c.value, {.grammatical_case = c.grammatical_case, .no_zero = c.no_zero}), c.want)
        << c.value << " " << static_cast<int>(c.grammatical_case);
  }
  // With yo set the words carry ё; the 4:04 row above, which leaves it unset, expects "четырех"
  // with a plain е.
  EXPECT_EQ(sumtext::time("4:03", {.grammatical_case = Case::genitive, .yo = true}), "четырёх часов трёх минут");
}

TEST(TimeOfDay, WhatIsNoTimeOfDayIsRefusedSayingWhy) {
  struct Row {
    std::string_view value;
    std::string_view says;
  };
  // Three kinds of refusal meet here. A field out of range is named, so 25:00 blames the hour.
  // 24:01 has a valid hour and a valid minute but lies past the end of the day. The rest have the
  // wrong shape: minutes and seconds take exactly two digits, so "7:5" and "17:305" fail, while
  // the hour takes one or two. Spaces and signs are refused, not skipped.
  const Row rows[] = {
      {"25:00", "has no such hour"},           {"99:00", "has no such hour"},
      {"17:60", "has no such minute"},         {"17:30:60", "has no such second"},
      {"24:01", "is past the end of the day"}, {"24:00:01", "is past the end of the day"},
      {"7:5", "is not a time of day"},         {"17:305", "is not a time of day"},
      {"17:30:1", "is not a time of day"},     {"117:30", "is not a time of day"},
      {"17", "is not a time of day"},          {"17:", "is not a time of day"},
      {":30", "is not a time of day"},         {"17.30", "is not a time of day"},
      {"17:30:", "is not a time of day"},      {" 17:30", "is not a time of day"},
      {"17:30 ", "is not a time of day"},      {"-1:30", "is not a time of day"},
      {"+1:30", "is not a time of day"},       {"", "is not a time of day"},
  };
  for (const auto& r : rows) {
    // The call is passed as a lambda so that it does not run, and fail, while the argument is
    // still being evaluated.
    const auto got = testing_refusal::RefusalOf([&] { return sumtext::time(r.value); });
    EXPECT_EQ(got.kind, ErrorKind::invalid_input) << r.value << ": " << got.text;
    // The kind is the same for all rows, so the text is what tells one reason from another.
    EXPECT_TRUE(got.Says(r.says)) << got.text;
  }
}

}  // namespace
