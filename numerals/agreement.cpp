// The agreement of a noun with a number, as the public interface offers it.
#include "numerals/agreement.h"

namespace svNumerals {

TAgreement Agree(uint64_t value, enumPad pad, enumSex gender, bool animate) noexcept {
  return detail::Agreement(value, pad, gender, animate);
}

std::string_view NounFor(const TNoun& noun, const TAgreement& agreement) noexcept {
  return detail::FormOf(noun, agreement);
}

std::string_view NounFor(const TNounForms& forms, const TAgreement& agreement) noexcept {
  return detail::FormFor(forms, agreement.slot);
}

}  // namespace svNumerals
