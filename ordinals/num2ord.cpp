// A whole number as an ordinal: the cardinal words with the last one made ordinal.
#include <array>

#include "numerals/internal/writers.h"
#include "ordinals/internal/ordinal_forms.h"
#include "ordinals/ordinal.h"
#include "platform/errors.h"

namespace svNumerals {

AnsiString Num2Ord(int64_t Value, enumPad Pad, enumSex Sex, bool Life) {
  if (Value < 0) throw platform::EInvalidOp();
  std::array<char, detail::kOrdinalRoomIn<detail::Cp1251>> text;
  char* end = detail::WriteOrdinalNumberAs<detail::Cp1251>(text.data(), static_cast<uint64_t>(Value), Pad, Sex, Life);
  return AnsiString(text.data(), end);
}

// An ordinal is an adjective: its noun stands in the singular of the case, whatever the number.
// An ordinal names one of a series — a year, an hour — so the prepositional is the one that
// follows «в»: «в двадцать первом году», «в пятом часу».
AnsiString Num2Ord(int64_t Value, enumPad Pad, const TNoun& Noun) {
  AnsiString out = Num2Ord(Value, Pad, Noun.gender, Noun.animate);
  const std::string_view noun = !IsValid(Pad) ? std::string_view() : Pad == wpP ? Noun.Locative() : Noun.singular[Pad];
  if (noun.empty()) return out;
  out.reserve(out.size() + 1 + noun.size());
  out += ' ';
  out += noun;
  return out;
}

}  // namespace svNumerals
