// Fuzzes sumtext::time with times built from the input or taken from it as they are.
//
// Input: the case byte, a flags byte (bit 0: build the time from parts; bit 1: with seconds;
// bit 2: the hour of one digit when it has one; bit 3: no_zero), then the hours, minutes and
// seconds, one byte each; without bit 0 the rest of the input is the text.
//
// Properties:
// - A time of the day (hours 0-24, minutes and seconds 0-59, 24 only as 24:00 or 24:00:00)
//   never raises; any other time of that shape raises Error (invalid_input) quoting it.
// - The words read back: split after each noun, every part is a cardinal with its noun,
//   «час», «минута», «секунда» in that order, whose values are the time's, and a part is
//   left out only when no_zero drops a zero minute or second.
// - Any text either raises Error (invalid_input) quoting it, or is of the shape H:MM,
//   HH:MM, H:MM:SS or HH:MM:SS.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "sumtext/parse.h"
#include "sumtext/quote.h"
#include "sumtext/sumtext.h"

namespace {

struct Time {
  int hours = 0, minutes = 0, seconds = 0;
  bool has_seconds = false;
};

bool Digit(char c) noexcept { return c >= '0' && c <= '9'; }

// The shape alone, read here apart from the library: one or two digits, ':', two digits,
// and optionally ':' and two more.
bool ReadShape(std::string_view text, Time& t) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > 2) return false;
  const auto number = [&](std::size_t from, std::size_t count, int& value) {
    if (from + count > text.size()) return false;
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (!Digit(text[i])) return false;
      value = value * 10 + (text[i] - '0');
    }
    return true;
  };
  if (!number(0, colon, t.hours) || !number(colon + 1, 2, t.minutes)) return false;
  const std::size_t rest = colon + 3;
  if (rest == text.size()) return true;
  t.has_seconds = true;
  return text.size() == rest + 3 && text[rest] == ':' && number(rest + 1, 2, t.seconds);
}

bool IsOfTheDay(const Time& t) noexcept {
  if (t.minutes > 59 || t.seconds > 59 || t.hours > 24) return false;
  return t.hours < 24 || (t.minutes == 0 && t.seconds == 0);
}

// The words parted after each noun of a time: "семнадцать часов" "тридцать минут".
std::vector<std::string> Parts(const std::string& words) {
  std::vector<std::string> parts(1);
  std::size_t start = 0;
  while (start <= words.size()) {
    const std::size_t space = std::min(words.find(' ', start), words.size());
    const std::string_view word(words.data() + start, space - start);
    if (!parts.back().empty()) parts.back() += ' ';
    parts.back() += word;
    if (word.starts_with("час") || word.starts_with("минут") || word.starts_with("секунд")) parts.emplace_back();
    start = space + 1;
  }
  if (parts.back().empty()) parts.pop_back();
  return parts;
}

void CheckWords(std::string_view text, const Time& t, const std::string& words, bool no_zero) {
  fuzz::Require(fuzz::IsUtf8(words) && fuzz::IsSingleSpaced(words), "the words are UTF-8 parted by single spaces",
                words);
  struct Expected {
    int value;
    std::string_view unit;
  };
  std::vector<Expected> expected{{t.hours, "час"}};
  if (t.minutes != 0 || !no_zero) expected.push_back({t.minutes, "минута"});
  if (t.has_seconds && (t.seconds != 0 || !no_zero)) expected.push_back({t.seconds, "секунда"});
  const std::vector<std::string> parts = Parts(words);
  fuzz::Require(parts.size() == expected.size(), "a part for the hours and each minute or second written", words);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const sumtext::ParsedCardinal read = sumtext::parse_cardinal(parts[i]);
    fuzz::Require(read.value == expected[i].value && read.unit_name == expected[i].unit,
                  "each part reads back to its number and noun", std::string(text) + " -> " + words);
  }
}

void Check(std::string_view text, sumtext::Case c, bool no_zero) {
  Time t;
  const bool shaped = ReadShape(text, t);
  try {
    const std::string words = sumtext::time(text, {.grammatical_case = c, .no_zero = no_zero});
    fuzz::Require(shaped && IsOfTheDay(t), "only a time of the day has words", text);
    CheckWords(text, t, words, no_zero);
  } catch (const sumtext::Error& e) {
    fuzz::Require(!(shaped && IsOfTheDay(t)) || text.size() > sumtext::kMaxText, "a time of the day is not refused",
                  text);
    fuzz::Require(e.kind() == sumtext::ErrorKind::invalid_input, "the refusal is of the input", text);
    fuzz::Require(std::string_view(e.what()).starts_with(sumtext::quote(text)), "the refusal quotes the text",
                  e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto c = static_cast<sumtext::Case>(in.Take<uint8_t>() % 6);
  const auto flags = in.Take<uint8_t>();
  const bool no_zero = (flags & 8) != 0;
  if (flags & 1) {
    const int hours = in.Take<uint8_t>() % 100;
    const int minutes = in.Take<uint8_t>() % 100;
    const int seconds = in.Take<uint8_t>() % 100;
    char text[16];
    const char* hourFormat = (flags & 4) != 0 && hours < 10 ? "%d" : "%02d";
    int n = std::snprintf(text, sizeof text, hourFormat, hours);
    n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), ":%02d", minutes);
    if (flags & 2) std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), ":%02d", seconds);
    Check(text, c, no_zero);
    return 0;
  }
  Check(in.Rest(), c, no_zero);
  return 0;
}
