// The word of each unit, teen, ten and hundred by case and gender.
#include "numerals/cardinal.h"
#include "numerals/internal/word_tables.h"

namespace svNumerals {

AnsiString Digit2Word(uint8_t Value, enumPad Pad, enumSex Sex) {
  return AnsiString(detail::DigitWord(Value, Pad, Sex));
}

AnsiString Dec2Word(uint8_t Value, enumPad Pad, enumSex Sex) { return AnsiString(detail::TensWord(Value, Pad, Sex)); }

AnsiString Cent2Word(uint16_t Value, enumPad Pad, enumSex Sex) {
  return AnsiString(detail::HundredWord(Value, Pad, Sex));
}

}  // namespace svNumerals
