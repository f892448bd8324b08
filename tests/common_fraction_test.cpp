// Common fractions in words: the numerator and the ordinal of the denominator agreeing in
// every case, the nouns «половина», «треть», «четверть», mixed numbers, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "refusal.h"
#include "sumtext/sumtext.h"

namespace {

using sumtext::Case;
using sumtext::ErrorKind;

// The views point at string literals, so the rows can be copied freely; a value built at run time
// would have to outlive its row.
struct FractionCase {
  std::string_view value;
  Case grammatical_case;
  std::string_view want;
};

// The end of the numerator decides the number of the denominator, not its size: 21/100 ends in one
// and gives «сотая», 22/100 gives «сотых», and 11/20 is plural because eleven does not count as
// ending in one.
TEST(CommonFractions, TheDenominatorIsSingularAfterOneAndPluralAfterTheRest) {
  // Zero and a round thousand are the odd rows. In the dative 4/5 agrees throughout, «четырем
  // пятым», but 0/5 gives «нолю пятых» and 1000/1001 «одной тысяче тысяча первых»: the numerator
  // takes the case while the denominator stays in the genitive plural. In a compound ordinal only
  // the last word changes, as in «двум двадцать третьим», and a minus before zero is dropped.
  const FractionCase cases[] = {
      {"1/2", Case::nominative, "одна вторая"},
      {"1/2", Case::genitive, "одной второй"},
      {"1/2", Case::accusative, "одну вторую"},
      {"1/2", Case::dative, "одной второй"},
      {"1/2", Case::instrumental, "одной второй"},
      {"1/2", Case::prepositional, "одной второй"},
      {"2/3", Case::nominative, "две третьих"},
      {"2/3", Case::genitive, "двух третьих"},
      {"2/3", Case::accusative, "две третьих"},
      {"2/3", Case::dative, "двум третьим"},
      {"2/3", Case::instrumental, "двумя третьими"},
      {"2/3", Case::prepositional, "двух третьих"},
      {"3/4", Case::nominative, "три четвертых"},
      {"4/5", Case::dative, "четырем пятым"},
      {"5/6", Case::nominative, "пять шестых"},
      {"5/6", Case::instrumental, "пятью шестыми"},
      {"11/20", Case::nominative, "одиннадцать двадцатых"},
      {"20/21", Case::nominative, "двадцать двадцать первых"},
      {"21/100", Case::nominative, "двадцать одна сотая"},
      {"21/100", Case::accusative, "двадцать одну сотую"},
      {"22/100", Case::nominative, "двадцать две сотых"},
      {"1/3", Case::instrumental, "одной третьей"},
      {"2/23", Case::dative, "двум двадцать третьим"},
      {"1/40", Case::nominative, "одна сороковая"},
      {"3/40", Case::genitive, "трех сороковых"},
      {"1/1000", Case::nominative, "одна тысячная"},
      {"1/2000", Case::nominative, "одна двухтысячная"},
      {"7/1000000", Case::dative, "семи миллионным"},
      {"1/1000001", Case::nominative, "одна миллион первая"},
      {"3/2000000", Case::genitive, "трех двухмиллионных"},
      {"1/1000000000", Case::nominative, "одна миллиардная"},
      {"0/5", Case::nominative, "ноль пятых"},
      {"0/5", Case::dative, "нолю пятых"},
      {"1000/1001", Case::dative, "одной тысяче тысяча первых"},
      {"1000/1001", Case::nominative, "одна тысяча тысяча первых"},
      {"1/1001", Case::nominative, "одна тысяча первая"},
      {"-2/3", Case::nominative, "минус две третьих"},
      {"-0/3", Case::nominative, "ноль третьих"},
  };
  for (const auto& c : cases) {
    // The case is printed as a number to tell apart rows that share a value, such as the six for
    // 1/2.
    EXPECT_EQ(sumtext::fraction(c.value, {.grammatical_case = c.grammatical_case}), c.want)
        << c.value << " " << static_cast<int>(c.grammatical_case);
  }
  EXPECT_EQ(sumtext::fraction("2/3", {.unit = "метр"}), "две третьих метра");
  // The unit stays in the genitive singular after a fraction: the dative reaches «двум третьим»
  // but leaves «метра» as it was in the nominative.
  EXPECT_EQ(sumtext::fraction("2/3", {.grammatical_case = Case::dative, .unit = "метр"}), "двум третьим метра");
  // Both words get their ё here; without the option they come out as «трех» and «четвертых», as in
  // the rows above.
  EXPECT_EQ(sumtext::fraction("3/4", {.grammatical_case = Case::genitive, .yo = true}), "трёх четвёртых");
}

// The option changes only the denominators 2, 3 and 4; 2/5 keeps its ordinal, «две пятых». A
// single half also loses its numerator, «половина», while 1/3 and 1/4 keep theirs, «одна треть».
TEST(CommonFractions, FractionNounsCountAsNouns) {
  // In the nominative the noun follows the counting rule: three take «четверти», five take
  // «четвертей». In the dative and the like it agrees with the numerator, «двум третям». 3/2 and
  // 5/4 show that a fraction above one is accepted when no whole number precedes it.
  const FractionCase cases[] = {
      {"1/2", Case::nominative, "половина"},       {"1/2", Case::accusative, "половину"},
      {"1/2", Case::instrumental, "половиной"},    {"1/3", Case::nominative, "одна треть"},
      {"1/3", Case::accusative, "одну треть"},     {"1/3", Case::instrumental, "одной третью"},
      {"2/3", Case::nominative, "две трети"},      {"2/3", Case::genitive, "двух третей"},
      {"2/3", Case::dative, "двум третям"},        {"2/3", Case::instrumental, "двумя третями"},
      {"2/3", Case::prepositional, "двух третях"}, {"3/4", Case::nominative, "три четверти"},
      {"3/4", Case::genitive, "трех четвертей"},   {"3/4", Case::instrumental, "тремя четвертями"},
      {"1/4", Case::nominative, "одна четверть"},  {"5/4", Case::nominative, "пять четвертей"},
      {"3/2", Case::nominative, "три половины"},   {"2/5", Case::nominative, "две пятых"},
  };
  for (const auto& c : cases) {
    // Designated initialisers must keep the order in which the options are declared, so a new one
    // cannot be put in just anywhere.
    EXPECT_EQ(sumtext::fraction(c.value, {.grammatical_case = c.grammatical_case, .fraction_nouns = true}), c.want)
        << c.value << " " << static_cast<int>(c.grammatical_case);
  }
  EXPECT_EQ(sumtext::fraction("3/4", {.unit = "метр", .fraction_nouns = true}), "три четверти метра");
}

// «Целая» follows the whole number as the denominator follows the numerator: 1 and 21 take the
// singular, 2 and 5 the plural.
TEST(CommonFractions, MixedNumbersHaveTheirWholeNumberAndCelayaOrI) {
  // After 0 and 1000 «целых» stays in the genitive plural, yet the fraction behind it still takes
  // the case asked for: 0 1/2 in the dative is «нолю целых одной второй».
  const FractionCase cases[] = {
      {"1 1/2", Case::nominative, "одна целая одна вторая"},
      {"1 1/2", Case::genitive, "одной целой одной второй"},
      {"1 1/2", Case::accusative, "одну целую одну вторую"},
      {"2 2/3", Case::nominative, "две целых две третьих"},
      {"2 2/3", Case::dative, "двум целым двум третьим"},
      {"5 3/4", Case::instrumental, "пятью целыми тремя четвертыми"},
      {"21 1/2", Case::nominative, "двадцать одна целая одна вторая"},
      {"0 1/2", Case::dative, "нолю целых одной второй"},
      {"1000 1/2", Case::instrumental, "одной тысячей целых одной второй"},
      {"-1 1/2", Case::nominative, "минус одна целая одна вторая"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sumtext::fraction(c.value, {.grammatical_case = c.grammatical_case}), c.want) << c.value;
  }
  EXPECT_EQ(sumtext::fraction("1 1/2", {.with_and = true}), "одна и одна вторая");
  // With the conjunction «целых» disappears, but the parts on both sides of «и» still take the
  // case.
  EXPECT_EQ(sumtext::fraction("2 3/4", {.grammatical_case = Case::dative, .with_and = true}), "двум и трем четвертым");
  EXPECT_EQ(sumtext::fraction("2 3/4", {.fraction_nouns = true, .with_and = true}), "две и три четверти");
}

TEST(CommonFractions, TextThatIsNoCommonFractionIsRefusedSayingWhy) {
  struct Row {
    std::string_view value;
    ErrorKind kind;
    std::string_view says;
  };
  // The rows fix the accepted grammar: an optional minus but no plus, one space after the whole
  // number, none around the slash, and digits only. 9223372036854775808 is one more than a signed
  // 64-bit integer can hold, and it is refused in the same words as malformed text. After a whole
  // number the fraction must be below one, so 1 2/2 fails although 3/2 alone is fine.
  const Row rows[] = {
      {"1/0", ErrorKind::invalid_input, "has the denominator 0"},
      {"1/9223372036854775808", ErrorKind::invalid_input, "is not a common fraction"},
      {"1 3/2", ErrorKind::invalid_input, "is not a mixed number"},
      {"1 2/2", ErrorKind::invalid_input, "is not a mixed number"},
      {"1/", ErrorKind::invalid_input, "is not a common fraction"},
      {"/2", ErrorKind::invalid_input, "is not a common fraction"},
      {"1  1/2", ErrorKind::invalid_input, "is not a common fraction"},
      {"1/2/3", ErrorKind::invalid_input, "is not a common fraction"},
      {"1 /2", ErrorKind::invalid_input, "is not a common fraction"},
      {"1/ 2", ErrorKind::invalid_input, "is not a common fraction"},
      {"+1/2", ErrorKind::invalid_input, "is not a common fraction"},
      {"1,5/2", ErrorKind::invalid_input, "is not a common fraction"},
      {"1/-2", ErrorKind::invalid_input, "is not a common fraction"},
      {"99999999999999999999/2", ErrorKind::invalid_input, "is not a common fraction"},
  };
  for (const auto& r : rows) {
    // The call is wrapped in a lambda so that it is made inside RefusalOf, which hands back the
    // kind and the text for the checks below.
    const auto got = testing_refusal::RefusalOf([&] { return sumtext::fraction(r.value); });
    EXPECT_EQ(got.kind, r.kind) << r.value << ": " << got.text;
    EXPECT_TRUE(got.Says(r.says)) << got.text;
  }
  // This text is well formed and by default reads «минус две третьих»; only the option forbids it,
  // so the kind is out_of_range and not invalid_input.
  const auto below =
      testing_refusal::RefusalOf([] { return sumtext::fraction("-2/3", {.negative = sumtext::Negative::refuse}); });
  EXPECT_EQ(below.kind, ErrorKind::out_of_range) << below.text;
}

}  // namespace
