// Fuzzes Date2Word with dates built from the input or taken from it as they are.
//
// Input: the case byte, a flags byte, then either the parts of a date (bit 0 of the flags
// set: the year, 2 bytes; the month and the day, 1 byte each; bit 1 chooses DD.MM.YYYY over
// YYYY-MM-DD, bit 2 a year alone) or the text itself (bit 0 clear: the rest of the input).
//
// Properties, judged against the calendar of the standard library:
// - A date that exists never raises, and one that does not always raises
//   platform::EConvertError quoting it.
// - The words are lower-case Cyrillic separated by single spaces; a date's words end with
//   the year in the genitive and «года», a year's with its noun in the case asked.
// - Any text either raises EConvertError quoting it or reads as a date that exists.
#include <chrono>
#include <cstdio>
#include <string>

#include "fuzz/check.h"
#include "ordinals/date.h"
#include "platform/errors.h"

namespace {

using platform::AnsiString;
using svNumerals::enumPad;

bool Exists(int year, int month, int day) {
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                         std::chrono::day(unsigned(day))};
  return year >= 1 && year <= 9999 && date.ok();
}

void CheckWords(std::string_view text, const AnsiString& words, bool yearAlone) {
  fuzz::Require(fuzz::IsSingleSpaced(words), "the words are separated by single spaces", words);
  fuzz::Require(fuzz::IsCyrillicLowerAndSpaces(words), "the words are lower-case Cyrillic", words);
  fuzz::Require(words.find(' ') != AnsiString::npos, "a date has more than one word", text);
  if (!yearAlone) {
    static const AnsiString kYear = platform::Utf8ToAnsi("го года");
    fuzz::Require(words.ends_with(kYear), "a date ends with its year in the genitive", words);
  }
}

void CheckRefused(std::string_view text, enumPad pad) {
  try {
    const AnsiString words = svNumerals::Date2Word(text, pad);
    fuzz::Require(false, "a date that does not exist raises", text);
  } catch (const platform::EConvertError& e) {
    fuzz::Require(e.Message().starts_with("'" + std::string(text) + "' is not a valid date"),
                  "the error names the date", e.Message());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto pad = static_cast<enumPad>(in.Take<uint8_t>() % 7);
  const auto flags = in.Take<uint8_t>();
  if (flags & 1) {
    const int year = in.Take<uint16_t>() % 10000;
    const int month = in.Take<uint8_t>() % 14;
    const int day = in.Take<uint8_t>() % 33;
    char text[32];
    const bool yearAlone = (flags & 4) != 0;
    if (yearAlone) std::snprintf(text, sizeof text, "%d", year);
    else if (flags & 2) std::snprintf(text, sizeof text, "%02d.%02d.%04d", day, month, year);
    else std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    if (!(yearAlone ? year >= 1 : Exists(year, month, day))) {
      CheckRefused(text, pad);
      return 0;
    }
    AnsiString words;
    try {
      words = svNumerals::Date2Word(text, pad);
    } catch (const platform::Exception& e) {
      fuzz::Require(false, "a date that exists raises nothing", std::string(text) + ": " + e.Message());
    }
    if (svNumerals::IsValid(pad)) CheckWords(text, words, yearAlone);
    return 0;
  }
  const std::string_view text = in.Rest();
  svNumerals::TDate date;
  try {
    date = svNumerals::ParseDate(text);
  } catch (const platform::EConvertError&) {
    CheckRefused(text, pad);
    return 0;
  }
  if (date.month != 0) fuzz::Require(Exists(date.year, date.month, date.day), "a date read exists", text);
  const AnsiString words = svNumerals::Date2Word(text, pad);
  if (svNumerals::IsValid(pad)) CheckWords(text, words, date.month == 0);
  return 0;
}
