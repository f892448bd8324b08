// ordinals/ordinals.h — ordinal numerals in Russian words.
//
//   using namespace svNumerals;
//   using namespace platform::literals;
//   TOrdWord::Num2Ord(21, wpI, wsMan, false);       // "двадцать первый"
//   TOrdWord::Num2Ord(2000, wpR, wsMan, false);     // "двухтысячного"
//   TOrdWord::Num2Ord(2, wpV, wsMan, true);         // "второго" (an animate noun)
//   TOrdWord::Num2Ord(5, wpP, NounByName("страница"_cp1251));  // "пятой странице"
//   TOrdWord::SelOrdWord("три"_cp1251, wpI, wsWoman, false);  // "третья"
//
//   auto* ord = new TOrdWord(form);   // a component: Value, Padeg, SexWord, Life, Unit
//   ord->SetNum(1);
//   ord->SetSexWord(wsWoman);
//   ord->Text();                      // "первая"
//
// All text is Windows-1251; the comments show results as text.
#pragma once

#include <array>
#include <cstdint>

#include "numerals/words.h"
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
  using TCustomWord::SexWord;
  using TCustomWord::SetSexWord;
  using TCustomWord::Unit;
  using TCustomWord::SetUnit;
  // Whether the ordinal agrees with an animate noun: "вижу второго человека".
  bool Life() const noexcept { return FLife; }
  void SetLife(bool Value) noexcept { FLife = Value; }

  // The ordinal of one cardinal word in the nominative masculine ("один" .. "девятьсот",
  // "ноль"), in the given case, gender and animacy; empty for any other word.
  static AnsiString SelOrdWord(const AnsiString& NumWord, enumPad Pad, enumSex Sex, bool Life);

  // The stem OrdForms[0] followed by the one of the endings OrdForms[1..9] that the case,
  // gender and animacy select: 1 nominative masculine (and inanimate accusative), 2 genitive
  // masculine and neuter (and animate accusative), 3 dative, 4 instrumental, 5 prepositional,
  // 6 nominative feminine, 7 accusative feminine, 8 nominative and accusative neuter,
  // 9 the other feminine cases. The stem alone for a case or gender out of range.
  static AnsiString SelOrdPad(enumPad Pad, enumSex Sex, bool Life, const std::array<AnsiString, 10>& OrdForms);

  // Value as an ordinal: the cardinal words with the last one made ordinal, or for an exact
  // multiple of a thousand, million .. quintillion one compound word ("двадцатиоднотысячный").
  // A negative Value raises platform::EInvalidOp, as Num2Word does.
  static AnsiString Num2Ord(int64_t Value, enumPad Pad, enumSex Sex, bool Life);
  // The ordinal agreeing with a noun of full paradigm as an adjective, in the noun's gender
  // and animacy, then the noun in the singular of case Pad:
  // Num2Ord(21, wpR, NounByName("день")) is "двадцать первого дня".
  static AnsiString Num2Ord(int64_t Value, enumPad Pad, const TNoun& Noun);

 protected:
  AnsiString FNum2Word() const override;

 private:
  bool FLife = false;
};

}  // namespace svNumerals
