// ordinals/internal/ordinal_forms.h — ordinal stems and endings shared by the ordinal writers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numerals/enums.h"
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

// Writes the ordinal of a table row, or of a scale group 2..7 ("тысячн" .. "квинтиллионн"),
// to out (room for kMaxOrdinalBytes) and returns its end.
char* WriteOrdinal(char* out, int row, enumPad pad, enumSex sex, bool life) noexcept;
char* WriteScaleOrdinal(char* out, int group, enumPad pad, enumSex sex, bool life) noexcept;

}  // namespace svNumerals::detail
