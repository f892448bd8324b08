/*
 * Checks number parsing and printing, trimming and letter case on the byte strings of the platform
 * layer. Source literals are UTF-8, so Cyrillic arguments go through Ansi before the call and
 * results come back through Utf8, which keeps failure messages readable. The number tests pass
 * their text unconverted, since ASCII digits and signs are the same bytes in both encodings.
 */
#include "platform/sysutils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/errors.h"
#include "test_text.h"

namespace {

using namespace platform;
using testing_text::Ansi;
using testing_text::Utf8;

TEST(StrToInt64, ReadsSignedDecimal) {
  EXPECT_EQ(StrToInt64("0"), 0);
  EXPECT_EQ(StrToInt64("+17"), 17);
  EXPECT_EQ(StrToInt64("-0042"), -42);
  EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
  // The minimum has no positive counterpart in int64_t, so reading the digits first and negating
  // afterwards would overflow here.
  EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(StrToInt("-2147483648"), std::numeric_limits<int>::min());
}

TEST(StrToInt64, RejectsAnythingElseQuotingTheInput) {
  // The two long numbers are one past each end of int64_t. The last entry is a full-width digit
  // one: three UTF-8 bytes, none of them an ASCII digit.
  const char* bad[] = {"",
                       " 1",
                       "1 ",
                       "+",
                       "-",
                       "+-1",
                       "--1",
                       "++1",
                       "1e3",
                       "0x10",
                       "1.0",
                       "9223372036854775808",
                       "-9223372036854775809",
                       "１"};
  for (const char* s : bad) {
    try {
      StrToInt64(s);
      ADD_FAILURE() << "accepted '" << s << "'";
    } catch (const EConvertError& e) {
      // The std::string on the right makes this compare characters, not pointers.
      EXPECT_EQ(e.what(), "'" + std::string(s) + "' is not a valid integer value");
    }
  }
  // 2147483648 fits int64_t but is one above the largest int, so the narrower range needs its own
  // check.
  EXPECT_THROW(StrToInt("2147483648"), EConvertError);
}

TEST(IntToStr, WritesTheExtremes) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-7), "-7");
  EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

TEST(Trim, DropsControlCharactersAndSpacesAtBothEnds) {
  EXPECT_EQ(Trim("\t\r\n a b \x01"), "a b");
  EXPECT_EQ(Trim("   "), "");
  // As a signed char 0xA0 is negative, so a signed comparison with the space would trim it.
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");  // a no-break space is above the space
}

TEST(AnsiUpperCase, CoversEveryLetterOfTheCodePage) {
  EXPECT_EQ(Utf8(AnsiUpperCase(Ansi("abz абвгдеёжзийклмнопрстуфхцчшщъыьэюя"))),
            "ABZ АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
  EXPECT_EQ(Utf8(AnsiUpperCase(Ansi("ђѓљњќћџўјґєіїѕ"))), "ЂЃЉЊЌЋЏЎЈҐЄІЇЅ");
  EXPECT_EQ(Utf8(AnsiUpperCase(Ansi("Ы1№µ"))), "Ы1№µ");
}

TEST(AnsiLowerChar, UndoesUpperCaseAndLeavesEverythingElse) {
  const std::string lower = Ansi("abz абвгдеёжзийклмнопрстуфхцчшщъыьэюя ђѓљњќћџўјґєіїѕ ы1№µ");
  const std::string upper = Ansi("ABZ АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ ЂЃЉЊЌЋЏЎЈҐЄІЇЅ Ы1№µ");
  std::string got;
  for (const char c : upper) got += AnsiLowerChar(c);
  EXPECT_EQ(Utf8(got), Utf8(lower));
  // The counter is an int because a char could not reach 256. A byte that changes in one direction
  // must be restored by the other, so no two letters may share a counterpart.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    if (AnsiUpperChar(c) != c) {
      EXPECT_EQ(AnsiLowerChar(AnsiUpperChar(c)), c) << b;
    }
    if (AnsiLowerChar(c) != c) {
      EXPECT_EQ(AnsiUpperChar(AnsiLowerChar(c)), c) << b;
    }
  }
}

}  // namespace
