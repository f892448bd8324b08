// numerals/internal/word_tables.h — the core's word of every unit, teen, ten, hundred and scale
// word in Windows-1251, looked up by enumPad and enumSex, and the agreement of a noun with a
// number. Internal to the library.
//
//   detail::HundredWord(200, wpT, wsMan);    // "двумястами"
//   detail::ScaleWord(2, 21, wpV);           // "тысячу"
//   detail::AgreeingForm(12, "рубль", "рубля", "рублей");  // "рублей"
//
// Everything here is constexpr, so the faster writers can build their tables from these
// words at compile time.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "numerals/enums.h"
#include "numerals/internal/agreement.h"
#include "numerals/internal/writers.h"
#include "platform/text.h"
#include "sumtext/internal/word_tables.h"

namespace svNumerals::detail {

using platform::Word;

// Words by case: nominative, genitive, accusative, dative, instrumental, prepositional.
using CaseWords = std::array<Word, kCaseCount>;
// Words by gender: masculine, feminine, neuter.
using GenderWords = std::array<Word, kGenderCount>;

// The core's tables in Windows-1251, converted once at compile time.
inline constexpr auto kUnits = InCp1251(sumtext::detail::kUnits);
inline constexpr auto kOne = InCp1251(sumtext::detail::kOne);
inline constexpr auto kTwo = InCp1251(sumtext::detail::kTwo);
inline constexpr auto kTeens = InCp1251(sumtext::detail::kTeens);
inline constexpr auto kTens = InCp1251(sumtext::detail::kTens);
inline constexpr auto kHundreds = InCp1251(sumtext::detail::kHundreds);
inline constexpr auto kScales = InCp1251(sumtext::detail::kScales);

constexpr bool IsValid(enumPad pad, enumSex sex) noexcept { return IsValid(pad) && IsValid(sex); }

// The word of a unit 0..9, a number 10..19 or a ten 20..90, a hundred 100..900; empty when
// the tables have none for the number, case and gender.
constexpr std::string_view DigitWord(unsigned value, enumPad pad, enumSex sex) noexcept {
  if (value > 9 || !IsValid(pad, sex)) return {};
  if (value == 1) return kOne[pad][sex].view();
  if (value == 2) return kTwo[pad][sex].view();
  return kUnits[value][pad].view();
}

constexpr std::string_view TensWord(unsigned value, enumPad pad, enumSex sex) noexcept {
  if (!IsValid(pad, sex)) return {};
  if (value >= 10 && value <= 19) return kTeens[value - 10][pad].view();
  if (value >= 20 && value <= 90 && value % 10 == 0) return kTens[value / 10 - 2][pad].view();
  return {};
}

constexpr std::string_view HundredWord(unsigned value, enumPad pad, enumSex sex) noexcept {
  if (!IsValid(pad, sex) || value < 100 || value > 900 || value % 100 != 0) return {};
  return kHundreds[value / 100 - 1][pad].view();
}

// The noun form that agrees with a number ending in lastTwo (0..99), by the agreement table:
// after 1, after 2-4, or the plural form (the form after 0 and 5-9, or after 2-4 when that is empty).
constexpr std::string_view AgreeingForm(unsigned lastTwo, std::string_view wordFor1, std::string_view wordFor234,
                                        std::string_view wordFor05_9) noexcept {
  return FormFor({wordFor1, wordFor234, wordFor05_9, {}}, Agreement(lastTwo, wpI, wsMan, false).slot);
}

// The scale word of group 2..7 (thousand..quintillion) that agrees with the group's value 1..999.
constexpr std::string_view ScaleWord(int group, unsigned groupValue, enumPad pad) noexcept {
  if (group < 2 || group > 7 || !IsValid(pad)) return {};
  const auto& f = kScales[group - 2][pad];
  return FormFor({f[0].view(), f[1].view(), f[2].view(), {}}, Agreement(groupValue, pad, wsMan, false).slot);
}

// Thousands are feminine (одна тысяча), the higher scales masculine (один миллион).
constexpr enumSex ScaleGender(int group) noexcept { return group == 2 ? wsWoman : wsMan; }

// The most bytes WriteTriad writes: three words and the two spaces between them.
inline constexpr std::size_t kMaxTriadBytes = 3 * 24 + 2;

// Writes a group 0..999 in words, separated by single spaces, to out (room for
// kMaxTriadBytes) and returns the end of the words; nothing for 0. Ten to twenty are one
// word that holds the units as well.
constexpr char* WriteTriad(char* out, unsigned group, enumPad pad, enumSex sex) noexcept {
  char* const start = out;
  const auto put = [&](std::string_view word) {
    if (out != start) *out++ = ' ';
    out = std::copy(word.begin(), word.end(), out);
  };
  const unsigned hundreds = group / 100;
  const unsigned lastTwo = group % 100;
  const unsigned tens = lastTwo / 10;
  const unsigned units = lastTwo % 10;
  const bool teen = lastTwo >= 10 && lastTwo <= 20;
  if (hundreds != 0) put(HundredWord(hundreds * 100, pad, sex));
  if (tens != 0) put(TensWord(teen ? lastTwo : tens * 10, pad, sex));
  if (units != 0 && !teen) put(DigitWord(units, pad, sex));
  return out;
}

}  // namespace svNumerals::detail
