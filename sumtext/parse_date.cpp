// Dates and years read back: «двадцать первое декабря две тысячи двадцать шестого года»,
// «тысяча девятьсот девяносто девятом году».
#include <string>

#include "sumtext/internal/parse_ordinal.h"
#include "sumtext/parse.h"

namespace sumtext::parse {
namespace {

constexpr std::string_view kMonths[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                        "июля",   "августа", "сентября", "октября", "ноября", "декабря"};

// Only the genitive forms in kMonths match, as in «первое мая»; 0 means the word is no month, and
// parse_date takes that as the sign that the text holds a year alone.
int MonthOf(std::string_view word) {
  for (int i = 0; i < 12; ++i) {
    if (word == kMonths[i]) return i + 1;
  }
  return 0;
}

bool IsYearWord(std::string_view word) {
  return word == "год" || word == "года" || word == "году" || word == "годом" || word == "годе";
}

// The month must be 1 to 12, since it indexes kDays. February has 29 days in 2000 and 2024 but 28
// in 1900, which divides by 100 and not by 400.
int DaysIn(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The year's ordinal and «год» in some case, from words[at]; returns the year.
int ReadYear(std::span<const Token> words, std::string_view text, bool strict) {
  const Ordinal year = ReadOrdinal(words, text, strict);
  // The range is checked before the value is narrowed to int on return.
  if (year.value < 1 || year.value > 9999) Refuse(text, "the year " + std::to_string(year.value) + " is not 1 to 9999");
  if (year.words == words.size()) Refuse(text, QuotedWord(words.back().text) + " is not followed by «года»");
  if (!IsYearWord(words[year.words].word)) Refuse(text, QuotedWord(words[year.words].text) + " is not «год»");
  // The year's noun must be the last word.
  if (year.words + 1 < words.size()) {
    Refuse(text, QuotedWord(words[year.words + 1].text) + " cannot follow " + QuotedWord(words[year.words].text));
  }
  return static_cast<int>(year.value);
}

}  // namespace
}  // namespace sumtext::parse

namespace sumtext {

ParsedDate parse_date(std::string_view text, const ParseOptions& options) {
  using namespace parse;
  const Words words(text);
  const auto all = words.all();
  // These words are the day if a month follows them; otherwise ReadYear reads the same words again
  // from the start as the year.
  const Ordinal first = ReadOrdinal(all, text, options.strict);
  ParsedDate out;
  if (first.words < all.size() && MonthOf(all[first.words].word) != 0) {
    out.month = MonthOf(all[first.words].word);
    // The year is read before the day is checked because February's length depends on it: day 29
    // passes for 2024 and is refused for 2023.
    out.year = ReadYear(all.subspan(first.words + 1), text, options.strict);
    if (first.value < 1 || first.value > DaysIn(out.year, out.month)) {
      Refuse(text, "the day " + std::to_string(first.value) + " is not a day of " + std::string(all[first.words].text) +
                       " " + std::to_string(out.year));
    }
    out.day = static_cast<int>(first.value);
    out.cases = CasesOf(first.forms >> 16 << 16);  // the day is neuter: «первое», «первого»
    // With no neuter form among the day's readings, the cases come from its forms in the other
    // genders.
    if (out.cases.empty()) out.cases = CasesOf(first.forms);
  } else {
    out.year = ReadYear(all, text, options.strict);
    out.cases = CasesOf(first.forms & kGenderBits);  // «год» is masculine
  }
  return out;
}

}  // namespace sumtext
