// sumtext/internal/words_alone.h — the words of a cardinal written straight into a caller's
// buffer, for the fronts that hand out a buffer of their own. Internal.
//
//   char buffer[detail::kWordsAloneRoom];
//   if (char* end = detail::WriteWordsAlone(buffer, 21, {.grammatical_case = Case::genitive})) {
//     // buffer .. end holds "двадцати одного"; the bytes after end are scratch
//   }
#pragma once

#include <cstddef>
#include <cstdint>

#include "sumtext/sumtext.h"

namespace sumtext::detail {

// The room WriteWordsAlone needs: the words of any number and the scratch written past them.
inline constexpr std::size_t kWordsAloneRoom = 1152;

// Whether the options ask for the words of a case and gender alone, and nothing more.
bool AsksForWordsAlone(const CardinalOptions& options) noexcept;

// The words of a number above zero in the options' case and gender, written to out (room for
// kWordsAloneRoom) as cardinal_to would append them, when the options ask for nothing more;
// returns their end, or nullptr when the number or the options need cardinal_to. A case or a
// gender that is none of the members raises Error (invalid_argument).
char* WriteWordsAlone(char* out, int64_t value, const CardinalOptions& options);

}  // namespace sumtext::detail
