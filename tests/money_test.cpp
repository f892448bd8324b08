/*
 * Checks how money amounts are rounded, read from text and written out as Russian words. Amounts
 * enter as long double, as text or as a pair of whole and minor units; the table tests compare the
 * resulting split, wording or error with hand-written rows. The library's strings are single-byte,
 * so results pass through Utf8 before they meet the UTF-8 literals here. The last two tests work
 * without expected sentences: one reads the generated text back into numbers and nouns, the other
 * requires the text and long double inputs to agree on random amounts.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "money/currency.h"
#include "money/money.h"
#include "numerals/nouns.h"
#include "platform/errors.h"
#include "read_back.h"
#include "test_text.h"

namespace {

using namespace svNumerals;
using testing_text::Ansi;
using testing_text::Utf8;

// The defaults let a rounding or sign test name the amount alone. Errors from Rur2Word pass
// straight through, which the EXPECT_THROW checks on this helper rely on.
std::string Money(long double amount, enumPad pad = wpI, bool digits = true) {
  return Utf8(TRurWord::Rur2Word(amount, pad, digits));
}

// Here kop is a magnitude and only rur carries a sign: -1.5 splits into -1 and 50. For -0.5 the
// split is 0 and 50, so the sign is lost and a caller who needs it must look at the original
// amount.
struct Split {
  long double amount;
  int64_t rur;
  int64_t kop;
};

TEST(FormatMoney, RoundsToWholeKopecksHalfAwayFromZero) {
  const Split cases[] = {
      {0.0L, 0, 0},
      {2.5L, 2, 50},
      {0.999L, 1, 0},
      {-0.5L, 0, 50},
      {-1.5L, -1, 50},
      {2.675L, 2, 68},
      {0.125L, 0, 13},
      {1.005L, 1, 1},
      {0.004L, 0, 0},
      {1234.56L, 1234, 56},
      {999999999.995L, 1000000000, 0},
      {9.2e18L, 9200000000000000000, 0},
  };
  for (const auto& c : cases) {
    // No row expects -7, so an output that FormatMoney leaves unwritten shows up as a mismatch.
    int64_t rur = -7, kop = -7;
    TRurWord::FormatMoney(c.amount, rur, kop);
    EXPECT_EQ(rur, c.rur) << static_cast<double>(c.amount);
    EXPECT_EQ(kop, c.kop) << static_cast<double>(c.amount);
  }
}

// An int64_t ends near 9.22e18, so 1e19 is refused along with NaN and the infinities. The outputs
// start at 7 and 8 and must still hold those values after the throw, which means nothing may be
// stored before the range check passes.
TEST(FormatMoney, RejectsWhatIsNotAnAmountAndLeavesTheOutputsAlone) {
  const long double bad[] = {std::numeric_limits<long double>::quiet_NaN(),
                             std::numeric_limits<long double>::infinity(),
                             -std::numeric_limits<long double>::infinity(),
                             1e19L,
                             -1e19L,
                             std::numeric_limits<long double>::max()};
  for (long double amount : bad) {
    int64_t rur = 7, kop = 8;
    EXPECT_THROW(TRurWord::FormatMoney(amount, rur, kop), platform::EConvertError);
    EXPECT_EQ(rur, 7);
    EXPECT_EQ(kop, 8);
    EXPECT_THROW(TRurWord::Rur2Word(amount, wpI, true), platform::EConvertError);
  }
}

// The unnamed namespace keeps this type local to its translation unit, so it doesn't clash with
// the differently laid out Case of the mask test.
struct Case {
  long double amount;
  enumPad pad;
  bool digits;
  const char* want;
};

// Zero and whole thousands take the genitive plural of the noun whatever the case asked for: 0 in
// wpT gives "Нолем рублей", while 5 gives "Пятью рублями". The same holds for kopecks in words, as
// in "нолю копеек". With digits set, kopecks are padded to two figures.
TEST(Rur2Word, WritesRoublesAndKopecksInEveryCase) {
  const Case cases[] = {
      {1234.56L, wpI, true, "Одна тысяча двести тридцать четыре рубля 56 копеек."},
      {0, wpI, true, "Ноль рублей 00 копеек."},
      {0, wpT, true, "Нолем рублей 00 копеек."},
      {5, wpT, true, "Пятью рублями 00 копеек."},
      {1.01L, wpI, true, "Один рубль 01 копейка."},
      {1.01L, wpI, false, "Один рубль одна копейка."},
      {1.01L, wpV, false, "Один рубль одну копейку."},
      {2.5L, wpI, true, "Два рубля 50 копеек."},
      {0.999L, wpI, true, "Один рубль 00 копеек."},
      {21.21L, wpR, false, "Двадцати одного рубля двадцати одной копейки."},
      {3.03L, wpD, false, "Трем рублям трем копейкам."},
      {2000, wpD, true, "Двум тысячам рублей 00 копеек."},
      {2000.02L, wpP, false, "Двух тысячах рублей двух копейках."},
      {0.07L, wpD, false, "Нолю рублей семи копейкам."},
      {5.0L, wpD, false, "Пяти рублям нолю копеек."},
      {1000000, wpT, true, "Одним миллионом рублей 00 копеек."},
      {1.01L, wpT, false, "Одним рублем одной копейкой."},
      {1234.56L, wpT, false, "Одной тысячей двумястами тридцатью четырьмя рублями пятьюдесятью шестью копейками."},
  };
  for (const auto& c : cases) EXPECT_EQ(Money(c.amount, c.pad, c.digits), c.want) << static_cast<double>(c.amount);
}

// The sign is judged after rounding: -0.004 becomes zero and is written, while -0.005 becomes one
// kopeck below zero and is refused. -0.5 must be refused too, although FormatMoney reports it as 0
// and 50 with no sign left.
TEST(Rur2Word, AmountsBelowZeroAfterRoundingHaveNoWords) {
  EXPECT_THROW(Money(-0.5L), platform::EInvalidOp);
  EXPECT_THROW(Money(-0.005L), platform::EInvalidOp);
  EXPECT_EQ(Money(-0.004L), "Ноль рублей 00 копеек.");
  EXPECT_EQ(Money(-0.0L), "Ноль рублей 00 копеек.");
  EXPECT_THROW(Money(-1), platform::EInvalidOp);
  EXPECT_THROW(Money(-1.5L), platform::EInvalidOp);
}

TEST(FormatMoney, TakesKopecksFromTheShortestTextOrWhereThatIsTooCoarseFromTheExactValue) {
  // In the first row .375 is 37.5 kopecks and rounds to 38, where the text .4 would give 40. The
  // rows under the #if need more than a double's 53 bits: as a double, 99999999999999999.99 would
  // already be 1e17, and 2^63 - 1 would become 2^63, which is out of range.
  const Split cases[] = {
    // 2^49 + 3/8: a double's shortest text says .4; the wider types' is the value.
    {562949953421312.375L, 562949953421312, 38},
    // 2^57 + 0.00499999999999: the 80-bit type holds it as 2^57, a 128-bit type so closely
    // that its shortest text is the one written, whose eighth decimal would round it up.
    {144115188075855872.00499999999999L, 144115188075855872, 0},
#if LDBL_MANT_DIG >= 64
    {99999999999999999.99L, 99999999999999999, 99},
    {123456789012345678.01L, 123456789012345678, 1},      // held as ...678.0078125 in 80 bits
    {1152921504606846976.375L, 1152921504606846976, 38},  // 2^60 + 3/8: 80 bits' shortest text says .4
    {9223372036854775807.0L, 9223372036854775807, 0},
#endif
  };
  for (const auto& c : cases) {
    int64_t rur = -7, kop = -7;
    TRurWord::FormatMoney(c.amount, rur, kop);
    EXPECT_EQ(rur, c.rur) << static_cast<double>(c.amount);
    EXPECT_EQ(kop, c.kop) << static_cast<double>(c.amount);
  }
  // 2^63 is one above INT64_MAX and, as a power of two, is held exactly by a long double of any
  // width, so this boundary check needs no #if. The message must show the plain integer without an
  // exponent.
  int64_t rur = 0, kop = 0;
  try {
    TRurWord::FormatMoney(9223372036854775808.0L, rur, kop);
    ADD_FAILURE() << "2^63 split";
  } catch (const platform::EConvertError& e) {
    EXPECT_EQ(e.Message(), "'9223372036854775808' is out of range");
  }
}

// MoneyAmount differs from Split in its signs: both parts carry the sign, so -1.5 is {-1, -50} and
// -0.005 is {0, -1}, which keeps amounts between zero and minus one distinguishable.
struct TextCase {
  const char* text;
  MoneyAmount want;
};

// \xA0 is the no-break space in Windows-1251. The digits after it are written as \x32 and so on
// because a hex escape swallows all the hex digits that follow it. Rounding looks at the written
// digits once: 0.994999 gives 99, not 100 by way of 0.995. Leading zeros don't count towards the
// range.
TEST(ReadAmount, ReadsPointCommaAndGroupsAndRoundsTheWrittenDigitsHalfAwayFromZero) {
  const TextCase cases[] = {
      {"1234.56", {1234, 56}},
      {"1234,56", {1234, 56}},
      {"1 234 567,89", {1234567, 89}},
      {"1\xA0\x32\x33\x34.5", {1234, 50}},
      {"12 345\xA0\x36\x37\x38", {12345678, 0}},
      {"+5", {5, 0}},
      {".5", {0, 50}},
      {"5.", {5, 0}},
      {"007", {7, 0}},
      {"2.675", {2, 68}},
      {"1.005", {1, 1}},
      {"0.995", {1, 0}},
      {"0.994999", {0, 99}},
      {"-0.005", {0, -1}},
      {"-0.004", {0, 0}},
      {"-1.5", {-1, -50}},
      {"999.999", {1000, 0}},
      {"0.00000000000000000000000005", {0, 0}},
      {"9223372036854775807.994", {INT64_MAX, 99}},
      {"00000000000000000000009223372036854775807", {INT64_MAX, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(TRurWord::ReadAmount(c.text, crRUB), c.want) << c.text;
}

// Grouping is strict: one to three digits first, then groups of exactly three with a single space
// between, and no spaces in the decimals or at the ends. The last entry holds the UTF-8 form of
// the no-break space, whose first byte is a letter in Windows-1251, so callers must convert text
// before reading it.
TEST(ReadAmount, RejectsOtherTextQuotingIt) {
  const char* bad[] = {"",
                       "-",
                       "+",
                       ".",
                       ",",
                       "1.2.3",
                       "1,2.3",
                       "1e5",
                       "0x10",
                       "12 34",
                       "1234 567",
                       "1  234",
                       " 1",
                       "1 ",
                       "1 23",
                       "--1",
                       "+-1",
                       "1_000",
                       "1 234,5 6",
                       "inf",
                       "nan",
                       "5-",
                       "1\xC2\xA0\x32\x33\x34"};
  for (const char* text : bad) {
    try {
      TRurWord::ReadAmount(text, crRUB);
      ADD_FAILURE() << "read: " << text;
    } catch (const platform::EConvertError& e) {
      // The rejected text is quoted byte for byte, without conversion or trimming.
      EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid amount");
    }
  }
}

// The range is checked after rounding, so 9223372036854775807.995 fails through its carry while
// .994 still reads. It is also symmetric: -9223372036854775808 would fit an int64_t but is
// refused, so the whole units of an accepted amount can be negated without overflow.
TEST(ReadAmount, AmountsBeyondTheWholeUnitsRangeAreOutOfRange) {
  for (const char* text : {"9223372036854775808", "9223372036854775807.995", "-9223372036854775808",
                           "99999999999999999999.99", "18 446 744 073 709 551 616"}) {
    try {
      TRurWord::ReadAmount(text, crRUB);
      ADD_FAILURE() << "read: " << text;
    } catch (const platform::EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is out of range");
    }
  }
}

// The amount is text, so the rows reach the largest values exactly, whatever the width of long
// double.
struct FormatCase {
  const char* amount;
  enumPad pad;
  enumMoneyFormat format;
  const char* want;
};

TEST(Money2Word, LaysOutEachFormatWithTheNounAgreeingWithTheNumber) {
  const FormatCase cases[] = {
      {"1234.56", wpI, mfAccounting, "Одна тысяча двести тридцать четыре рубля 56 копеек."},
      {"1234.56", wpI, mfWords, "Одна тысяча двести тридцать четыре рубля пятьдесят шесть копеек."},
      {"1234.56", wpI, mfContract, "1\u00A0234 (одна тысяча двести тридцать четыре) рубля 56 копеек"},
      {"1234.56", wpR, mfContract, "1\u00A0234 (одной тысячи двухсот тридцати четырех) рублей 56 копеек"},
      {"85000", wpI, mfContract, "85\u00A0000 (восемьдесят пять тысяч) рублей 00 копеек"},
      {"21000", wpD, mfContract, "21\u00A0000 (двадцати одной тысяче) рублей 00 копеек"},
      {"21", wpT, mfContract, "21 (двадцатью одним) рублем 00 копеек"},
      {"2.01", wpI, mfContract, "2 (два) рубля 01 копейка"},
      {"0.5", wpI, mfContract, "0 (ноль) рублей 50 копеек"},
      {"1000000.11", wpP, mfWords, "Одном миллионе рублей одиннадцати копейках."},
      {"1.01", wpV, mfWords, "Один рубль одну копейку."},
      {"0", wpD, mfWords, "Нолю рублей нолю копеек."},
      {"2.675", wpI, mfAccounting, "Два рубля 68 копеек."},
      {"9223372036854775807.99", wpI, mfAccounting,
       "Девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона тридцать шесть "
       "миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч восемьсот семь рублей "
       "99 копеек."},
  };
  for (const auto& c : cases) {
    MoneyOptions options;
    options.format = c.format;
    EXPECT_EQ(Utf8(TRurWord::Money2Word(std::string_view(c.amount), c.pad, options)), c.want) << c.amount;
  }
}

struct CurrencyCase {
  enumCurrency currency;
  const char* amount;
  enumPad pad;
  enumMoneyFormat format;
  const char* want;
};

// A currency's minor digits set where rounding happens. Yen have none, so 1001.5 becomes 1002 and
// 0.49 becomes zero, and no minor part is written. Units of several words inflect together, as
// "белорусских рубля" after 2 shows.
TEST(Money2Word, WritesEveryCurrencyInItsOwnUnits) {
  const CurrencyCase cases[] = {
      {crUSD, "2.01", wpI, mfAccounting, "Два доллара США 01 цент."},
      {crUSD, "21.21", wpR, mfWords, "Двадцати одного доллара США двадцати одного цента."},
      {crEUR, "1.01", wpT, mfWords, "Одним евро одним центом."},
      {crEUR, "1000000", wpI, mfAccounting, "Один миллион евро 00 центов."},
      {crCNY, "4.04", wpV, mfAccounting, "Четыре юаня 04 фэня."},
      {crGBP, "5.05", wpI, mfAccounting, "Пять фунтов стерлингов 05 пенсов."},
      {crCHF, "1000", wpP, mfAccounting, "Одной тысяче швейцарских франков 00 сантимов."},
      {crJPY, "1001.5", wpI, mfContract, "1\u00A0002 (одна тысяча две) иены"},
      {crJPY, "0.49", wpD, mfWords, "Нолю иен."},
      {crKZT, "11.11", wpI, mfAccounting, "Одиннадцать тенге 11 тиынов."},
      {crBYN, "2", wpI, mfAccounting, "Два белорусских рубля 00 копеек."},
      {crBYN, "2", wpI, mfContract, "2 (два) белорусских рубля 00 копеек"},
      {crUAH, "21", wpD, mfAccounting, "Двадцати одной гривне 00 копеек."},
      {crTRY, "2", wpI, mfWords, "Две турецкие лиры ноль курушей."},
      {crINR, "22.22", wpI, mfWords, "Двадцать две индийские рупии двадцать две пайсы."},
      {crAED, "3", wpR, mfAccounting, "Трех дирхамов ОАЭ 00 филсов."},
  };
  for (const auto& c : cases) {
    MoneyOptions options;
    options.currency = c.currency;
    options.format = c.format;
    EXPECT_EQ(Utf8(TRurWord::Money2Word(std::string_view(c.amount), c.pad, options)), c.want) << c.amount;
  }
}

// A code has to match in full, so both "US" and "USDX" find nothing. A currency without minor
// digits has an empty minorUnit, and the sweep below uses that to skip the noun lookup.
TEST(Currencies, CodesAreFoundInEitherCaseAndNameTheirUnits) {
  EXPECT_EQ(FindCurrency("usd"), crUSD);
  EXPECT_EQ(FindCurrency("AED"), crAED);
  EXPECT_EQ(FindCurrency("US"), std::nullopt);
  EXPECT_EQ(FindCurrency("USDX"), std::nullopt);
  EXPECT_EQ(Utf8(CurrencyOf(crGBP).unit), "фунт стерлингов");
  EXPECT_EQ(Utf8(CurrencyOf(crGBP).minorUnit), "пенс");
  EXPECT_EQ(CurrencyOf(crJPY).minorDigits, 0);
  EXPECT_EQ(CurrencyOf(crJPY).minorUnit, "");
  // The round trip also catches a code shared by two currencies, since a lookup can return only
  // one of them.
  for (const enumCurrency c : Currencies()) EXPECT_EQ(FindCurrency(CurrencyOf(c).code), c);
}

struct OptionCase {
  const char* amount;
  MoneyOptions options;
  const char* want;
};

// Starts from default options, so a row states just what it changes. The parameter is a plain
// function pointer, which a lambda converts to only if it captures nothing.
MoneyOptions With(void (*change)(MoneyOptions&)) {
  MoneyOptions options;
  change(options);
  return options;
}

// zeroMinor drops the minor part only when it is zero: 45.10 keeps its kopecks. The closing stop
// depends on the format until period is set: contract text has none by default and the other
// formats do. With ngMinus the capital moves to "Минус", and an amount that rounds to zero gets no
// minus.
TEST(Money2Word, OptionsChangeTheCapitalTheStopTheZeroMinorUnitsTheSeparatorAndTheSign) {
  const OptionCase cases[] = {
      {"45", With([](MoneyOptions& o) { o.zeroMinor = false; }), "Сорок пять рублей."},
      {"45.10", With([](MoneyOptions& o) { o.zeroMinor = false; }), "Сорок пять рублей 10 копеек."},
      {"85000", With([](MoneyOptions& o) { o.zeroMinor = false, o.format = mfContract; }),
       "85\u00A0000 (восемьдесят пять тысяч) рублей"},
      {"0", With([](MoneyOptions& o) { o.zeroMinor = false, o.format = mfWords; }), "Ноль рублей."},
      {"2.675", With([](MoneyOptions& o) { o.capital = false, o.period = false; }), "два рубля 68 копеек"},
      {"1234567", With([](MoneyOptions& o) { o.format = mfContract, o.separator = "."; }),
       "1.234.567 (один миллион двести тридцать четыре тысячи пятьсот шестьдесят семь) рублей 00 копеек"},
      {"1234", With([](MoneyOptions& o) { o.format = mfContract, o.separator = ""; }),
       "1234 (одна тысяча двести тридцать четыре) рубля 00 копеек"},
      {"-1.5", With([](MoneyOptions& o) { o.negative = ngMinus; }), "Минус один рубль 50 копеек."},
      {"-0.5", With([](MoneyOptions& o) { o.negative = ngMinus, o.capital = false; }), "минус ноль рублей 50 копеек."},
      {"-0.004", With([](MoneyOptions& o) { o.negative = ngMinus; }), "Ноль рублей 00 копеек."},
      {"5", With([](MoneyOptions& o) { o.format = mfContract, o.period = true; }), "5 (пять) рублей 00 копеек."},
      {"-1234.56", With([](MoneyOptions& o) { o.negative = ngMinus, o.format = mfContract; }),
       "Минус 1\u00A0234 (одна тысяча двести тридцать четыре) рубля 56 копеек"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf8(TRurWord::Money2Word(std::string_view(c.amount), wpI, c.options)), c.want) << c.amount;
}

// A negative amount under the default options raises EInvalidOp, whereas units that can't form an
// amount raise EConvertError; callers can tell the two apart.
TEST(Money2Word, RefusesNegativeAmountsAndUnitsThatDoNotMakeOneAmount) {
  EXPECT_THROW(TRurWord::Money2Word("-0.01", wpI), platform::EInvalidOp);
  EXPECT_THROW(TRurWord::Money2Word(0, -1, wpI), platform::EInvalidOp);
  // Negative amounts are allowed here so that the rows below fail because of their units and not
  // because of the sign.
  const MoneyOptions minus = With([](MoneyOptions& o) { o.negative = ngMinus; });
  EXPECT_EQ(Utf8(TRurWord::Money2Word(-2, -2, wpI, minus)), "Минус два рубля 02 копейки.");
  struct Bad {
    int64_t units, minor;
    const char* message;
  };
  // The two parts must share a sign, with zero going with either, and the minor part must stay
  // below 100 in magnitude. INT64_MIN is refused because its magnitude doesn't fit an int64_t.
  const Bad bad[] = {
      {1, -1, "'1' and '-1' are not one amount: whole and minor units take one sign"},
      {-1, 1, "'-1' and '1' are not one amount: whole and minor units take one sign"},
      {0, 100, "'100' minor units are out of range for RUB: they stay below 100"},
      {0, -100, "'-100' minor units are out of range for RUB: they stay below 100"},
      {INT64_MIN, 0, "'-9223372036854775808' is out of range"},
  };
  for (const auto& b : bad) {
    try {
      TRurWord::Money2Word(b.units, b.minor, wpI, minus);
      ADD_FAILURE() << b.message;
    } catch (const platform::EConvertError& e) {
      EXPECT_EQ(e.Message(), b.message);
    }
  }
  // Yen leave no room for minor units, so even 1 is out of range.
  MoneyOptions yen = minus;
  yen.currency = crJPY;
  EXPECT_THROW(TRurWord::Money2Word(5, 1, wpI, yen), platform::EConvertError);
  const std::string largest = Utf8(TRurWord::Money2Word(INT64_MAX, 99, wpI, minus));
  EXPECT_TRUE(largest.starts_with("Девять квинтиллионов ") && largest.ends_with(" восемьсот семь рублей 99 копеек."))
      << largest;
  MoneyOptions unknown;
  unknown.currency = static_cast<enumCurrency>(200);
  EXPECT_THROW(TRurWord::Money2Word("1", wpI, unknown), platform::EConvertError);
}

// Both roundings are written out by hand, so the sweep doesn't take its expected numbers from the
// library: 1001.99 is 1001 and 99 with two minor digits but 1002 with none.
struct SweepAmount {
  const char* text;
  uint64_t units, minor;  // rounded to two minor digits
  uint64_t wholeUnits;    // rounded to none
};

constexpr SweepAmount kSweep[] = {
    {"0", 0, 0, 0},
    {"0.01", 0, 1, 0},
    {"1", 1, 0, 1},
    {"1.01", 1, 1, 1},
    {"2.02", 2, 2, 2},
    {"5.05", 5, 5, 5},
    {"21.21", 21, 21, 21},
    {"1000", 1000, 0, 1000},
    {"1001.99", 1001, 99, 1002},
    {"2000000", 2000000, 0, 2000000},
};

// Works on the library's own bytes without Utf8. It accepts any form the noun may take in this
// case, whatever the number; the caller adds stricter checks where the number fixes a single form.
bool IsFormOf(const TNoun& unit, enumPad pad, const std::string& noun) {
  return noun == unit.singular[pad] || noun == unit.plural[pad] || noun == unit.Few() || noun == unit.CountPlural();
}

// Every currency, format, case and option of the minor units: the words and digits read
// back to the amount, the nouns are forms of the currency's units in the case, the form
// after a last 1 is the singular and the form after zero or whole thousands the genitive
// plural.
TEST(Money2Word, EveryCurrencyFormatAndCaseWritesTheAmountWithItsUnits) {
  for (const enumCurrency currency : Currencies()) {
    // The units through the public lookups, as a caller of the library finds them.
    const CurrencyFacts& facts = CurrencyOf(currency);
    // minor is null for a currency whose minorUnit is empty. It is dereferenced only where minor
    // units are shown, which hasMinor rules out for such a currency.
    const struct {
      CurrencyFacts facts;
      const TNoun* whole;
      const TNoun* minor;
    } units{facts, FindNoun(facts.unit), facts.minorUnit.empty() ? nullptr : FindNoun(facts.minorUnit)};
    // ASSERT ends the test here, since the loops below dereference this pointer.
    ASSERT_NE(units.whole, nullptr) << facts.code;
    const bool hasMinor = units.facts.minorDigits > 0;
    for (const enumMoneyFormat format : {mfAccounting, mfWords, mfContract}) {
      for (int p = 0; p < kCaseCount; ++p) {
        const auto pad = static_cast<enumPad>(p);
        for (const bool zeroMinor : {true, false}) {
          for (const auto& a : kSweep) {
            MoneyOptions options;
            options.currency = currency;
            options.format = format;
            options.zeroMinor = zeroMinor;
            const std::string text = TRurWord::Money2Word(std::string_view(a.text), pad, options);
            const std::string where = std::string(units.facts.code) + " " + a.text + " " + std::to_string(p) + " " +
                                      std::to_string(format) + ": " + Utf8(text);
            const auto read = read_back::ReadMoney(text);
            ASSERT_TRUE(read.has_value()) << where;
            const read_back::MoneyParts& parts = *read;
            EXPECT_EQ(parts.contract, format == mfContract) << where;
            // Without minor digits the amount is rounded to whole units, so the other expected
            // column applies.
            const uint64_t whole = hasMinor ? a.units : a.wholeUnits;
            EXPECT_EQ(parts.units, whole) << where;
            EXPECT_TRUE(IsFormOf(*units.whole, pad, parts.unitNoun)) << where;
            // 1, 21 and 1001 take the singular; the second condition leaves out numbers ending in
            // 11, which don't.
            if (whole % 10 == 1 && whole % 100 != 11) {
              EXPECT_EQ(parts.unitNoun, units.whole->singular[pad]) << where;
            }
            // Zero passes this condition too, so it is checked together with 1000 and 2000000.
            if (whole % 1000 == 0) {
              EXPECT_EQ(parts.unitNoun, units.whole->CountPlural()) << where;
            }
            const bool minorShown = hasMinor && (a.minor != 0 || zeroMinor);
            EXPECT_EQ(parts.minor.has_value(), minorShown) << where;
            // With no minor part written there is no noun or number to compare, so the remaining
            // checks would read an empty optional.
            if (!minorShown) continue;
            EXPECT_EQ(parts.minor, a.minor) << where;
            EXPECT_EQ(parts.minorInDigits, format != mfWords) << where;
            EXPECT_TRUE(IsFormOf(*units.minor, pad, parts.minorNoun)) << where;
            // Minor units stay below 100, so 11 is the only exception to a last 1.
            if (a.minor % 10 == 1 && a.minor != 11) {
              EXPECT_EQ(parts.minorNoun, units.minor->singular[pad]) << where;
            }
            if (a.minor == 0) {
              EXPECT_EQ(parts.minorNoun, units.minor->CountPlural()) << where;
            }
          }
        }
      }
    }
  }
}

// Every amount below 10^16 with two or three decimals is held by an 80-bit or wider long
// double closely enough that its shortest text is the decimal text itself; by a double, every
// amount of 15 digits.
constexpr uint64_t kHeldExactly = LDBL_MANT_DIG >= 64 ? 10000000000000000ULL : 1000000000000ULL;

// The same decimal text goes in twice, once directly and once through strtold, and must give equal
// amounts and equal wording. The fixed seed makes a failing row come up again on the next run.
TEST(Money2Word, TheTextAndTheLongDoublePathsAgreeOnRandomAmounts) {
  std::mt19937_64 random(20261221);
  for (int i = 0; i < 20000; ++i) {
    // % binds tighter than >>, so the number is first cut below the limit and then shifted by 0 to
    // 53 bits. This spreads the sizes evenly from units to the limit; without the shift nearly all
    // amounts would be close to the full length.
    const uint64_t whole = random() % kHeldExactly >> (random() % 54);
    // Odd rows have a third decimal, which brings in amounts such as x.xx5 that lie right on the
    // rounding boundary.
    const bool three = i % 2 == 1;
    const unsigned decimals = static_cast<unsigned>(random() % (three ? 1000 : 100));
    char text[48];
    // One row in five is negative. The periods 5, 2 and 3 of sign, decimals and format share no
    // factor, so all combinations occur within 30 rows. The longest text takes 22 bytes with its
    // terminator, well within the buffer.
    std::snprintf(text, sizeof text, three ? "%s%llu.%03u" : "%s%llu.%02u", i % 5 == 0 ? "-" : "",
                  static_cast<unsigned long long>(whole), decimals);
    const long double value = std::strtold(text, nullptr);
    MoneyOptions options;
    // Without this the negative rows would throw instead of producing text to compare.
    options.negative = ngMinus;
    options.format = static_cast<enumMoneyFormat>(i % 3);
    EXPECT_EQ(TRurWord::ReadAmount(text, crRUB), TRurWord::RoundAmount(value, crRUB)) << text;
    EXPECT_EQ(TRurWord::Money2Word(std::string_view(text), wpR, options), TRurWord::Money2Word(value, wpR, options))
        << text;
  }
}

}  // namespace
