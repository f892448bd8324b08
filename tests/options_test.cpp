// Options set by name through the tables of <sumtext/options.h>, and the caller's own noun
// forms and masks of cardinals.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sumtext/options.h"
#include "sumtext/sumtext.h"

namespace {

using sumtext::ErrorKind;

// Both views are non-owning. The tables below build them from string literals, which live for the
// whole run, so a vector of settings can be copied freely.
struct Setting {
  std::string_view name;
  std::string_view value;
};

// The text of a conversion with the options given by name.
template <typename Options, typename Input, typename Convert>
std::string With(const std::vector<Setting>& settings, Input input, Convert convert) {
  // A fresh struct for each call keeps one row's settings from leaking into the next.
  Options options;
  // Settings are applied in the order of the vector, so a later one with the same name replaces an
  // earlier one: period=false and then period=auto ends as auto. An error thrown here leaves the
  // function before the conversion is called.
  for (const Setting& s : settings) sumtext::set_option(options, s.name, s.value);
  return convert(input, options);
}

// Options is named by hand because it appears in no argument; Input and Convert are deduced. A
// refusal may come from a setting or from the number itself, and both reach the caller as the same
// exception type.
std::string Cardinal(int64_t value, const std::vector<Setting>& settings) {
  return With<sumtext::CardinalOptions>(settings, value,
                                        [](int64_t v, const auto& o) { return sumtext::cardinal(v, o); });
}

// The amount stays text up to the library, so the reading of signs and decimal points is exercised
// along with the options.
std::string Money(std::string_view amount, const std::vector<Setting>& settings) {
  return With<sumtext::MoneyOptions>(settings, amount,
                                     [](std::string_view a, const auto& o) { return sumtext::money(a, o); });
}

// Only sumtext::Error is caught. An exception of another type passes through and fails the calling
// test.
ErrorKind KindOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const sumtext::Error& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no error";
  // Reached when nothing was thrown. This value is the very kind both callers expect, so their
  // comparison would pass; the ADD_FAILURE above is what fails the test.
  return ErrorKind::invalid_argument;
}

// Each row needs at least one setting, because the failure message of the loop reads settings[0].
struct CardinalCase {
  int64_t value;
  std::vector<Setting> settings;
  std::string_view want;
};

// A noun is given as up to four comma-separated forms, and an unused one may be empty: in the
// dative, 5 takes the second form (пяти рублям) and 1000 the fourth (одной тысяче рублей), so the
// third is left blank. Animacy changes a bare 2 in the accusative (двух студентов) but not the 2
// of 22 (двадцать два студента). A mask writes the digits while the noun still agrees with the
// number: 21 копейка, 5 рублей.
TEST(SetOption, EveryCardinalOptionReadsItsValues) {
  const CardinalCase cases[] = {
      {21, {{"case", "gen"}}, "двадцати одного"},
      {21, {{"CASE", "Дательный"}}, "двадцати одному"},
      {2, {{"gender", "f"}}, "две"},
      {1, {{"gender", "n"}, {"case", "ins"}}, "одним"},
      {2, {{"case", "acc"}, {"animate", "true"}}, "двух"},
      {2, {{"case", "acc"}, {"animate", "no"}}, "два"},
      {5, {{"unit", "рубль"}}, "пять рублей"},
      {2, {{"noun", "рубль,рубля,рублей"}}, "два рубля"},
      {0, {{"noun", "рубль,рубля,рублей"}}, "ноль рублей"},
      {1000, {{"case", "dat"}, {"noun", "рублю,рублям,,рублей"}}, "одной тысяче рублей"},
      {5, {{"case", "dat"}, {"noun", "рублю,рублям,,рублей"}}, "пяти рублям"},
      {22, {{"case", "acc"}, {"animate", "true"}, {"noun", "студента,студента,студентов"}}, "двадцать два студента"},
      {2, {{"case", "acc"}, {"animate", "true"}, {"noun", "студента,студента,студентов"}}, "двух студентов"},
      {1, {{"gender", "f"}, {"noun", "шт."}}, "одна шт."},
      {5, {{"gender", "f"}, {"noun", "шт."}}, "пять шт."},
      {42, {{"mask", "%5d"}}, "   42"},
      {1234567, {{"mask", "0 000 000;0;_"}}, "1 234 567"},
      {-5, {{"mask", "%d"}}, "-5"},
      {5, {{"mask", "%d"}, {"noun", "рубль,рубля,рублей"}}, "5 рублей"},
      {21, {{"mask", "%d"}, {"unit", "копейка"}}, "21 копейка"},
  };
  // The streamed text is evaluated only when the comparison fails, so an empty settings vector
  // would go unnoticed until then and be read out of bounds.
  for (const auto& c : cases) EXPECT_EQ(Cardinal(c.value, c.settings), c.want) << c.value << " " << c.settings[0].name;
}

