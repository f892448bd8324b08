// The static conversions of TOrdWord, which are the free functions of ordinals/ordinal.h and
// ordinals/date.h.
#include "ordinals/date.h"
#include "ordinals/ordinal.h"
#include "ordinals/ordinals.h"

namespace svNumerals {

// The svNumerals:: qualifier is required: inside the class the bare name finds this static member
// first, and the call would recurse without end.
AnsiString TOrdWord::SelOrdWord(const AnsiString& NumWord, enumPad Pad, enumSex Sex, bool Life) {
  return svNumerals::SelOrdWord(NumWord, Pad, Sex, Life);
}

AnsiString TOrdWord::SelOrdPad(enumPad Pad, enumSex Sex, bool Life, const std::array<AnsiString, 10>& OrdForms) {
  return svNumerals::SelOrdPad(Pad, Sex, Life, OrdForms);
}

AnsiString TOrdWord::Num2Ord(int64_t Value, enumPad Pad, enumSex Sex, bool Life) {
  return svNumerals::Num2Ord(Value, Pad, Sex, Life);
}

// Gender and animacy come from Noun, so this overload takes neither.
AnsiString TOrdWord::Num2Ord(int64_t Value, enumPad Pad, const TNoun& Noun) {
  return svNumerals::Num2Ord(Value, Pad, Noun);
}

// Date is parsed before Pad is checked, so unreadable text raises EConvertError even with an
// invalid case.
AnsiString TOrdWord::Date2Word(std::string_view Date, enumPad Pad) { return svNumerals::Date2Word(Date, Pad); }

}  // namespace svNumerals
