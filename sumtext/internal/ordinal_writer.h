// sumtext/internal/ordinal_writer.h — the writer of a number's ordinal, from stems and endings
// made at compile time, in any encoding of sumtext/internal/words_writer.h. Internal.
//
//   std::array<char, kOrdinalRoom<Utf8>> text;
//   char* end = WriteOrdinalNumberAs<Utf8>(text.data(), 21, Case::genitive, Gender::feminine, false);
//                                                      // "двадцать первой"
//
// The core writes Utf8; the Windows-1251 API instantiates the templates of
// sumtext/internal/ordinal_slots.h with its own encoding.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sumtext/grammar.h"
#include "sumtext/internal/words_writer.h"

namespace sumtext::detail {

// Which of the nine endings (1..9) the case, gender and animacy select; 0 for a case or a
// gender that is none of the members.
int OrdinalEnding(Case grammaticalCase, Gender gender, bool animate) noexcept;

// The row of the last word of a number's cardinal in the nominative masculine, taken from
// the number itself; the number is 0 or has a units group that is not zero.
int OrdinalRowOfNumber(uint64_t value) noexcept;

// The row of the ordinal scale word of a group 2..7 ("тысячн" .. "квинтиллионн"), which
// follows the rows of the cardinal words.
int OrdinalScaleRow(int group) noexcept;

// Room for an ordinal word of the tables: its stem, its ending and the scratch written past them.
inline constexpr std::size_t kMaxOrdinalBytes = 64;

// Room WriteOrdinalNumberAs needs in an encoding.
template <typename Encoding>
inline constexpr std::size_t kOrdinalRoom = 2 * Encoding::kWordsRoom + kMaxOrdinalBytes;

// Writes the ordinal of a row of the stems to out (room for kMaxOrdinalBytes) and returns its
// end; the bytes after it are scratch. A case or gender that is none of the members gives the
// stem alone.
template <typename Encoding>
char* WriteOrdinalAs(char* out, int row, Case grammaticalCase, Gender gender, bool animate) noexcept;

// Writes the ordinal of a number 0 .. 2^63-1 to out (room for kOrdinalRoom<Encoding>) and
// returns its end; the bytes after it are scratch: the cardinal with its last word made
// ordinal, a whole thousand or higher scale as one compound word («двадцатиоднотысячный»).
template <typename Encoding>
char* WriteOrdinalNumberAs(char* out, uint64_t value, Case grammaticalCase, Gender gender, bool animate) noexcept;

extern template char* WriteOrdinalAs<Utf8>(char*, int, Case, Gender, bool) noexcept;
extern template char* WriteOrdinalNumberAs<Utf8>(char*, uint64_t, Case, Gender, bool) noexcept;

}  // namespace sumtext::detail