// As with the cardinal rows, settings must not be empty: the loop prints the name of the first one
// on failure.
struct MoneyCase {
  std::string_view amount;
  std::vector<Setting> settings;
  std::string_view want;
};

// The final period has three states. Left on auto it follows the format: the default format ends
// with one and the contract format does not, while true or false overrides either. The row that
// sets false and then auto checks that auto really clears the earlier choice. Both "omit" and
// "false" drop zero kopecks, where "keep" writes them as 00.
TEST(SetOption, EveryMoneyOptionReadsItsValues) {
  const MoneyCase cases[] = {
      {"45", {{"case", "gen"}, {"zero_minor", "omit"}}, "Сорока пяти рублей."},
      {"45", {{"zero_minor", "false"}}, "Сорок пять рублей."},
      {"45", {{"zero_minor", "keep"}}, "Сорок пять рублей 00 копеек."},
      {"2.01", {{"currency", "usd"}}, "Два доллара США 01 цент."},
      {"2.01", {{"currency", "доллар США"}, {"format", "words"}}, "Два доллара США один цент."},
      {"85000", {{"format", "contract"}, {"separator", " "}}, "85 000 (восемьдесят пять тысяч) рублей 00 копеек"},
      {"5", {{"capital", "false"}}, "пять рублей 00 копеек."},
      {"5", {{"period", "false"}}, "Пять рублей 00 копеек"},
      {"5", {{"format", "contract"}, {"period", "true"}}, "5 (пять) рублей 00 копеек."},
      {"5", {{"period", "false"}, {"period", "auto"}}, "Пять рублей 00 копеек."},
      {"-1.5", {{"negative", "minus"}}, "Минус один рубль 50 копеек."},
  };
  for (const auto& c : cases) EXPECT_EQ(Money(c.amount, c.settings), c.want) << c.amount << " " << c.settings[0].name;
}

// Every conversion has its own options struct, and set_option picks the matching table by the type
// of that struct, so the same name, such as "case", is checked here against several tables.
TEST(SetOption, TheOtherConversionsReadTheirOptions) {
  sumtext::OrdinalOptions ordinal;
  sumtext::set_option(ordinal, "case", "acc");
  sumtext::set_option(ordinal, "animate", "yes");
  EXPECT_EQ(sumtext::ordinal(2, ordinal), "второго");
  sumtext::OrdinalOptions page;
  sumtext::set_option(page, "case", "pre");
  // No gender is set: the feminine ending of «пятой» comes from the noun, which is itself put into
  // the prepositional case asked for.
  sumtext::set_option(page, "unit", "страница");
  EXPECT_EQ(sumtext::ordinal(5, page), "пятой странице");
  sumtext::FractionOptions fraction;
  // After a fraction the unit stands in the genitive singular, hence «процента» although the
  // option names it in the nominative.
  sumtext::set_option(fraction, "unit", "процент");
  EXPECT_EQ(sumtext::fraction("12,5", fraction), "двенадцать целых пять десятых процента");
  sumtext::DateOptions date;
  sumtext::set_option(date, "case", "gen");
  EXPECT_EQ(sumtext::date("2026-12-21", date), "двадцать первого декабря две тысячи двадцать шестого года");
}

// A row describes one refusal, whether it is raised while the settings are applied or by the
// conversion that follows.
struct Refusal {
  std::vector<Setting> settings;
  // Matters where the number decides the refusal, as with a mask too short for it. Rows whose
  // setting is already refused never get as far as using it.
  int64_t value;
  ErrorKind kind;
  std::string_view message;  // the start of what() or a part of it
};

