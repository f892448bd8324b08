// The ordinal of a cardinal word by case, gender and animacy, in Windows-1251: the core's writer
// of ordinals with its stems and endings encoded at compile time.
#include <array>

#include "numerals/enums.h"
#include "numerals/internal/writers.h"
#include "ordinals/internal/ordinal_forms.h"
#include "ordinals/ordinal.h"
#include "sumtext/internal/ordinal_slots.h"
#include "sumtext/internal/ordinal_words.h"

namespace sumtext::detail {

template char* WriteOrdinalAs<svNumerals::detail::Cp1251>(char*, int, Case, Gender, bool) noexcept;
template char* WriteOrdinalNumberAs<svNumerals::detail::Cp1251>(char*, uint64_t, Case, Gender, bool) noexcept;

}  // namespace sumtext::detail

namespace svNumerals {

namespace detail {

// The cardinal word of each row in Windows-1251, as SelOrdWord is given it.
constexpr auto kCardinals = [] {
  using sumtext::detail::kRows;
  std::array<Cp1251Word, kRows.size()> cardinals{};
  for (std::size_t i = 0; i < kRows.size(); ++i) cardinals[i] = InCp1251(kRows[i].cardinal);
  return cardinals;
}();

int OrdinalRow(std::string_view cardinal) noexcept {
  for (int i = 0; i < static_cast<int>(kCardinals.size()); ++i) {
    if (kCardinals[i].view() == cardinal) return i;
  }
  return -1;
}

}  // namespace detail

AnsiString SelOrdWord(const AnsiString& NumWord, enumPad Pad, enumSex Sex, bool Life) {
  const int row = detail::OrdinalRow(NumWord);
  if (row < 0) return {};
  std::array<char, detail::kMaxOrdinalBytes> text;
  return AnsiString(text.data(), detail::WriteOrdinalAs<detail::Cp1251>(text.data(), row, Pad, Sex, Life));
}

AnsiString SelOrdPad(enumPad Pad, enumSex Sex, bool Life, const std::array<AnsiString, 10>& OrdForms) {
  const int item = detail::OrdinalEnding(Pad, Sex, Life);
  return item == 0 ? OrdForms[0] : OrdForms[0] + OrdForms[item];
}

}  // namespace svNumerals
