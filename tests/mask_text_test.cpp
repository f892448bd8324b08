#include "platform/mask_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>

#include "test_text.h"

namespace {

using platform::FormatMaskText;
using testing_text::Ansi;
using testing_text::Utf8;

// Masks, values and results in UTF-8; the test passes the first two as Windows-1251.
struct Case {
  const char* mask;
  const char* value;
  const char* want;
};

void ExpectCases(std::span<const Case> cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(FormatMaskText(Ansi(c.mask), Ansi(c.value))), c.want) << c.mask << " <- " << c.value;
  }
}

constexpr Case kFillCases[] = {
    {"000 000;0;_", "123456", "123 456"},
    {"000-000;0;_", "12", "12_-___"},  // a short value leaves blanks
    {"000-000;0;_", "", "___-___"},
    {"000-000;0;_", "1234567", "123-456"},  // characters left over are dropped
    {"(999) 000-00-00;0; ", "4951234567", "(495) 123-45-67"},
    {"000 руб.;0;_", "12", "12_ руб."},
    {"xyz;0;_", "12", "xyz"},  // no input position at all
};

constexpr Case kLiteralModeCases[] = {
    {"000-000;1;_", "123-456", "123-456"},  // the value's '-' is taken by the literal
    {"000-000;1;_", "123456", "123-456"},   // a literal the value lacks takes nothing
    {"000-000;1;_", "12-3", "12_-3__"},     // '-' at a digit position shows the blank
    {"000-000", "123-4", "123-4__"},        // literals in the value by default
    {"000-000;0;_", "123-456", "123-_45"},  // without literals the '-' meets a digit position
    {"000-000;;_", "123-456", "123-456"},   // an empty field keeps the default
};

constexpr Case kBlankCases[] = {
    {"000;0;*", "1", "1**"}, {"000;0; ", "1", "1  "}, {"000;0;", "1", "1__"},  // no blank given: '_'
    {"000;0", "1", "1__"},   {"000;1;0", "1", "100"},
};

// Each input position takes what fits it and shows the blank for anything else.
constexpr Case kPositionCases[] = {
    {"0000;0;_", "1a-.", "1___"}, {"9999;0;_", "1a 2", "1__2"}, {"####;0;_", "+-1a", "+-1_"},
    {"LLLL;0;_", "aЖ1-", "aЖ__"}, {"llll;0;_", "Ёё?z", "Ёё_z"}, {"AAAA;0;_", "z9Щ.", "z9Щ_"},
    {"aaaa;0;_", "!?Ъ0", "__Ъ0"}, {"CCCC;0;_", "a ?№", "a ?№"}, {"cccc;0;_", "_1;", "_1;_"},
};

constexpr Case kRightFillCases[] = {
    {"!000;0;_", "12", "_12"},
    {"!000-000;0;_", "12", "___-_12"},
    {"000!-000;0;_", "12", "___-_12"},  // '!' anywhere in the body
    {"!000;0;_", "12345", "345"},       // a long value keeps its end
    {"!000-000;1;_", "12-34", "_12-_34"},
    {"!>LL0;0;_", "x1", "_X1"},
};

constexpr Case kCaseCases[] = {
    {">LLL;0;_", "abc", "ABC"},        {">LLL;0;_", "жёл", "ЖЁЛ"},
    {"<LLL;0;_", "ЖЁЛ", "жёл"},        {"<LLL;0;_", "ЇІЎ", "їіў"},
    {">L<LLLL;0;_", "иВАНы", "Иваны"}, {">L<>LL;0;_", "aBc", "ABc"},  // "<>" keeps the value's case again
    {">CxC;0;_", "ab", "AxB"},                                        // literals keep their own case
    {">AAA;0;_", "ъ1z", "Ъ1Z"},
};

constexpr Case kEscapeCases[] = {
    {"\\0\\9 00;0;_", "12", "09 12"},
    {"\\;00;0;_", "12", ";12"},
    {"\\\\00;0;_", "12", "\\12"},
    {"\\!\\>00;0;_", "12", "!>12"},
    {"\\A00;1;_", "A12", "A12"},  // an escaped letter is a literal the value may carry
    {"00\\", "12", "12"},         // a trailing escape escapes nothing
};

constexpr Case kEmptyCases[] = {
    {"", "123", "123"},  // no mask: the value as it is
    {";0;_", "123", "123"},
    {"><", "abc", "abc"},
    {"", "", ""},
};

TEST(FormatMaskText, FillsPositionsInOrder) { ExpectCases(kFillCases); }
TEST(FormatMaskText, ValueWithOrWithoutLiterals) { ExpectCases(kLiteralModeCases); }
TEST(FormatMaskText, BlankCharacter) { ExpectCases(kBlankCases); }
TEST(FormatMaskText, EachPositionAcceptsItsKind) { ExpectCases(kPositionCases); }
TEST(FormatMaskText, ExclamationFillsFromTheRight) { ExpectCases(kRightFillCases); }
TEST(FormatMaskText, CaseSwitchesApplyToInput) { ExpectCases(kCaseCases); }
TEST(FormatMaskText, BackslashMakesALiteral) { ExpectCases(kEscapeCases); }
TEST(FormatMaskText, MaskWithoutPositionsKeepsTheValue) { ExpectCases(kEmptyCases); }

// Any bytes as mask and value give some text, one character per position of the mask.
TEST(FormatMaskText, AnyMaskGivesText) {
  constexpr std::string_view kSpecial = "09#LlAaCc<>!\\;_ -";
  std::mt19937 random(11);
  const auto pick = [&](bool special) {
    return special ? kSpecial[random() % kSpecial.size()] : static_cast<char>(random() % 256);
  };
  for (int i = 0; i < 20000; ++i) {
    std::string mask(random() % 16, ' ');
    std::string value(random() % 16, ' ');
    for (char& c : mask) c = pick(random() % 4 != 0);
    for (char& c : value) c = pick(random() % 2 != 0);
    const std::string out = FormatMaskText(mask, value);
    ASSERT_LE(out.size(), std::max(mask.size(), value.size())) << mask << " <- " << value;
  }
}

}  // namespace