// The kind tells whose fault it is: unknown names, bad values and clashing options are
// invalid_argument; a number that the mask cannot show is invalid_input; a number beyond what
// words or forms can express is out_of_range. For example, mask "000;0;_" has three digit places,
// so 1234 would lose a digit, and -12 is refused because of its sign. The byte \xff is expected
// back as four printable characters, since messages quote input that is not UTF-8 in escaped form.
TEST(SetOption, RefusesWhatNoOptionTakes) {
  const Refusal cases[] = {
      {{{"gendr", "f"}},
       1,
       ErrorKind::invalid_argument,
       "'gendr' is not an option of cardinal; did you mean 'gender'? The options: case gender animate unit noun mask"},
      {{{"zero_minor", "omit"}}, 1, ErrorKind::invalid_argument, "'zero_minor' is not an option of cardinal"},
      {{{"case", "x"}}, 1, ErrorKind::invalid_argument, "'x' is not a case"},
      {{{"animate", "maybe"}}, 1, ErrorKind::invalid_argument, "'maybe' is not a switch"},
      {{{"gender", "m"}, {"unit", "рубль"}}, 1, ErrorKind::invalid_argument, "unit 'рубль' has its own gender"},
      {{{"noun", "рубль,рубля"}},
       5,
       ErrorKind::invalid_argument,
       "noun 'рубль,рубля' has no third form (after 5-9 and the teens), which the nominative needs"},
      {{{"case", "dat"}, {"noun", "рублю,рублям"}},
       5,
       ErrorKind::invalid_argument,
       "noun 'рублю,рублям' has no fourth form (after 0 and whole thousands, the genitive plural), which the dative "
       "needs"},
      {{{"noun", "a,b,c,d,e"}}, 1, ErrorKind::invalid_argument, "noun 'a,b,c,d,e' has more than four forms"},
      {{{"noun", "рубль,рубля,рублей"}, {"unit", "рубль"}},
       1,
       ErrorKind::invalid_argument,
       "noun 'рубль,рубля,рублей' cannot be given with a unit"},
      {{{"noun", "\xff"}}, 1, ErrorKind::invalid_argument, "noun '\\xff' is not UTF-8"},
      {{{"mask", "%s"}}, 1, ErrorKind::invalid_argument, "mask '%s' is not a format string for one whole number"},
      {{{"mask", "000;0;_"}}, 1234, ErrorKind::invalid_input, "'1234' does not fit the mask: some digit would be lost"},
      {{{"mask", "000;0;_"}}, -12, ErrorKind::invalid_input, "'-12' does not fit the mask: its sign"},
      {{{"noun", "рубль,рубля,рублей"}, {"negative", "refuse"}},
       -1,
       ErrorKind::out_of_range,
       "-1 is below zero; a negative number has no words"},
      {{{"noun", "рубль,рубля,рублей"}},
       INT64_MIN,
       ErrorKind::out_of_range,
       "-9223372036854775808 is out of range with the noun's own forms"},
  };
  for (const auto& c : cases) {
    try {
      // The result is dropped on purpose: both set_option and the conversion run inside this call,
      // and either may throw.
      Cardinal(c.value, c.settings);
      ADD_FAILURE() << c.message;
    } catch (const sumtext::Error& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.message;
      // A substring search lets a row give just the telling part of a long message, so text after
      // that part can change without touching the table.
      EXPECT_NE(std::string_view(e.what()).find(c.message), std::string_view::npos) << e.what();
    }
  }
}

TEST(SetOption, ARefusalLeavesTheOptionsAsTheyWere) {
  sumtext::MoneyOptions options;
  // Roubles are the default, so a currency of USD at the end can only be this value kept, not a
  // struct put back to its defaults.
  sumtext::set_option(options, "currency", "USD");
  EXPECT_EQ(KindOf([&] { sumtext::set_option(options, "currency", "XXX"); }), ErrorKind::invalid_argument);
  EXPECT_EQ(KindOf([&] { sumtext::set_option(options, "period", "sometimes"); }), ErrorKind::invalid_argument);
  EXPECT_EQ(options.currency, "USD");
  // The period was never set, so its optional must still be empty. A refused word must not leave
  // it holding true or false.
  EXPECT_FALSE(options.period.has_value());
}

// A row whose default is not what the struct holds would give a front that passes the
// default text a different answer from one that passes nothing.
template <typename Options, std::size_t N, typename Convert>
void ExpectDefaultsOfTheStruct(const sumtext::Option<Options> (&table)[N], std::string_view input, Convert convert) {
  // The baseline is what a caller gets with no option set; each row is then compared with it by
  // output rather than by field.
  const std::string plain = convert(input, Options{});
  for (const auto& row : table) {
    Options options;
    // An empty default text means there is nothing to pass. The options then stay untouched and
    // the comparison below holds trivially.
    if (!row.about.default_value.empty()) sumtext::set_option(options, row.about.name, row.about.default_value);
    EXPECT_EQ(convert(input, options), plain) << row.about.name;
    // A second fresh struct keeps the example apart from the default set above. Here the example
    // only has to be accepted; whether it changes anything is checked for cardinals in
    // EveryCardinalOptionIsHeardAboveZero.
    Options example;
    EXPECT_NO_THROW(sumtext::set_option(example, row.about.name, row.about.example)) << row.about.name;
  }
}

