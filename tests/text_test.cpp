/*
 * Checks conversion between UTF-8 and Windows-1251 in both directions, for literals at compile
 * time and for strings at run time. Expected Windows-1251 bytes are written as hex escapes, so a
 * mistake in the converter cannot hide in the expectation.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace {

using platform::AnsiToUtf8;
using platform::Utf8ToAnsi;

TEST(Literal, BecomesWindows1251AtCompileTime) {
  // Nine UTF-8 bytes become five, one per character: № alone shrinks from three bytes to one.
  constexpr platform::Word kWord("Ёж №1");
  static_assert(kWord.size() == 5);
  // The digit 1 is written \x31 because a plain 1 after \xB9 would be read as part of that escape.
  EXPECT_EQ(kWord.view(), "\xA8\xE6 \xB9\x31");
  constexpr platform::FixedText kLong("тысяча");
  static_assert(kLong.view() == "\xF2\xFB\xF1\xFF\xF7\xE0");
}

TEST(Utf8ToAnsi, EveryByteRoundTrips) {
  std::string all;
  // The range includes the zero byte and 0x98, which Windows-1251 leaves unassigned; both must
  // survive the round trip.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}

TEST(Utf8ToAnsi, MapsTheTypographicCharacters) {
  struct Case {
    const char* utf8;
    const char* ansi;
  };
  const Case cases[] = {
      {"€", "\x88"}, {"№", "\xB9"}, {"—", "\x97"},        {"«»", "\xAB\xBB"}, {"ё", "\xB8"},
      {"Ё", "\xA8"}, {"ї", "\xBF"}, {"\xC2\xA0", "\xA0"}, {"™", "\x99"},      {"Я", "\xDF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
    EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8) << c.utf8;
  }
}

TEST(Utf8ToAnsi, RejectsBadInputNamingThePosition) {
  struct Case {
    std::string input;
    const char* message;
  };
  // Positions count bytes from one and point at the start of the bad sequence: "a\xD0" reports
  // byte 2, where the lead byte stands, and "xy中" reports byte 3.
  const Case cases[] = {
      {"ab\xFF", "Invalid UTF-8 sequence at byte 3"},
      {"a\xD0", "Invalid UTF-8 sequence at byte 2"},             // truncated
      {"\xC0\xAF", "Invalid UTF-8 sequence at byte 1"},          // overlong
      {"\xED\xA0\x80", "Invalid UTF-8 sequence at byte 1"},      // surrogate
      {"\xF4\x90\x80\x80", "Invalid UTF-8 sequence at byte 1"},  // beyond U+10FFFF
      {"xy中", "Character U+4E2D at byte 3 has no Windows-1251 code"},
      {"😀", "Character U+1F600 at byte 1 has no Windows-1251 code"},
  };
  for (const auto& c : cases) {
    try {
      Utf8ToAnsi(c.input);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const platform::EConvertError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
