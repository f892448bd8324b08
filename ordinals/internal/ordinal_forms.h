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
#include "sumtext/internal/ordinal_writer.h"

namespace svNumerals::detail {

// Which of the nine endings (1..9) the case, gender and animacy select; 0 for none.
inline int OrdinalEnding(enumPad pad, enumSex sex, bool life) noexcept {
  return sumtext::detail::OrdinalEnding(static_cast<sumtext::Case>(pad), static_cast<sumtext::Gender>(sex), life);
}

// The row of a cardinal word in the table of ordinal stems, or -1 when it has none.
int OrdinalRow(std::string_view cardinal) noexcept;

using sumtext::detail::kMaxOrdinalBytes;

// The core's writers of ordinals (sumtext/internal/ordinal_writer.h) in this API's terms, in
// either encoding (Cp1251 or Utf8 of numerals/internal/writers.h).
template <typename Encoding>
char* WriteOrdinalAs(char* out, int row, enumPad pad, enumSex sex, bool life) noexcept {
  return sumtext::detail::WriteOrdinalAs<Encoding>(out, row, static_cast<sumtext::Case>(pad),
                                                   static_cast<sumtext::Gender>(sex), life);
}

// Room WriteOrdinalNumberAs needs in an encoding.
template <typename Encoding>
inline constexpr std::size_t kOrdinalRoomIn = sumtext::detail::kOrdinalRoom<Encoding>;

// Writes the ordinal of a number 0 .. 2^63-1, as Num2Ord gives it, to out (room for
// kOrdinalRoomIn<Encoding>) and returns its end; the bytes after it are scratch.
template <typename Encoding>
char* WriteOrdinalNumberAs(char* out, uint64_t value, enumPad pad, enumSex sex, bool life) noexcept {
  return sumtext::detail::WriteOrdinalNumberAs<Encoding>(out, value, static_cast<sumtext::Case>(pad),
                                                         static_cast<sumtext::Gender>(sex), life);
}

// Appends a date or a year that ParseDate has read, as Date2Word writes it, in the encoding.
// The case must be valid.
template <typename Encoding>
void AppendDateAs(std::string& out, const TDate& date, enumPad pad);

}  // namespace svNumerals::detail

// Instantiated once, in ordinals/ord_forms.cpp.
namespace sumtext::detail {
extern template char* WriteOrdinalAs<svNumerals::detail::Cp1251>(char*, int, Case, Gender, bool) noexcept;
extern template char* WriteOrdinalNumberAs<svNumerals::detail::Cp1251>(char*, uint64_t, Case, Gender, bool) noexcept;
}  // namespace sumtext::detail