TEST(OptionTable, DefaultsAreTheStructsAndExamplesAreValues) {
  // The lambda ignores the text and converts the constant 21, so "21" merely fills the parameter;
  // changing the tested number means changing the lambda. The ordinal call below works the same
  // way.
  ExpectDefaultsOfTheStruct(sumtext::options::kCardinal, "21",
                            [](std::string_view, const auto& o) { return sumtext::cardinal(21, o); });
  ExpectDefaultsOfTheStruct(sumtext::options::kOrdinal, "21",
                            [](std::string_view, const auto& o) { return sumtext::ordinal(21, o); });
  // By default a negative amount is refused, so the message stands in for the result: a wrong
  // default for negative amounts would turn it into words and fail the comparison. The explicit
  // std::string gives both returns one type, which the deduced return type of a lambda requires.
  ExpectDefaultsOfTheStruct(sumtext::options::kMoney, "-1234.5", [](std::string_view a, const auto& o) {
    try {
      return sumtext::money(a, o);
    } catch (const sumtext::Error& e) {
      return std::string(e.what());
    }
  });
  // A second amount without kopecks is needed because -1234.5 cannot show the default for a zero
  // minor part.
  ExpectDefaultsOfTheStruct(sumtext::options::kMoney, "85000",
                            [](std::string_view a, const auto& o) { return sumtext::money(a, o); });
  ExpectDefaultsOfTheStruct(sumtext::options::kFraction, "12,5",
                            [](std::string_view a, const auto& o) { return sumtext::fraction(a, o); });
  ExpectDefaultsOfTheStruct(sumtext::options::kDate, "2026-12-21",
                            [](std::string_view a, const auto& o) { return sumtext::date(a, o); });
}

// The text of a cardinal, or the message it is refused with.
std::string CardinalOrRefusal(int64_t value, const sumtext::CardinalOptions& options) {
  try {
    return sumtext::cardinal(value, options);
  } catch (const sumtext::Error& e) {
    // A refusal counts as an outcome, so an option that makes the conversion fail with the given
    // case still differs from the plain text.
    return e.what();
  }
}

// The words of a number above zero take a way of their own when no option asks for more than
// the case and gender; every option of the table, its example given, must still be heard
// there. Only «negative» and «nul» have nothing to say above zero, and «separator» says it
// in the contract format alone.
TEST(OptionTable, EveryCardinalOptionIsHeardAboveZero) {
  // The values span the places where options act: 1, 2 and 4 change with gender or animacy, 21 is
  // a compound, and 1000 and 2'000'000 are whole scales, after which a noun may take another form.
  constexpr int64_t kValues[] = {1, 2, 4, 21, 1000, 2'000'000};
  for (const auto& row : sumtext::options::kCardinal) {
    if (row.about.name == "negative" || row.about.name == "nul" || row.about.name == "separator") continue;
    bool heard = false;
    // All six cases are tried because an option may matter in just one of them; animacy, for
    // instance, shows in the accusative (два or двух). The cast relies on the cases being numbered
    // 0 to 5. For the "case" row the example overwrites c, and the cases that differ from it make
    // the change visible.
    for (int c = 0; c < 6 && !heard; ++c) {
      sumtext::CardinalOptions plain{.grammatical_case = static_cast<sumtext::Case>(c)};
      // Copying the plain options leaves the row's own setting as the sole difference between the
      // two calls.
      sumtext::CardinalOptions with = plain;
      sumtext::set_option(with, row.about.name, row.about.example);
      // Once heard is true the short circuit skips the remaining conversions.
      for (const int64_t v : kValues) heard = heard || CardinalOrRefusal(v, with) != CardinalOrRefusal(v, plain);
    }
    EXPECT_TRUE(heard) << row.about.name << " = " << row.about.example << " changes no number above zero";
  }
}

TEST(OptionTable, EveryConversionListsItsRowsByName) {
  const auto money = sumtext::options_of(sumtext::Conversion::money);
  // ASSERT stops the test on a size mismatch, which keeps the index below inside both lists.
  ASSERT_EQ(money.size(), std::size(sumtext::options::kMoney));
  for (std::size_t i = 0; i < money.size(); ++i) EXPECT_EQ(money[i].name, sumtext::options::kMoney[i].about.name);
  EXPECT_EQ(sumtext::options_of(sumtext::Conversion::date).front().name, "case");
}

}  // namespace
