// numerals/detail.h — the word tables and writers that the cardinal, ordinal and money
// conversions share. Not part of the public interface.
//
// Everything here appends to one caller-owned buffer and looks words up by number, so a
// conversion builds its text without temporaries.
#pragma once

#include <cstdint>
#include <string_view>

#include "numerals/enums.h"
#include "platform/text.h"

namespace svNumerals::detail {

using platform::AnsiString;

// The word of a unit 0..9, a number 10..19 or a ten 20..90, a hundred 100..900; empty when
// the tables have none for the number, case and gender.
std::string_view DigitWord(unsigned value, enumPad pad, enumSex sex) noexcept;
std::string_view TensWord(unsigned value, enumPad pad, enumSex sex) noexcept;
std::string_view HundredWord(unsigned value, enumPad pad, enumSex sex) noexcept;

// Appends a group 0..999 in words to out, as Triad2Word joins it to its prefix, the prefix
// being out from position prefixStart on: when the prefix is not empty one space comes
// first, then the group's words separated by single spaces.
void AppendTriad(AnsiString& out, std::size_t prefixStart, unsigned group, enumPad pad, enumSex sex);

// Removes blanks (bytes up to the space) from both ends of out[from..].
void TrimFrom(AnsiString& out, std::size_t from);

// Which of the three noun forms agrees with a number ending in lastTwo (0..99):
// 0 the form after 1, 1 the form after 2-4, 2 the plural form.
int NounIndex(unsigned lastTwo) noexcept;

// The plural form: the form after 0 and 5-9, or the form after 2-4 when that is empty.
inline std::string_view PluralForm(std::string_view wordFor234, std::string_view wordFor05_9) noexcept {
  return wordFor05_9.empty() ? wordFor234 : wordFor05_9;
}

// The noun form that agrees with a number ending in lastTwo.
std::string_view AgreeingForm(unsigned lastTwo, std::string_view wordFor1, std::string_view wordFor234,
                              std::string_view wordFor05_9) noexcept;

// The scale word of group 2..7 (thousand..quintillion) that agrees with the group's value,
// and the gender in which that group's digits are written.
std::string_view ScaleWord(int group, unsigned groupValue, enumPad pad) noexcept;
enumSex ScaleGender(int group) noexcept;

// The arguments of Num2Word, so the writers can pass them along as one.
struct NumberRequest {
  int64_t value;
  enumPad pad;
  enumSex sex;
  std::string_view wordFor1;
  std::string_view wordFor234;
  std::string_view wordFor05_9;
  std::string_view mask;
};

// Appends the text of Num2Word to out; the part appended is exactly what Num2Word returns.
void AppendNumber(AnsiString& out, const NumberRequest& request);

// An upper bound of the bytes one group and its scale word take in words.
inline constexpr std::size_t kMaxGroupBytes = 64;

// How much to reserve for the text of a request, so one allocation holds the result.
std::size_t ReserveFor(const NumberRequest& request) noexcept;

}  // namespace svNumerals::detail
