/*
 * Checks how Frac2Word spells decimal text in Russian words and how ParseDecimal splits such text
 * into a whole part, a fraction and a count of decimals. Two tables pair a value and a case with
 * the expected words, and tests loop over them; the table of fractions serves twice, once bare and
 * once with a noun appended. Results pass through Utf8 before they meet the literals, and table
 * values and nouns pass through Ansi on the way in. Bad text must raise platform::EConvertError,
 * whose message is compared in full.
 */
#include "numerals/fraction.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "test_text.h"

namespace {

using namespace svNumerals;
using testing_text::Ansi;
using testing_text::Utf8;

// Converts only the result. The value goes in as given, so a caller with text outside ASCII has to
// wrap it in Ansi first.
std::string Words(std::string_view value, enumPad pad) { return Utf8(Frac2Word(value, pad)); }

// One row of either table: the value is kept as text because its separator, spaces and trailing
// zeros matter, and want holds the whole phrase, with the noun only in the rows of kWithNoun.
struct Case {
  const char* value;
  enumPad pad;
  const char* want;
};

// The whole parts 0, 1, 2, 5, 21 and a million, with one to six decimals, in every case.
constexpr Case kFractions[] = {
    {"0,1", wpI, "ноль целых одна десятая"},
    {"0,1", wpR, "ноля целых одной десятой"},
    {"0,1", wpV, "ноль целых одну десятую"},
    {"0,1", wpD, "нолю целых одной десятой"},
    {"0,1", wpT, "нолем целых одной десятой"},
    {"0,1", wpP, "ноле целых одной десятой"},
    {"1,25", wpI, "одна целая двадцать пять сотых"},
    {"1,25", wpR, "одной целой двадцати пяти сотых"},
    {"1,25", wpV, "одну целую двадцать пять сотых"},
    {"1,25", wpD, "одной целой двадцати пяти сотым"},
    {"1,25", wpT, "одной целой двадцатью пятью сотыми"},
    {"1,25", wpP, "одной целой двадцати пяти сотых"},
    {"2,003", wpI, "две целых три тысячных"},
    {"2,003", wpR, "двух целых трех тысячных"},
    {"2,003", wpV, "две целых три тысячных"},
    {"2,003", wpD, "двум целым трем тысячным"},
    {"2,003", wpT, "двумя целыми тремя тысячными"},
    {"2,003", wpP, "двух целых трех тысячных"},
    {"5,0021", wpI, "пять целых двадцать одна десятитысячная"},
    {"5,0021", wpR, "пяти целых двадцати одной десятитысячной"},
    {"5,0021", wpV, "пять целых двадцать одну десятитысячную"},
    {"5,0021", wpD, "пяти целым двадцати одной десятитысячной"},
    {"5,0021", wpT, "пятью целыми двадцатью одной десятитысячной"},
    {"5,0021", wpP, "пяти целых двадцати одной десятитысячной"},
    {"21.00002", wpI, "двадцать одна целая две стотысячных"},
    {"21.00002", wpR, "двадцати одной целой двух стотысячных"},
    {"21.00002", wpV, "двадцать одну целую две стотысячных"},
    {"21.00002", wpD, "двадцати одной целой двум стотысячным"},
    {"21.00002", wpT, "двадцатью одной целой двумя стотысячными"},
    {"21.00002", wpP, "двадцати одной целой двух стотысячных"},
    {"1 000 000,000011", wpI, "один миллион целых одиннадцать миллионных"},
    {"1 000 000,000011", wpR, "одного миллиона целых одиннадцати миллионных"},
    {"1 000 000,000011", wpV, "один миллион целых одиннадцать миллионных"},
    {"1 000 000,000011", wpD, "одному миллиону целых одиннадцати миллионным"},
    {"1 000 000,000011", wpT, "одним миллионом целых одиннадцатью миллионными"},
    {"1 000 000,000011", wpP, "одном миллионе целых одиннадцати миллионных"},
};

// Each part agrees with its own number. In the dative "1,25" gives singular "одной целой" for 1
// but plural "двадцати пяти сотым" for 25. In "5,0021" the fraction is 21 over four decimals, so
// it ends in the singular "одна десятитысячная".
TEST(Frac2Word, WholePartAndDecimalsAgreeInEveryCase) {
  for (const auto& c : kFractions) EXPECT_EQ(Words(Ansi(c.value), c.pad), c.want) << c.value << " case " << int(c.pad);
}

TEST(Frac2Word, ContractTextsComeOutExactly) {
  EXPECT_EQ(Words("12,5", wpI), "двенадцать целых пять десятых");
  EXPECT_EQ(Words("12,5", wpR), "двенадцати целых пяти десятых");
  EXPECT_EQ(Words("12,5", wpT), "двенадцатью целыми пятью десятыми");
  EXPECT_EQ(Words("12,5", wpP), "двенадцати целых пяти десятых");
  // Both parts are feminine and singular here, so even the dative shows no plural ending.
  EXPECT_EQ(Words("1,1", wpD), "одной целой одной десятой");
  EXPECT_EQ(Words("0,2", wpI), "ноль целых две десятых");
}

// The count of digits written picks the denominator, and trailing zeros are not dropped: "12,50"
// is fifty hundredths, not five tenths. Likewise "5,0" keeps "ноль десятых", where "5" would be
// just "пять".
TEST(Frac2Word, DecimalsAreReadAsWritten) {
  EXPECT_EQ(Words("12,50", wpI), "двенадцать целых пятьдесят сотых");
  EXPECT_EQ(Words("12,500000", wpI), "двенадцать целых пятьсот тысяч миллионных");
  EXPECT_EQ(Words("5,0", wpI), "пять целых ноль десятых");
  EXPECT_EQ(Words("0,000000", wpD), "нолю целых нолю миллионных");
  EXPECT_EQ(Words("0,999999", wpI),
            "ноль целых девятьсот девяносто девять тысяч девятьсот девяносто девять миллионных");
}

// After a number ending in a whole thousand, the next word depends on "тысяча" as a noun and stays
// genitive plural: the dative is "одной тысяче целых", not "целым".
TEST(Frac2Word, WholeThousandsAndZeroCountTheGenitivePlural) {
  EXPECT_EQ(Words("1000,001", wpD), "одной тысяче целых одной тысячной");
  EXPECT_EQ(Words("1000,001", wpV), "одну тысячу целых одну тысячную");
  // The fraction is 2000 over six decimals, so "тысячами" takes the instrumental and "миллионных"
  // does not.
  EXPECT_EQ(Words("2,002000", wpT), "двумя целыми двумя тысячами миллионных");
  EXPECT_EQ(Words("11,12", wpI), "одиннадцать целых двенадцать сотых");
  EXPECT_EQ(Words("111,101", wpP), "ста одиннадцати целых ста одной тысячной");
}

TEST(Frac2Word, NumberWithoutDecimalsIsCardinal) {
  EXPECT_EQ(Words("5", wpI), "пять");
  // With neither decimals nor a noun the numeral is masculine, "одним", not the feminine "одной"
  // that goes with "целой".
  EXPECT_EQ(Words("21", wpT), "двадцатью одним");
  EXPECT_EQ(Words("0", wpR), "ноля");
  EXPECT_EQ(Words("1 000 000", wpD), "одному миллиону");
  // The largest whole part accepted, 2^63 - 1; it runs through every scale word from thousands to
  // quintillions.
  EXPECT_EQ(Words("9223372036854775807", wpI),
            "девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона "
            "тридцать шесть миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч "
            "восемьсот семь");
}

TEST(Frac2Word, GroupsOfThreeMaySeparateTheWholePart) {
  EXPECT_EQ(Words("1 234,5", wpI), "одна тысяча двести тридцать четыре целых пять десятых");
  // A no-break space separates groups as well as a plain one. It lies outside ASCII, so the text
  // goes through Ansi first.
  EXPECT_EQ(Utf8(Frac2Word(Ansi("1\u00A0234,5"), wpI)), "одна тысяча двести тридцать четыре целых пять десятых");
  EXPECT_EQ(Words("12 345 678", wpI), "двенадцать миллионов триста сорок пять тысяч шестьсот семьдесят восемь");
}

// A noun after a fraction is the genitive singular in every case; after a whole number it
// agrees, and the numeral takes the noun's gender.
constexpr Case kWithNoun[] = {
    {"12,5", wpI, "двенадцать целых пять десятых процента"},
    {"12,5", wpR, "двенадцати целых пяти десятых процента"},
    {"12,5", wpV, "двенадцать целых пять десятых процента"},
    {"12,5", wpD, "двенадцати целым пяти десятым процента"},
    {"12,5", wpT, "двенадцатью целыми пятью десятыми процента"},
    {"12,5", wpP, "двенадцати целых пяти десятых процента"},
    {"0,1", wpI, "ноль целых одна десятая процента"},
    {"1,000001", wpD, "одной целой одной миллионной процента"},
    {"21,25", wpT, "двадцатью одной целой двадцатью пятью сотыми процента"},
    {"1 000 000,5", wpV, "один миллион целых пять десятых процента"},
    {"0", wpI, "ноль процентов"},
    {"0", wpR, "ноля процентов"},
    {"0", wpV, "ноль процентов"},
    {"0", wpD, "нолю процентов"},
    {"0", wpT, "нолем процентов"},
    {"0", wpP, "ноле процентов"},
    {"1", wpI, "один процент"},
    {"1", wpR, "одного процента"},
    {"1", wpV, "один процент"},
    {"1", wpD, "одному проценту"},
    {"1", wpT, "одним процентом"},
    {"1", wpP, "одном проценте"},
    {"2", wpI, "два процента"},
    {"2", wpR, "двух процентов"},
    {"2", wpV, "два процента"},
    {"2", wpD, "двум процентам"},
    {"2", wpT, "двумя процентами"},
    {"2", wpP, "двух процентах"},
    {"5", wpI, "пять процентов"},
    {"5", wpR, "пяти процентов"},
    {"5", wpV, "пять процентов"},
    {"5", wpD, "пяти процентам"},
    {"5", wpT, "пятью процентами"},
    {"5", wpP, "пяти процентах"},
    {"21", wpI, "двадцать один процент"},
    {"21", wpR, "двадцати одного процента"},
    {"21", wpV, "двадцать один процент"},
    {"21", wpD, "двадцати одному проценту"},
    {"21", wpT, "двадцатью одним процентом"},
    {"21", wpP, "двадцати одном проценте"},
    {"1000000", wpI, "один миллион процентов"},
    {"1000000", wpR, "одного миллиона процентов"},
    {"1000000", wpV, "один миллион процентов"},
    {"1000000", wpD, "одному миллиону процентов"},
    {"1000000", wpT, "одним миллионом процентов"},
    {"1000000", wpP, "одном миллионе процентов"},
};

TEST(Frac2Word, NounAfterTheNumber) {
  const TNoun& percent = NounByName(Ansi("процент"));
  // The rows cover the number forms of the noun: 1 and 21 take the singular, 2 and 5 the plural,
  // and 0 and 1000000 the genitive plural whatever the case.
  for (const auto& c : kWithNoun) {
    EXPECT_EQ(Utf8(Frac2Word(Ansi(c.value), c.pad, percent)), c.want) << c.value << " case " << int(c.pad);
  }
}

TEST(Frac2Word, NounAfterAFractionIsGenitiveSingularInEveryCase) {
  const TNoun& percent = NounByName(Ansi("процент"));
  for (const auto& c : kFractions) {
    // Appending one fixed word to the bare phrase is enough, which also proves that the noun
    // leaves the words before it unchanged.
    EXPECT_EQ(Utf8(Frac2Word(Ansi(c.value), c.pad, percent)), std::string(c.want) + " процента")
        << c.value << " case " << int(c.pad);
  }
}

TEST(Frac2Word, NumeralTakesTheGenderOfTheNounOnlyAfterAWholeNumber) {
  const TNoun& piece = NounByName(Ansi("штука"));
  EXPECT_EQ(Utf8(Frac2Word("21", wpI, piece)), "двадцать одна штука");
  EXPECT_EQ(Utf8(Frac2Word("2", wpV, piece)), "две штуки");
  // "две" agrees here with the feminine "целых", not with the noun; the masculine "год" below
  // likewise leaves "одной целой" feminine.
  EXPECT_EQ(Utf8(Frac2Word("2,5", wpI, piece)), "две целых пять десятых штуки");
  const TNoun& year = NounByName(Ansi("год"));
  EXPECT_EQ(Utf8(Frac2Word("1,5", wpR, year)), "одной целой пяти десятых года");
  // The genitive plural of "год" comes from another stem, "лет", so it cannot be built from the
  // singular.
  EXPECT_EQ(Utf8(Frac2Word("5", wpR, year)), "пяти лет");
}

TEST(ParseDecimal, KeepsTheDigitsAsWritten) {
  const TDecimal d = ParseDecimal("9223372036854775807.000100");
  EXPECT_EQ(d.whole, 9223372036854775807u);
  // Digits "000100" are stored as the number 100, so the leading zeros survive only through
  // decimals: 100 with six decimals is 0.000100. A count of 0 means no fraction was written.
  EXPECT_EQ(d.fraction, 100u);
  EXPECT_EQ(d.decimals, 6);
  EXPECT_EQ(ParseDecimal("7").decimals, 0);
}

TEST(ParseDecimal, RejectsWhatIsNotADecimalNumberQuotingIt) {
  // The spaced entries fix the grouping rule: one to three digits, then groups of exactly three
  // with a single space between. So "1234 567", "1 00" and "1  000" all fail.
  constexpr const char* kBad[] = {"",         " 1,5",   "1,5 ",  "-1,5",     "+1,5", "1,",     ",5",
                                  ".5",       "1,2,3",  "1.2,3", "1e5",      "12a",  "1  000", "1 00",
                                  "1234 567", "1 2345", " ",     "1 000 ,5", "1, 5", "0x10"};
  for (const char* text : kBad) {
    try {
      ParseDecimal(text);
      // A non-fatal failure lets the loop go on to the remaining texts.
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const platform::EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid decimal number");
    }
  }
}

TEST(ParseDecimal, RejectsTooManyDecimalsAndTooLargeWholeParts) {
  // Returns the message of the error, or a fixed text when none is raised, so a missing exception
  // shows up as an ordinary mismatch in EXPECT_EQ.
  const auto message = [](std::string_view text) {
    try {
      ParseDecimal(text);
    } catch (const platform::EConvertError& e) {
      return std::string(e.what());
    }
    return std::string("nothing raised");
  };
  EXPECT_EQ(message("0,1234567"), "'0,1234567' has more than six decimals");
  // The limit counts digits, not value: the seventh decimal is refused even though it is a zero.
  EXPECT_EQ(message("12,5000000"), "'12,5000000' has more than six decimals");
  EXPECT_EQ(message("9223372036854775808"),
            "'9223372036854775808' is out of range: the whole part is at most 9223372036854775807");
  // This whole part does not fit even an unsigned 64-bit integer, so it must be reported as out of
  // range rather than wrap around to a smaller number.
  EXPECT_EQ(message("99999999999999999999999,5"),
            "'99999999999999999999999,5' is out of range: the whole part is at most 9223372036854775807");
}

TEST(Frac2Word, CaseOutOfRangeGivesNoWords) {
  EXPECT_EQ(Frac2Word("12,5", static_cast<enumPad>(6)), "");
  // The text is still checked when the case is out of range: bad text throws, and only valid text
  // gives the empty result.
  EXPECT_THROW(Frac2Word("12,5x", static_cast<enumPad>(6)), platform::EConvertError);
}

}  // namespace
