// Dates and years in words, read from UTF-8 text and written in UTF-8 straight from the
// UTF-8 ordinal writer; the months of a year and the days of a month, and the layout of
// digits and words that letters and acts use.
#include <array>
#include <string>

#include "sumtext/internal/convert.h"
#include "sumtext/internal/date_reader.h"
#include "sumtext/internal/date_shape.h"
#include "sumtext/internal/date_writer.h"
#include "sumtext/internal/dictionary.h"
#include "sumtext/internal/month_words.h"
#include "sumtext/internal/names.h"

namespace sumtext {
namespace {

constexpr std::string_view kYearShort = "г.";

enum class Layout : unsigned char { words, mixed };

Layout LayoutOf(std::string_view format) {
  if (format.empty() || detail::SameName(format, "words")) return Layout::words;
  if (detail::SameName(format, "mixed")) return Layout::mixed;
  throw Error(ErrorKind::invalid_argument, "format " + detail::Quoted(format,
                                                                      "is not a layout of dates; the layouts: "
                                                                      "words mixed"));
}

std::string_view Month(int month, Case c) {
  return detail::kMonths[static_cast<std::size_t>(month - 1)][static_cast<std::size_t>(c)];
}

// The words of a whole date or a year alone, as the reader of the library reads it.
void AppendWhole(std::string& out, std::string_view value, Case c, detail::CalendarDate& d) {
  const detail::DateFault fault = detail::ReadDate(value, d);
  if (fault != detail::DateFault::none) {
    throw Error(ErrorKind::invalid_input, detail::Quoted(value, detail::WhyNoDate(fault, d)));
  }
  static const detail::NounView& year = *detail::FindDictionaryNoun("год");
  detail::AppendDateAs<detail::Utf8>(out, d, c, year);
}

// «г.» for the last word, the noun «год» in whatever case.
void AbbreviateYear(std::string& out) {
  const std::size_t space = out.rfind(' ');
  out.resize(space == std::string::npos ? 0 : space + 1);
  out += kYearShort;
}

std::string Words(std::string_view value, const DateOptions& options, const detail::PartialDate& partial) {
  const Case c = detail::CheckedCase(options.grammatical_case);
  std::string out;
  switch (partial.shape) {
    case detail::DateShape::whole: {
      detail::CalendarDate d;
      AppendWhole(out, value, c, d);
      break;
    }
    case detail::DateShape::month_year:
      out += Month(partial.month, options.grammatical_case);
      out += ' ';
      out += date(std::to_string(partial.year), Case::genitive);
      break;
    case detail::DateShape::day_month:
      out += ordinal(partial.day, {.grammatical_case = options.grammatical_case, .gender = Gender::neuter});
      out += ' ';
      out += Month(partial.month, Case::genitive);
      return out;
  }
  if (options.abbrev_year) AbbreviateYear(out);
  return out;
}

// Digits for the day and the year, the month in words: "21 декабря 2026 г.". The case is of
// the day, whose digits it leaves as they are; a month of a year is its month's noun.
std::string Mixed(std::string_view value, const DateOptions& options, const detail::PartialDate& partial) {
  detail::CheckedCase(options.grammatical_case);
  detail::CalendarDate d{partial.year, partial.month, partial.day};
  if (partial.shape == detail::DateShape::whole) {
    std::string ignored;
    AppendWhole(ignored, value, Case::nominative, d);
  }
  std::string out;
  if (d.day != 0) out += std::to_string(d.day) + ' ';
  if (d.month != 0) out += Month(d.month, d.day != 0 ? Case::genitive : options.grammatical_case);
  if (d.year != 0) {
    if (!out.empty()) out += ' ';
    out += std::to_string(d.year) + ' ';
    out += kYearShort;
  }
  return out;
}

}  // namespace

std::string date(std::string_view value, const DateOptions& options) {
  detail::CheckedCase(options.grammatical_case);
  const Layout layout = LayoutOf(options.format);
  detail::CheckLength(value);
  const detail::PartialDate partial = detail::ReadPartialDate(value);
  return layout == Layout::mixed ? Mixed(value, options, partial) : Words(value, options, partial);
}

std::string date(std::string_view value, Case grammatical_case) {
  return date(value, DateOptions{.grammatical_case = grammatical_case});
}

}  // namespace sumtext
