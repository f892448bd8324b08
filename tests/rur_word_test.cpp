/*
 * Exercises TRurWord, a component that holds a rouble amount and turns it into Russian words,
 * first by direct calls and then through the platform's text form. SetNum stores the amount,
 * splits it into Trunc and Frac and fires OnChange, while Text works from the stored amount and
 * the settings. Trunc and Frac can also be written directly, so they may disagree with the amount,
 * and several tests pin down which of the two wins. The form tests write a component as text, read
 * it back and compare; there the order of the property lines matters, because reading Value splits
 * the amount again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "money/money.h"
#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/properties.h"
#include "test_text.h"

namespace {

using namespace svNumerals;
using platform::TComponent;
using testing_text::Utf8;

struct RurFixture : ::testing::Test {
  TRurWord sum{nullptr};
  int changes = 0;
  void SetUp() override {
    sum.SetOnChange(platform::TNotifyEvent([this](TComponent*) { ++changes; }));
  }
};

TEST_F(RurFixture, StartsAtZeroWithKopecksAsDigits) {
  TRurWord fresh(nullptr);
  EXPECT_EQ(fresh.Value(), 0.0L);
  EXPECT_EQ(fresh.Trunc(), 0);
  EXPECT_EQ(fresh.Frac(), 0);
  EXPECT_TRUE(fresh.NumDecimal());
  EXPECT_EQ(fresh.Padeg(), wpI);
  EXPECT_EQ(Utf8(fresh.Text()), "Ноль рублей 00 копеек.");
}

// SetPadeg and SetNumDecimal alter the text but leave the count at 1, so OnChange reports a new
// amount and not a new setting.
TEST_F(RurFixture, SettingAnAmountSplitsItAndFiresOnce) {
  sum.SetNum(12.05L);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(sum.Trunc(), 12);
  EXPECT_EQ(sum.Frac(), 5);
  EXPECT_EQ(Utf8(sum.Text()), "Двенадцать рублей 05 копеек.");
  sum.SetNumDecimal(false);
  sum.SetPadeg(wpD);
  EXPECT_EQ(Utf8(sum.Text()), "Двенадцати рублям пяти копейкам.");
  EXPECT_EQ(changes, 1);
}

TEST_F(RurFixture, TheSameAmountChangesNothingEvenAfterDirectWrites) {
  sum.SetNum(3.5L);
  sum.SetTrunc(77);
  sum.SetFrac(9);
  EXPECT_EQ(Utf8(sum.Text()), "Три рубля 50 копеек.");  // Trunc and Frac do not make the text
  // An amount equal to the stored one must return before the split: splitting again would put 3
  // and 50 over the 77 and 9 written by hand, and would raise the count to 2.
  sum.SetNum(3.5L);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(sum.Trunc(), 77);
  EXPECT_EQ(sum.Frac(), 9);
}

TEST_F(RurFixture, ARejectedAmountStoresNothingAndFiresNothing) {
  sum.SetNum(1.25L);
  // NaN, infinity and 1e20 (above the int64_t limit of about 9.22e18) have no whole part that
  // Trunc could hold. The check has to come before anything is stored, as each pass expects 1.25
  // and its split 1 and 25 to be intact.
  for (long double bad :
       {std::numeric_limits<long double>::quiet_NaN(), std::numeric_limits<long double>::infinity(), 1e20L}) {
    EXPECT_THROW(sum.SetNum(bad), platform::EConvertError);
    EXPECT_EQ(sum.Value(), 1.25L);
    EXPECT_EQ(sum.Trunc(), 1);
    EXPECT_EQ(sum.Frac(), 25);
  }
  EXPECT_EQ(changes, 1);
  sum.SetNum(-2);  // stored; only the text has no words for it
  EXPECT_THROW(sum.Text(), platform::EInvalidOp);
}

// The base keeps a whole number of its own beside the amount: 42 is read back through the base
// while the amount stays 0. Both share OnChange, and Text called through the base still gives the
// money text of the amount.
TEST_F(RurFixture, TheInheritedWholeNumberStillWorksThroughTheBase) {
  TCustomWord& base = sum;
  base.SetNum(42);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(base.Value(), 42);
  EXPECT_EQ(sum.Value(), 0.0L);
  EXPECT_EQ(Utf8(base.Text()), "Ноль рублей 00 копеек.");
}

// The bits of the value: the x87 type's 80, without the padding; the whole of any other (a
// double on 32-bit ARM, whose 8 bytes a 10-byte compare would overrun).
bool SameBits(long double a, long double b) {
  constexpr std::size_t kBytes = std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
  // Bytes are compared because == would call 0.0 and -0.0 equal.
  return std::memcmp(&a, &b, kBytes) == 0;
}

TEST(TRurWordForm, PublishesInOrderAndRoundTripsAmountsBitForBit) {
  std::vector<std::string> names;
  for (const auto* prop : TRurWord::ClassInfo().Properties()) names.push_back(prop->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "Value", "OnChange", "Text", "Trunc", "Frac", "Padeg",
                                             "NumDecimal", "Currency", "Format", "Separator", "Capital", "Period",
                                             "ZeroMinor", "Negative"}));
  // The amounts are hard for a decimal text to carry: 0.1 has no exact binary form, denorm_min is
  // the smallest positive value, and 9.2e18 lies just under the int64_t limit. Written with too
  // few digits, they would come back with other bits.
  for (long double amount :
       {0.1L, 1e15L + 0.01L, std::numeric_limits<long double>::denorm_min(), 1234.56L, -0.75L, 9.2e18L}) {
    TRurWord sum(nullptr);
    sum.SetName("Sum1");
    sum.SetNum(amount);
    sum.SetPadeg(wpP);
    sum.SetNumDecimal(false);
    const platform::AnsiString text = platform::WriteComponentText(sum);
    std::unique_ptr<TComponent> copy(platform::ReadComponentText(text, nullptr));
    // The cast to a reference throws std::bad_cast when the reader made another class, so the test
    // fails there instead of going on with a null pointer.
    auto& read = dynamic_cast<TRurWord&>(*copy);
    EXPECT_TRUE(SameBits(read.Value(), amount)) << text;
    EXPECT_EQ(read.Trunc(), sum.Trunc());
    EXPECT_EQ(read.Frac(), sum.Frac());
    EXPECT_EQ(read.Padeg(), wpP);
    EXPECT_FALSE(read.NumDecimal());
    EXPECT_EQ(platform::WriteComponentText(read), text);
  }
}

}  // namespace

namespace {

// Trunc and Frac are assigned in file order like every property: after Value they stay as
// written, before it Value sets them again.
TEST(TRurWordForm, TruncAndFracReadAsWrittenInFileOrder) {
  struct Case {
    const char* body;
    int64_t trunc;
    int frac;
  };
  // Value = 12.05 splits into 12 and 5. In the first row the later lines replace these with 99 and
  // 77; in the second Value comes last and puts 12 and 5 back. 255 and the lowest int64_t are the
  // ends of what Frac and Trunc take.
  const Case kCases[] = {
      {"  Value = 12.05\n  Trunc = 99\n  Frac = 77\n", 99, 77},
      {"  Trunc = 99\n  Frac = 77\n  Value = 12.05\n", 12, 5},
      {"  Value = 12.05\n", 12, 5},
      {"  Value = 12.05\n  Frac = 255\n", 12, 255},
      {"  Value = 12.05\n  Trunc = -9223372036854775808\n", std::numeric_limits<int64_t>::min(), 5},
  };
  for (const Case& c : kCases) {
    std::unique_ptr<TComponent> copy(
        platform::ReadComponentText(std::string("object Sum1: TRurWord\n") + c.body + "end\n", nullptr));
    auto& read = dynamic_cast<TRurWord&>(*copy);
    EXPECT_EQ(read.Trunc(), c.trunc) << c.body;
    EXPECT_EQ(read.Frac(), c.frac) << c.body;
    EXPECT_EQ(Utf8(read.Text()), "Двенадцать рублей 05 копеек.") << c.body;
  }
}

TEST(TRurWordForm, TruncAndFracSetByCodeAreSavedAndReadBack) {
  TRurWord sum(nullptr);
  sum.SetName("Sum1");
  sum.SetNum(12.05L);
  sum.SetTrunc(99);
  sum.SetFrac(7);
  const platform::AnsiString text = platform::WriteComponentText(sum);
  // Reading back 99 and 7 depends on these lines standing after Value; read before it, they would
  // be replaced by 12 and 5.
  EXPECT_NE(text.find("  Trunc = 99\n  Frac = 7\n"), std::string::npos) << text;
  std::unique_ptr<TComponent> copy(platform::ReadComponentText(text, nullptr));
  auto& read = dynamic_cast<TRurWord&>(*copy);
  EXPECT_EQ(read.Value(), sum.Value());
  EXPECT_EQ(read.Trunc(), 99);
  EXPECT_EQ(read.Frac(), 7);
  EXPECT_EQ(platform::WriteComponentText(read), text);
}

// The property writers do what SetTrunc and SetFrac do, and a value outside the type is
// refused without a change.
TEST(TRurWordProperties, WritingTruncAndFracByNameSetsThem) {
  TRurWord sum(nullptr);
  sum.SetNum(3.5L);
  platform::SetPropText(sum, "Trunc", "99");
  // The lower-case "frac" shows that property names are matched without regard to case.
  platform::SetPropText(sum, "frac", "42");
  EXPECT_EQ(sum.Trunc(), 99);
  EXPECT_EQ(sum.Frac(), 42);
  EXPECT_EQ(platform::GetPropText(sum, "Trunc"), "99");
  for (const char* bad : {"256", "-1", "x"}) {
    EXPECT_THROW(platform::SetPropText(sum, "Frac", bad), platform::EConvertError) << bad;
    EXPECT_EQ(sum.Frac(), 42) << bad;
  }
  // This is one more than the largest int64_t, so a parser that wrapped around would store the
  // lowest one instead of refusing.
  EXPECT_THROW(platform::SetPropText(sum, "Trunc", "9223372036854775808"), platform::EConvertError);
  EXPECT_EQ(sum.Trunc(), 99);
  EXPECT_EQ(sum.Value(), 3.5L);
}

// An amount too large for the roubles is refused quoting the value as written, cut short.
TEST(TRurWordForm, AHugeValueIsQuotedCutShort) {
  // The value has 301 characters, of which the message repeats the first 64, a 1 and 63 zeros, and
  // then gives the whole number in short form as 1e+300.
  const std::string digits = "1" + std::string(300, '0');
  try {
    std::unique_ptr<TComponent> copy(
        platform::ReadComponentText("object Sum1: TRurWord\n  Value = " + digits + "\nend\n", nullptr));
    // Without this line a read that accepted the value would let the test pass.
    ADD_FAILURE() << "no error";
  } catch (const platform::EReadError& e) {
    EXPECT_EQ(e.Message(), "Error reading Sum1.Value at line 2: the value " + digits.substr(0, 64) +
                               "... is refused: '1e+300' is out of range");
  }
}

TEST(TRurWordForm, TheDefaultsWriteNothingNewAndTheSettingsRoundTrip) {
  TRurWord plain(nullptr);
  plain.SetName("Sum1");
  plain.SetNum(1.5L);
  const std::string before = platform::WriteComponentText(plain);
  // A setting at its default is left out of the text, so a form that uses none of these settings
  // has no line for them.
  for (const char* name : {"Currency", "Format", "Separator", "Capital", "Period", "ZeroMinor", "Negative"}) {
    EXPECT_EQ(before.find(name), std::string::npos) << name;
  }
  TRurWord sum(nullptr);
  sum.SetName("Sum1");
  sum.SetNum(-1234.5L);
  sum.SetFormat(mfContract);
  sum.SetSeparator(" ");
  sum.SetCapital(false);
  sum.SetPeriod(false);
  sum.SetZeroMinor(false);
  sum.SetNegative(ngMinus);
  EXPECT_EQ(Utf8(sum.Text()), "минус 1 234 (одна тысяча двести тридцать четыре) рубля 50 копеек");
  sum.SetCurrency(crUSD);
  EXPECT_EQ(Utf8(sum.Text()), "минус 1 234 (одна тысяча двести тридцать четыре) доллара США 50 центов");
  const platform::AnsiString text = platform::WriteComponentText(sum);
  std::unique_ptr<TComponent> copy(platform::ReadComponentText(text, nullptr));
  EXPECT_EQ(platform::WriteComponentText(*copy), text);
  EXPECT_EQ(dynamic_cast<TRurWord&>(*copy).Text(), sum.Text());
}

// NumDecimal governs the accounting format alone: with it false, mfContract still writes 50 as
// digits. ZeroMinor false drops the minor units of 3 altogether.
TEST(TRurWordOptions, NumDecimalFalseWritesTheAccountingFormatInWords) {
  TRurWord sum(nullptr);
  sum.SetNum(2.5L);
  sum.SetNumDecimal(false);
  EXPECT_EQ(Utf8(sum.Text()), "Два рубля пятьдесят копеек.");
  sum.SetFormat(mfContract);
  EXPECT_EQ(Utf8(sum.Text()), "2 (два) рубля 50 копеек");
  sum.SetZeroMinor(false);
  sum.SetNum(3);
  EXPECT_EQ(Utf8(sum.Text()), "3 (три) рубля");
}

}  // namespace
