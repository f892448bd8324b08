// sumtext/internal/date_writer.h — the writer of a date or a year in words, in any encoding of
// sumtext/internal/words_writer.h: the day and the year as ordinals, the month in the genitive,
// and the noun «год». Internal.
//
//   std::string out;
//   AppendDateAs<Utf8>(out, {2026, 12, 21}, Case::genitive, year);
//                      // "двадцать первого декабря две тысячи двадцать шестого года"
//
// The core writes Utf8; the Windows-1251 API instantiates the template of
// sumtext/internal/date_slots.h with its own encoding.
#pragma once

#include <string>

#include "sumtext/grammar.h"
#include "sumtext/internal/date_reader.h"
#include "sumtext/internal/noun_view.h"
#include "sumtext/internal/words_writer.h"

namespace sumtext::detail {

// Appends a date that ReadDate has read, or a year alone (month 0), in the case, which must be
// a member; year is the noun «год» in the encoding.
template <typename Encoding>
void AppendDateAs(std::string& out, const CalendarDate& date, Case grammaticalCase, const NounView& year);

extern template void AppendDateAs<Utf8>(std::string&, const CalendarDate&, Case, const NounView&);

}  // namespace sumtext::detail
