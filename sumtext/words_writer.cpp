// The writer of a number's words in UTF-8, the core's own encoding.
#include "sumtext/internal/words_slots.h"

namespace sumtext::detail {

// The cases whose groups all fit a whole-group slot: every one but the instrumental. A change
// of the tables that takes one more case off the short way is a change to make on purpose.
static_assert(words::kWholeCases<Utf8> == std::array<bool, kCaseCount>{true, true, true, true, false, true});

template char* WriteWordsAs<Utf8>(char*, uint64_t, Case, Gender) noexcept;
template void AppendWordsAs<Utf8>(std::string&, uint64_t, Case, Gender);
template char* WriteNumeralAs<Utf8>(char*, uint64_t, const NounAgreement&, Gender) noexcept;

}  // namespace sumtext::detail
