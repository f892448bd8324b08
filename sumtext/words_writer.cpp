// The writer of a number's words in UTF-8, the core's own encoding.
#include "sumtext/internal/words_slots.h"

namespace sumtext::detail {

template char* WriteWordsAs<Utf8>(char*, uint64_t, Case, Gender) noexcept;
template void AppendWordsAs<Utf8>(std::string&, uint64_t, Case, Gender);
template char* WriteNumeralAs<Utf8>(char*, uint64_t, const NounAgreement&, Gender) noexcept;

}  // namespace sumtext::detail
