// The time of day in words: "17:30" «семнадцать часов тридцать минут», in every case.
#include <string>

#include "sumtext/internal/convert.h"

namespace sumtext {
namespace {

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  bool has_seconds = false;
};

// Reads at most `most` digits at `at` into value, moving `at` past them; false when there are
// none.
bool ReadField(std::string_view text, std::size_t& at, std::size_t most, int& value) {
  const std::size_t start = at;
  value = 0;
  while (at < text.size() && at - start < most && text[at] >= '0' && text[at] <= '9') {
    value = value * 10 + (text[at] - '0');
    ++at;
  }
  return at > start;
}

[[noreturn]] void RefuseTime(std::string_view value, std::string_view why) {
  throw Error(ErrorKind::invalid_input, detail::Quoted(value, why));
}

// "H:MM", "HH:MM" or either with ":SS": hours of one or two digits, minutes and seconds of two.
TimeOfDay ReadTime(std::string_view value) {
  constexpr std::string_view kForm =
      "is not a time of day: write hours and minutes as 17:30 or 5:07, with seconds "
      "as 17:30:15";
  TimeOfDay t;
  std::size_t at = 0;
  if (!ReadField(value, at, 2, t.hours) || at == value.size() || value[at] != ':') RefuseTime(value, kForm);
  std::size_t start = ++at;
  if (!ReadField(value, at, 2, t.minutes) || at - start != 2) RefuseTime(value, kForm);
  if (at < value.size()) {
    if (value[at] != ':') RefuseTime(value, kForm);
    start = ++at;
    if (!ReadField(value, at, 2, t.seconds) || at - start != 2 || at != value.size()) RefuseTime(value, kForm);
    t.has_seconds = true;
  }
  if (t.hours > 24) RefuseTime(value, "has no such hour: hours are 0 to 24");
  if (t.minutes > 59) RefuseTime(value, "has no such minute: minutes are 00 to 59");
  if (t.seconds > 59) RefuseTime(value, "has no such second: seconds are 00 to 59");
  if (t.hours == 24 && (t.minutes != 0 || t.seconds != 0)) {
    RefuseTime(value, "is past the end of the day: 24:00 ends it, and 00:01 is of the next");
  }
  return t;
}

void AppendPart(std::string& out, int value, std::string_view unit, const TimeOptions& options) {
  if (!out.empty()) out += ' ';
  cardinal_to(out, value, {.grammatical_case = options.grammatical_case, .unit = unit, .yo = options.yo});
}

}  // namespace

std::string time(std::string_view value, const TimeOptions& options) {
  detail::CheckedCase(options.grammatical_case);
  detail::CheckLength(value);
  const TimeOfDay t = ReadTime(value);
  std::string out;
  AppendPart(out, t.hours, "час", options);
  if (t.minutes != 0 || !options.no_zero) AppendPart(out, t.minutes, "минута", options);
  if (t.has_seconds && (t.seconds != 0 || !options.no_zero)) AppendPart(out, t.seconds, "секунда", options);
  return out;
}

}  // namespace sumtext
