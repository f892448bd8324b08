// ordinals/date.h — dates and years in Russian words.
//
//   using namespace svNumerals;
//   Date2Word("2026-12-21", wpI);  // "двадцать первое декабря две тысячи двадцать шестого года"
//   Date2Word("21.12.2026", wpD);  // "двадцать первому декабря две тысячи двадцать шестого года"
//   Date2Word("1999", wpI);        // "тысяча девятьсот девяносто девятый год"
//   Date2Word("2000", wpP);        // "двухтысячном году"
//
// A date is YYYY-MM-DD or D.M.YYYY (day and month of one or two digits); a year alone is
// one to four digits. The day is a neuter ordinal in the case asked, the month is always
// in the genitive, and the year is a genitive ordinal with «года»; a year alone is a
// masculine ordinal with «год» in the case asked («году» in the prepositional, as after
// «в»). Prepositions are the caller's: the dative and prepositional come without «к», «о».
// All text is Windows-1251 (the literals above stand for their Windows-1251 bytes).
#pragma once

#include <string_view>

#include "numerals/enums.h"
#include "platform/export.h"
#include "platform/text.h"

namespace svNumerals {

// A calendar date of the Gregorian calendar; day and month are 0 for a year alone.
struct TDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// Reads a date or a year as described above. Text in no such shape, a year 0, and a date
// that does not exist (2026-02-30, month 13) raise platform::EConvertError naming the text.
SUMTEXT_API TDate ParseDate(std::string_view Date);

// The date or year Date in words in case Pad. Raises what ParseDate raises; a case out of
// range gives empty text.
SUMTEXT_API platform::AnsiString Date2Word(std::string_view Date, enumPad Pad);

}  // namespace svNumerals
