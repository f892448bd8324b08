// numerals/words.h — cardinal numerals in Russian words.
//
//   using namespace svNumerals;
//   using namespace platform::literals;   // "…"_cp1251, see platform/text.h
//   TCustomWord::Num2Word(21, wpR, wsMan, "рубля"_cp1251, "рублей"_cp1251, "", "");  // "двадцати одного рубля"
//   TCustomWord::Num2Word(1000, wpV, wsMan, "", "", "", "");           // "одну тысячу"
//   TCustomWord::Num2Word(5, wpI, wsWoman, "копейка"_cp1251, "копейки"_cp1251, "копеек"_cp1251, "%2.2d");
//                                                                      // "05 копеек"
//   TCustomWord::Num2Word(1000, wpD, wsMan, "рублю"_cp1251, "рублям"_cp1251, "", "", "рублей"_cp1251);
//                                                                      // "одной тысяче рублей"
//   TCustomWord::Triad2Word("две тысячи"_cp1251, "005", wpI, wsMan);   // "две тысячи пять"
//   TCustomWord::SelNumWord("22", "рубль"_cp1251, "рубля"_cp1251, "рублей"_cp1251);  // "рубля"
//   TCustomWord::Frac2Word("12,5", wpR);                               // "двенадцати целых пяти десятых"
//
//   auto* word = new TWord(form);       // a component owned by form
//   word->SetPadeg(wpR);
//   word->SetWordFor1("рубля"_cp1251);
//   word->SetWordFor234("рублей"_cp1251);
//   word->SetOnChange(platform::TNotifyEvent([](platform::TComponent*) { /* ... */ }));
//   word->SetNum(21);                   // fires OnChange
//   word->Text();                       // "двадцати одного рубля", computed on every read
//   word->SetUnit("день");              // a noun of the dictionary (numerals/nouns.h)
//   word->Text();                       // "двадцати одного дня"
//
// The static conversions are those of numerals/cardinal.h and numerals/fraction.h, which a
// program that needs no components includes alone. All text is Windows-1251; the comments show results as text
// (platform::AnsiToUtf8 turns them into UTF-8).
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "numerals/cardinal.h"
#include "numerals/enums.h"
#include "numerals/nouns.h"
#include "platform/component.h"
#include "platform/events.h"
#include "platform/export.h"
#include "platform/text.h"

namespace svNumerals {

using platform::AnsiString;

// The base of the word components: holds a number with its case, gender, unit noun and
// mask, fires OnChange when the number changes, and yields its words through Text.
// Publishes Value, OnChange and Text; descendants publish the settings they use.
class SUMTEXT_API TCustomWord : public platform::TComponent {
 public:
  explicit TCustomWord(platform::TComponent* AOwner);
  static const platform::TComponentClass& ClassInfo();
  const platform::TComponentClass& ClassType() const override;

  int64_t Value() const noexcept { return FValue; }
  // Stores a number that differs from the stored one, then calls OnChange with this
  // component as the sender; the same number changes nothing.
  void SetNum(int64_t Value);

  // The text of the component's settings, computed anew on every read.
  AnsiString Text() const { return FNum2Word(); }
  // Writes to Text are ignored.
  void EmptyWrite(const AnsiString& Value);

  const platform::TNotifyEvent& OnChange() const noexcept { return FOnChange; }
  void SetOnChange(platform::TNotifyEvent Value) { FOnChange = std::move(Value); }

