// sumtext/internal/fraction_writer.h — the writer of a number with decimals, in any encoding of
// sumtext/internal/words_writer.h: the whole part with «целая», the decimals with «десятая» ..
// «миллионная», each a feminine numeral that agrees with its word. Internal.
//
//   std::string out;
//   AppendDecimalAs<Utf8>(out, 2, 25, 2, Case::genitive);   // "двух целых двадцати пяти сотых"
//
// The core writes Utf8; the Windows-1251 API instantiates the template of
// sumtext/internal/fraction_slots.h with its own encoding.
#pragma once

#include <cstdint>
#include <string>

#include "sumtext/grammar.h"
#include "sumtext/internal/words_writer.h"

namespace sumtext::detail {

// Appends the words of whole and fraction / 10^decimals (decimals 1..6, fraction below
// 10^decimals) in the case, which must be a member.
template <typename Encoding>
void AppendDecimalAs(std::string& out, uint64_t whole, uint32_t fraction, int decimals, Case grammaticalCase);

extern template void AppendDecimalAs<Utf8>(std::string&, uint64_t, uint32_t, int, Case);

}  // namespace sumtext::detail
