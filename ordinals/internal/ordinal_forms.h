// ordinals/internal/ordinal_forms.h — ordinal stems and endings shared by the ordinal writers,
// and the writers of ordinals and dates in either encoding. Internal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numerals/enums.h"
#include "numerals/internal/writers.h"
#include "ordinals/date.h"
#include "platform/text.h"

namespace svNumerals::detail {

// Which of the nine endings (1..9) the case, gender and animacy select; 0 for none.
int OrdinalEnding(enumPad pad, enumSex sex, bool life) noexcept;

// The row of a cardinal word in the table of ordinal stems, or -1 when it has none.
int OrdinalRow(std::string_view cardinal) noexcept;

// The row of the last word of a number's cardinal in the nominative masculine, taken from
// the number itself; the number is 0 or has a units group that is not zero.
int OrdinalRowOfNumber(uint64_t value) noexcept;

// Room for an ordinal word of the tables: its stem, its ending and the scratch written past them.
inline constexpr std::size_t kMaxOrdinalBytes = 64;

// The row of the ordinal scale word of a group 2..7 ("тысячн" .. "квинтиллионн"), which
// follows the rows of the cardinal words.
int OrdinalScaleRow(int group) noexcept;

// Writes the ordinal of a row to out (room for kMaxOrdinalBytes) in the encoding (Cp1251 or
// Utf8 of numerals/internal/writers.h) and returns its end; the bytes after it are scratch.
template <typename Encoding>
char* WriteOrdinalAs(char* out, int row, enumPad pad, enumSex sex, bool life) noexcept;

// Room WriteOrdinalNumberAs needs in an encoding.
template <typename Encoding>
inline constexpr std::size_t kOrdinalRoomIn = 2 * kWordsRoomIn<Encoding> + kMaxOrdinalBytes;

// Writes the ordinal of a number 0 .. 2^63-1, as Num2Ord gives it, to out (room for
// kOrdinalRoomIn<Encoding>) and returns its end; the bytes after it are scratch.
template <typename Encoding>
char* WriteOrdinalNumberAs(char* out, uint64_t value, enumPad pad, enumSex sex, bool life) noexcept;

// Appends a date or a year that ParseDate has read, as Date2Word writes it, in the encoding.
// The case must be valid.
template <typename Encoding>
void AppendDateAs(std::string& out, const TDate& date, enumPad pad);

}  // namespace svNumerals::detail