  // The conversions of numerals/cardinal.h, by the names the component has always had:
  // TCustomWord::Num2Word(…) is svNumerals::Num2Word(…), and so on.
  static AnsiString Digit2Word(uint8_t Value, enumPad Pad, enumSex Sex);
  static AnsiString Dec2Word(uint8_t Value, enumPad Pad, enumSex Sex);
  static AnsiString Cent2Word(uint16_t Value, enumPad Pad, enumSex Sex);
  static AnsiString Triad2Word(const AnsiString& Prefix, const AnsiString& Triad, enumPad Pad, enumSex Sex);
  static AnsiString SelNumWord(const AnsiString& NumStr, const AnsiString& WordFor1, const AnsiString& WordFor234,
                               const AnsiString& WordFor05_9);
  static AnsiString Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const AnsiString& WordFor1,
                             const AnsiString& WordFor234, const AnsiString& WordFor05_9, const AnsiString& MaskStr);
  static AnsiString Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const AnsiString& WordFor1,
                             const AnsiString& WordFor234, const AnsiString& WordFor05_9, const AnsiString& MaskStr,
                             const AnsiString& WordFor0);
  static AnsiString Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const TNounForms& Noun, bool Animate,
                             std::string_view MaskStr);
  static AnsiString Num2Word(int64_t Value, enumPad Pad, const TNoun& Noun, std::string_view MaskStr = {});
  // The decimal fractions of numerals/fraction.h, read from text as they are written.
  static AnsiString Frac2Word(std::string_view Value, enumPad Pad);
  static AnsiString Frac2Word(std::string_view Value, enumPad Pad, const TNoun& Unit);

 protected:
  // The read accessor of Text: Num2Word over the stored settings.
  virtual AnsiString FNum2Word() const;
  // Calls OnChange, when it is assigned, with this component as the sender.
  void DoChange();

  // The settings, published by the descendants that use them.
  enumPad Padeg() const noexcept { return FPad; }
  void SetPadeg(enumPad Value) noexcept { FPad = Value; }
  enumSex SexWord() const noexcept { return FSex; }
  void SetSexWord(enumSex Value) noexcept { FSex = Value; }
  const AnsiString& WordFor1() const noexcept { return FWordFor1; }
  void SetWordFor1(AnsiString Value) { FWordFor1 = std::move(Value); }
  const AnsiString& WordFor234() const noexcept { return FWordFor234; }
  void SetWordFor234(AnsiString Value) { FWordFor234 = std::move(Value); }
  const AnsiString& WordFor05_9() const noexcept { return FWordFor05_9; }
  void SetWordFor05_9(AnsiString Value) { FWordFor05_9 = std::move(Value); }
  const AnsiString& MaskStr() const noexcept { return FMaskStr; }
  void SetMaskStr(AnsiString Value) { FMaskStr = std::move(Value); }
  const AnsiString& WordFor0() const noexcept { return FWordFor0; }
  void SetWordFor0(AnsiString Value) { FWordFor0 = std::move(Value); }
  // A noun of the dictionary by name, as it was set; empty for none. When it is set, Text
  // writes that noun in its gender and animacy, and the noun forms and SexWord are not used.
  // A name the dictionary lacks raises platform::EConvertError and changes nothing.
  const AnsiString& Unit() const noexcept { return FUnit; }
  void SetUnit(AnsiString Value);
  const TNoun* UnitNoun() const noexcept { return FUnitNoun; }

 private:
  int64_t FValue = 0;
  enumPad FPad = wpI;
  enumSex FSex = wsMan;
  AnsiString FWordFor1;
  AnsiString FWordFor234;
  AnsiString FWordFor05_9;
  AnsiString FMaskStr;
  AnsiString FWordFor0;
  AnsiString FUnit;
  const TNoun* FUnitNoun = nullptr;
  platform::TNotifyEvent FOnChange;
};

// The cardinal-numeral component: Text is Num2Word over its settings.
class SUMTEXT_API TWord : public TCustomWord {
 public:
  explicit TWord(platform::TComponent* AOwner);
  static const platform::TComponentClass& ClassInfo();
  const platform::TComponentClass& ClassType() const override;

  using TCustomWord::MaskStr;
  using TCustomWord::Padeg;
  using TCustomWord::SetMaskStr;
  using TCustomWord::SetPadeg;
  using TCustomWord::SetSexWord;
  using TCustomWord::SetUnit;
  using TCustomWord::SetWordFor0;
  using TCustomWord::SetWordFor05_9;
  using TCustomWord::SetWordFor1;
  using TCustomWord::SetWordFor234;
  using TCustomWord::SexWord;
  using TCustomWord::Unit;
  using TCustomWord::WordFor0;
  using TCustomWord::WordFor05_9;
  using TCustomWord::WordFor1;
  using TCustomWord::WordFor234;
};

}  // namespace svNumerals
