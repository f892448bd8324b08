// Fuzzes sumtext::date with months of a year and days of a month, built from the input or
// taken from it as they are, in either layout.
//
// Input: the case byte, a flags byte (bit 0: build the date from parts; bit 1: a day of a
// month rather than a month of a year; bit 2: the day written 21.12 rather than --12-21;
// bit 3: the mixed layout; bit 4: abbrev_year), then the year (2 bytes), the month and the
// day (1 byte each); without bit 0 the rest of the input is the text.
//
// Properties:
// - A month 1-12 of a year 1-9999, and a day that its month has in some year (29 February
//   included), never raise; any other of those shapes raises Error (invalid_input) quoting it.
// - In words, a month of a year ends with «года» («г.» with abbrev_year), and a day of a
//   month with the month in the genitive, the words before it reading back as the ordinal of
//   the day. In the mixed layout the day and the year are their digits and the year ends
//   with «г.».
// - Any text either raises Error quoting it or has words.
#include <cstdio>
#include <string>

#include "fuzz/check.h"
#include "sumtext/parse.h"
#include "sumtext/quote.h"
#include "sumtext/sumtext.h"

namespace {

constexpr std::string_view kGenitiveMonths[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                                "июля",   "августа", "сентября", "октября", "ноября", "декабря"};

bool DayExists(int month, int day) noexcept {
  constexpr int kMost[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month >= 1 && month <= 12 && day >= 1 && day <= kMost[month - 1];
}

void CheckDayOfMonth(const std::string& text, int month, int day, const sumtext::DateOptions& o) {
  const bool exists = DayExists(month, day);
  try {
    const std::string words = sumtext::date(text, o);
    fuzz::Require(exists, "only a day that its month has has words", text);
    fuzz::Require(fuzz::IsUtf8(words) && fuzz::IsSingleSpaced(words), "the words are parted by single spaces", words);
    const std::string month_word = " " + std::string(kGenitiveMonths[month - 1]);
    fuzz::Require(words.ends_with(month_word), "the month follows in the genitive", words);
    const std::string_view day_words(words.data(), words.size() - month_word.size());
    if (o.format == "mixed") {
      fuzz::Require(day_words == std::to_string(day), "the mixed layout writes the day's digits", words);
    } else {
      fuzz::Require(sumtext::parse_ordinal(day_words).value == day, "the day reads back", words);
    }
  } catch (const sumtext::Error& e) {
    fuzz::Require(!exists, "a day that exists is not refused", text);
    fuzz::Require(std::string_view(e.what()).starts_with(sumtext::quote(text)), "the refusal quotes the text",
                  e.what());
  }
}

void CheckMonthOfYear(const std::string& text, int year, int month, const sumtext::DateOptions& o) {
  const bool exists = year >= 1 && month >= 1 && month <= 12;
  try {
    const std::string words = sumtext::date(text, o);
    fuzz::Require(exists, "only a month of a year that exists has words", text);
    fuzz::Require(fuzz::IsUtf8(words) && fuzz::IsSingleSpaced(words), "the words are parted by single spaces", words);
    if (o.format == "mixed") {
      fuzz::Require(words.ends_with(" " + std::to_string(year) + " г."), "the mixed layout writes the year's digits",
                    words);
    } else {
      fuzz::Require(words.ends_with(o.abbrev_year ? " г." : "го года"), "the year is in the genitive", words);
    }
  } catch (const sumtext::Error& e) {
    fuzz::Require(!exists, "a month of a year that exists is not refused", text);
    fuzz::Require(std::string_view(e.what()).starts_with(sumtext::quote(text)), "the refusal quotes the text",
                  e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  sumtext::DateOptions o;
  o.grammatical_case = static_cast<sumtext::Case>(in.Take<uint8_t>() % 6);
  const auto flags = in.Take<uint8_t>();
  if (flags & 8) o.format = "mixed";
  o.abbrev_year = (flags & 16) != 0;
  if (!(flags & 1)) {
    const std::string_view text = in.Rest();
    try {
      const std::string words = sumtext::date(text, o);
      fuzz::Require(fuzz::IsUtf8(words) && !words.empty(), "a date read has words", text);
    } catch (const sumtext::Error& e) {
      fuzz::Require(e.kind() == sumtext::ErrorKind::invalid_input, "the refusal is of the input", text);
      fuzz::Require(std::string_view(e.what()).starts_with(sumtext::quote(text)), "the refusal quotes the text",
                    e.what());
    }
    return 0;
  }
  const int year = in.Take<uint16_t>() % 10000;
  const int month = in.Take<uint8_t>() % 14;
  const int day = in.Take<uint8_t>() % 33;
  char text[16];
  if (flags & 2) {
    if (flags & 4) {
      std::snprintf(text, sizeof text, "%d.%02d", day, month);
    } else {
      std::snprintf(text, sizeof text, "--%02d-%02d", month, day);
    }
    CheckDayOfMonth(text, month, day, o);
  } else {
    std::snprintf(text, sizeof text, "%04d-%02d", year, month);
    CheckMonthOfYear(text, year, month, o);
  }
  return 0;
}
