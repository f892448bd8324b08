// numerals/words.h — cardinal numerals in Russian words.
//
//   using namespace svNumerals;
//   TCustomWord::Num2Word(21, wpR, wsMan, "рубля", "рублей", "", "");  // "двадцати одного рубля"
//   TCustomWord::Num2Word(1000, wpV, wsMan, "", "", "", "");           // "одну тысячу"
//   TCustomWord::Num2Word(5, wpI, wsWoman, "копейка", "копейки", "копеек", "%2.2d");  // "05 копеек"
//   TCustomWord::Triad2Word("две тысячи", "005", wpI, wsMan);          // "две тысячи пять"
//   TCustomWord::SelNumWord("22", "рубль", "рубля", "рублей");         // "рубля"
//
// All text is Windows-1251 (see platform/text.h for UTF-8 conversion; the literals above
// stand for their Windows-1251 bytes).
#pragma once

#include <cstdint>

#include "numerals/enums.h"
#include "platform/text.h"

namespace svNumerals {

using platform::AnsiString;

class TCustomWord {
 public:
  // The word of a unit 0..9; 1 and 2 change with the gender. Empty for other values.
  static AnsiString Digit2Word(uint8_t Value, enumPad Pad, enumSex Sex);
  // The word of a number 10..19 or of a ten 20, 30 .. 90. Empty for other values.
  static AnsiString Dec2Word(uint8_t Value, enumPad Pad, enumSex Sex);
  // The word of a hundred 100, 200 .. 900 (the hundred itself, not its digit). Empty otherwise.
  static AnsiString Cent2Word(uint16_t Value, enumPad Pad, enumSex Sex);

  // Prefix, then one space, then the three-digit group Triad ("007", "215") in words. An
  // empty Triad gives Prefix; a Triad with a non-digit among its first three characters, or
  // shorter than three, raises platform::EConvertError.
  static AnsiString Triad2Word(const AnsiString& Prefix, const AnsiString& Triad, enumPad Pad, enumSex Sex);

  // The noun form that agrees with the number NumStr, judged by its last two characters:
  // WordFor1 after 1, WordFor234 after 2-4, WordFor05_9 after 0, 5-9 and the teens (or
  // WordFor234 when WordFor05_9 is empty). A last character that is not a digit, or last two
  // that do not read as an integer, raise platform::EConvertError.
  static AnsiString SelNumWord(const AnsiString& NumStr, const AnsiString& WordFor1,
                               const AnsiString& WordFor234, const AnsiString& WordFor05_9);

  // Value in words, in case Pad (the units group and zero in gender Sex), followed by the
  // agreeing unit noun. With a MaskStr, the digits laid into it instead: through
  // platform::Format when it holds "%", through platform::FormatMaskText otherwise.
  // A negative Value with an empty MaskStr raises platform::EInvalidOp.
  static AnsiString Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const AnsiString& WordFor1,
                             const AnsiString& WordFor234, const AnsiString& WordFor05_9,
                             const AnsiString& MaskStr);
};

}  // namespace svNumerals
