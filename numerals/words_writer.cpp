// The core's writer of a number's words in Windows-1251: its slots encoded from the core's
// UTF-8 tables at compile time (numerals/internal/writers.h, Cp1251).
#include "numerals/internal/writers.h"
#include "sumtext/internal/words_slots.h"

namespace sumtext::detail {

template char* WriteWordsAs<svNumerals::detail::Cp1251>(char*, uint64_t, Case, Gender) noexcept;
template void AppendWordsAs<svNumerals::detail::Cp1251>(std::string&, uint64_t, Case, Gender);
template char* WriteNumeralAs<svNumerals::detail::Cp1251>(char*, uint64_t, const NounAgreement&, Gender) noexcept;

}  // namespace sumtext::detail

namespace svNumerals::detail {

char* WriteWords(char* out, uint64_t value, enumPad pad, enumSex sex) noexcept {
  return WriteWordsAs<Cp1251>(out, value, pad, sex);
}

}  // namespace svNumerals::detail
