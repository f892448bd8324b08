#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "money/money.h"
#include "platform/errors.h"
#include "test_text.h"

namespace {

using namespace svNumerals;
using testing_text::Utf8;

std::string Money(long double amount, enumPad pad = wpI, bool digits = true) {
  return Utf8(TRurWord::Rur2Word(amount, pad, digits));
}

struct Split {
  long double amount;
  int64_t rur;
  int64_t kop;
};

TEST(FormatMoney, RoundsToWholeKopecksHalfAwayFromZero) {
  const Split cases[] = {
      {0.0L, 0, 0},     {2.5L, 2, 50},    {0.999L, 1, 0},   {-0.5L, 0, 50},  {-1.5L, -1, 50},
      {2.675L, 2, 68},  {0.125L, 0, 13},  {1.005L, 1, 1},   {0.004L, 0, 0},  {1234.56L, 1234, 56},
      {999999999.995L, 1000000000, 0},    {9.2e18L, 9200000000000000000, 0},
  };
  for (const auto& c : cases) {
    int64_t rur = -7, kop = -7;
    TRurWord::FormatMoney(c.amount, rur, kop);
    EXPECT_EQ(rur, c.rur) << static_cast<double>(c.amount);
    EXPECT_EQ(kop, c.kop) << static_cast<double>(c.amount);
  }
}

TEST(FormatMoney, RejectsWhatIsNotAnAmountAndLeavesTheOutputsAlone) {
  const long double bad[] = {std::numeric_limits<long double>::quiet_NaN(),
                             std::numeric_limits<long double>::infinity(),
                             -std::numeric_limits<long double>::infinity(), 1e19L, -1e19L, 1e4000L};
  for (long double amount : bad) {
    int64_t rur = 7, kop = 8;
    EXPECT_THROW(TRurWord::FormatMoney(amount, rur, kop), platform::EConvertError);
    EXPECT_EQ(rur, 7);
    EXPECT_EQ(kop, 8);
    EXPECT_THROW(TRurWord::Rur2Word(amount, wpI, true), platform::EConvertError);
  }
}

struct Case {
  long double amount;
  enumPad pad;
  bool digits;
  const char* want;
};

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

TEST(Rur2Word, AmountsBelowZeroAfterRoundingHaveNoWords) {
  EXPECT_THROW(Money(-0.5L), platform::EInvalidOp);
  EXPECT_THROW(Money(-0.005L), platform::EInvalidOp);
  EXPECT_EQ(Money(-0.004L), "Ноль рублей 00 копеек.");
  EXPECT_EQ(Money(-0.0L), "Ноль рублей 00 копеек.");
  EXPECT_THROW(Money(-1), platform::EInvalidOp);
  EXPECT_THROW(Money(-1.5L), platform::EInvalidOp);
}

}  // namespace
