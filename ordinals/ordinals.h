// ordinals/ordinals.h — ordinal numerals in Russian words.
//
//   using namespace svNumerals;
//   using namespace platform::literals;
//   TOrdWord::Num2Ord(21, wpI, wsMan, false);       // "двадцать первый"
//   TOrdWord::Num2Ord(2000, wpR, wsMan, false);     // "двухтысячного"
//   TOrdWord::Num2Ord(2, wpV, wsMan, true);         // "второго" (an animate noun)
//   TOrdWord::Num2Ord(5, wpP, NounByName("страница"_cp1251));  // "пятой странице"
//   TOrdWord::SelOrdWord("три"_cp1251, wpI, wsWoman, false);  // "третья"
//   TOrdWord::Date2Word("2026-12-21", wpR);  // "двадцать первого декабря две тысячи двадцать шестого года"
//
//   auto* ord = new TOrdWord(form);   // a component: Value, Padeg, SexWord, Life, Unit
//   ord->SetNum(1);
//   ord->SetSexWord(wsWoman);
//   ord->Text();                      // "первая"
//
// The static conversions are those of ordinals/ordinal.h and ordinals/date.h, which a program
// that needs no components includes alone. All text is Windows-1251; the comments show results as text.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "numerals/words.h"
#include "ordinals/ordinal.h"
#include "platform/export.h"

namespace svNumerals {

// The ordinal component: Text is Num2Ord over Value, Padeg, SexWord and Life.
class SUMTEXT_API TOrdWord : public TCustomWord {
 public:
  explicit TOrdWord(platform::TComponent* AOwner);
  static const platform::TComponentClass& ClassInfo();
  const platform::TComponentClass& ClassType() const override;

  using TCustomWord::Padeg;
  using TCustomWord::SetPadeg;
  using TCustomWord::SetSexWord;
  using TCustomWord::SetUnit;
  using TCustomWord::SexWord;
  using TCustomWord::Unit;
  // Whether the ordinal agrees with an animate noun: "вижу второго человека".
  bool Life() const noexcept { return FLife; }
  void SetLife(bool Value) noexcept { FLife = Value; }

  // The conversions of ordinals/ordinal.h, by the names the component has always had.
  static AnsiString SelOrdWord(const AnsiString& NumWord, enumPad Pad, enumSex Sex, bool Life);
  static AnsiString SelOrdPad(enumPad Pad, enumSex Sex, bool Life, const std::array<AnsiString, 10>& OrdForms);
  static AnsiString Num2Ord(int64_t Value, enumPad Pad, enumSex Sex, bool Life);
  static AnsiString Num2Ord(int64_t Value, enumPad Pad, const TNoun& Noun);
  // The dates and years of ordinals/date.h.
  static AnsiString Date2Word(std::string_view Date, enumPad Pad);

 protected:
  AnsiString FNum2Word() const override;

 private:
  bool FLife = false;
};

}  // namespace svNumerals
