// The static conversions of TCustomWord, which are the free functions of numerals/cardinal.h
// and numerals/fraction.h.
#include "numerals/cardinal.h"
#include "numerals/fraction.h"
#include "numerals/words.h"

namespace svNumerals {

// Gives the free conversion functions a second home as static members, so they can be called
// through the class without creating a component. Each body passes its arguments on unchanged, and
// errors come through as the free function raises them. The namespace qualifier keeps a call from
// finding the member itself and recursing.
AnsiString TCustomWord::Digit2Word(uint8_t Value, enumPad Pad, enumSex Sex) {
  return svNumerals::Digit2Word(Value, Pad, Sex);
}

AnsiString TCustomWord::Dec2Word(uint8_t Value, enumPad Pad, enumSex Sex) {
  return svNumerals::Dec2Word(Value, Pad, Sex);
}

// Hundreds run up to 900, past the 255 that a uint8_t holds, hence the wider parameter than for
// units and tens.
AnsiString TCustomWord::Cent2Word(uint16_t Value, enumPad Pad, enumSex Sex) {
  return svNumerals::Cent2Word(Value, Pad, Sex);
}

AnsiString TCustomWord::Triad2Word(const AnsiString& Prefix, const AnsiString& Triad, enumPad Pad, enumSex Sex) {
  return svNumerals::Triad2Word(Prefix, Triad, Pad, Sex);
}

// Two digits are needed to tell the teens apart: "22" selects WordFor234, but "12" selects
// WordFor05_9.
AnsiString TCustomWord::SelNumWord(const AnsiString& NumStr, const AnsiString& WordFor1, const AnsiString& WordFor234,
                                   const AnsiString& WordFor05_9) {
  return svNumerals::SelNumWord(NumStr, WordFor1, WordFor234, WordFor05_9);
}

AnsiString TCustomWord::Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const AnsiString& WordFor1,
                                 const AnsiString& WordFor234, const AnsiString& WordFor05_9,
                                 const AnsiString& MaskStr) {
  return svNumerals::Num2Word(Value, Pad, Sex, WordFor1, WordFor234, WordFor05_9, MaskStr);
}

// WordFor0 comes last, after the mask. All five strings have one type, so a swapped pair still
// compiles and shows only in the text.
AnsiString TCustomWord::Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const AnsiString& WordFor1,
                                 const AnsiString& WordFor234, const AnsiString& WordFor05_9, const AnsiString& MaskStr,
                                 const AnsiString& WordFor0) {
  return svNumerals::Num2Word(Value, Pad, Sex, WordFor1, WordFor234, WordFor05_9, MaskStr, WordFor0);
}

AnsiString TCustomWord::Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const TNounForms& Noun, bool Animate,
                                 std::string_view MaskStr) {
  return svNumerals::Num2Word(Value, Pad, Sex, Noun, Animate, MaskStr);
}

// There is no gender parameter because the noun supplies it; FNum2Word takes this overload when a
// unit is set.
AnsiString TCustomWord::Num2Word(int64_t Value, enumPad Pad, const TNoun& Noun, std::string_view MaskStr) {
  return svNumerals::Num2Word(Value, Pad, Noun, MaskStr);
}

AnsiString TCustomWord::Frac2Word(std::string_view Value, enumPad Pad) { return svNumerals::Frac2Word(Value, Pad); }

AnsiString TCustomWord::Frac2Word(std::string_view Value, enumPad Pad, const TNoun& Unit) {
  return svNumerals::Frac2Word(Value, Pad, Unit);
}

}  // namespace svNumerals
