/*
 * Checks TWord, a component that holds a number with its grammatical settings and builds its text
 * at each read. Changing the number fires OnChange after the value is stored; changing a setting
 * fires nothing and shows at the next read of Text, which is also where a number that cannot be
 * written throws. Later tests save components as form text and read them back, where equal text on
 * a second save shows that nothing was lost. The last group covers the dictionary noun, which
 * overrides the separate word forms and gender without erasing them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "numerals/words.h"
#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/properties.h"
#include "test_text.h"

namespace {

using namespace svNumerals;
using platform::TComponent;
using platform::TNotifyEvent;
using testing_text::Ansi;
using testing_text::Utf8;

// An owner with one TWord whose OnChange counts its calls and records Text as seen inside.
struct WordFixture : ::testing::Test {
  std::unique_ptr<TComponent> form = std::make_unique<TComponent>(nullptr);
  // Built from form, so it has to be declared after it: members are initialised in the order of
  // declaration.
  TWord* word = new TWord(form.get());
  int changes = 0;
  std::string seenText;

  void SetUp() override {
    word->SetOnChange(TNotifyEvent([this](TComponent* sender) {
      EXPECT_EQ(sender, word);
      ++changes;
      // Text throws for a negative number, and the exception would leave through SetNum. The guard
      // lets tests store values such as the lowest int64 and still count the change.
      seenText = word->Value() >= 0 ? Utf8(word->Text()) : "";
    }));
  }
};

TEST_F(WordFixture, StartsWithTheDefaults) {
  // A second word is needed because SetUp has already given the fixture's own word a handler.
  TWord fresh(nullptr);
  EXPECT_EQ(fresh.Value(), 0);
  EXPECT_EQ(fresh.Padeg(), wpI);
  EXPECT_EQ(fresh.SexWord(), wsMan);
  EXPECT_EQ(fresh.WordFor1(), "");
  EXPECT_EQ(fresh.MaskStr(), "");
  EXPECT_FALSE(fresh.OnChange());
  EXPECT_EQ(Utf8(fresh.Text()), "ноль");
  EXPECT_EQ(word->Owner(), form.get());
}

TEST_F(WordFixture, OnChangeFiresOncePerRealChangeAndSeesTheNewText) {
  word->SetNum(21);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(seenText, "двадцать один");
  // Setting the same number again is not a change, so the count stays at 1.
  word->SetNum(21);
  EXPECT_EQ(changes, 1);
  word->SetNum(std::numeric_limits<int64_t>::min());
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(word->Value(), std::numeric_limits<int64_t>::min());
}

TEST_F(WordFixture, SettingsFireNothingButShowAtTheNextRead) {
  word->SetNum(1);
  // SetNum(1) has just fired once; from here on the count covers the settings alone.
  changes = 0;
  word->SetSexWord(wsWoman);
  EXPECT_EQ(Utf8(word->Text()), "одна");
  word->SetPadeg(wpV);
  EXPECT_EQ(Utf8(word->Text()), "одну");
  // The forms are written as given and are not declined, so the caller supplies «книгу» already in
  // the accusative to match wpV.
  word->SetWordFor1(Ansi("книгу"));
  word->SetWordFor234(Ansi("книги"));
  word->SetWordFor05_9(Ansi("книг"));
  EXPECT_EQ(Utf8(word->Text()), "одну книгу");
  // The mask replaces the numeral with digits but the number still picks the noun form: 1 gives
  // 001 and «книгу».
  word->SetMaskStr("%3.3d");
  EXPECT_EQ(Utf8(word->Text()), "001 книгу");
  EXPECT_EQ(changes, 0);
}

TEST_F(WordFixture, WritingTextChangesNothing) {
  word->SetNum(5);
  changes = 0;
  word->EmptyWrite(Ansi("сто"));
  // The same write through the property by name, in the quoted form that form files use. It must
  // be accepted and ignored as well, since saved files contain a Text line.
  platform::SetPropText(*word, "Text", "'x'");
  EXPECT_EQ(word->Value(), 5);
  EXPECT_EQ(Utf8(word->Text()), "пять");
  EXPECT_EQ(changes, 0);
}

TEST_F(WordFixture, AFailingHandlerLeavesTheNewValueStored) {
  // The value is stored before the handler runs and is not rolled back when it throws.
  word->SetOnChange(TNotifyEvent([](TComponent*) { throw platform::EAbort(); }));
  EXPECT_THROW(word->SetNum(7), platform::EAbort);
  EXPECT_EQ(word->Value(), 7);
}

TEST_F(WordFixture, ReadingTextPassesOnTheConversionErrorAndKeepsTheState) {
  word->SetNum(-3);
  EXPECT_THROW(word->Text(), platform::EInvalidOp);
  // The number is still -3, but with a mask set the error is about the mask and has another type.
  // Neither setter complains; both faults surface only when Text is read.
  word->SetMaskStr("%s");
  EXPECT_THROW(word->Text(), platform::EConvertError);
  EXPECT_EQ(word->Value(), -3);
}

TEST(TWordClass, PublishesItsPropertiesInOrder) {
  std::vector<std::string> names;
  for (const auto* prop : TWord::ClassInfo().Properties()) names.push_back(prop->Name());
  // The order is part of the contract checked here, so a new property changes this list.
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "Value", "OnChange", "Text", "WordFor1", "WordFor234",
                                             "WordFor05_9", "Padeg", "SexWord", "MaskStr", "WordFor0", "Unit"}));
  EXPECT_EQ(&platform::FindClass("TWord"), &TWord::ClassInfo());
  EXPECT_EQ(&platform::FindClass("TCustomWord"), &TCustomWord::ClassInfo());
}

TEST(TWordForm, RoundTripsEveryPropertyExactly) {
  TComponent form(nullptr);
  form.SetName("Form1");
  int calls = 0;
  const TNotifyEvent handler([&](TComponent*) { ++calls; }, "WordChange");
  // The values are chosen to strain the format: both ends of int64, a quote inside a word, a line
  // break and a character outside ASCII. The handler is set after SetNum, so building the form
  // makes no calls.
  auto* a = new TWord(&form);
  a->SetName("Word1");
  a->SetNum(std::numeric_limits<int64_t>::max());
  a->SetPadeg(wpT);
  a->SetSexWord(wsNone);
  a->SetWordFor1(Ansi("ру'бль"));
  a->SetWordFor234(Ansi("руб\r\nля"));
  a->SetWordFor05_9(Ansi("рублей №"));
  a->SetOnChange(handler);
  auto* b = new TWord(&form);
  b->SetName("Word2");
  b->SetNum(std::numeric_limits<int64_t>::min());
  b->SetMaskStr("%d");

  const platform::AnsiString text = platform::WriteComponentText(form);
  EXPECT_NE(text.find("Text = "), std::string::npos);  // Text is written, and ignored on reading
  TComponent owner(nullptr);
  // A form file can hold only the name of a handler, so the reader is given a table that turns
  // WordChange back into the function.
  TComponent* copy = platform::ReadComponentText(text, &owner, {{"WordChange", handler}});
  EXPECT_EQ(platform::WriteComponentText(*copy), text);
  auto* a2 = dynamic_cast<TWord*>(copy->FindComponent("Word1"));
  auto* b2 = dynamic_cast<TWord*>(copy->FindComponent("Word2"));
  ASSERT_TRUE(a2 && b2);
  EXPECT_EQ(a2->Value(), a->Value());
  EXPECT_EQ(a2->Padeg(), wpT);
  EXPECT_EQ(a2->SexWord(), wsNone);
  EXPECT_EQ(a2->WordFor1(), a->WordFor1());
  EXPECT_EQ(a2->WordFor234(), a->WordFor234());
  EXPECT_EQ(a2->WordFor05_9(), a->WordFor05_9());
  EXPECT_EQ(b2->Value(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(b2->MaskStr(), "%d");
  EXPECT_EQ(a2->Text(), a->Text());
  // Reset so that only the next change counts. Going from the largest int64 to 1 is a real change
  // and must reach the handler through the restored event.
  calls = 0;
  a2->SetNum(1);
  EXPECT_EQ(calls, 1);
}

TEST(TWordForm, AWordWhoseTextCannotBeWrittenStillSaves) {
  TWord word(nullptr);
  word.SetName("Word1");
  word.SetNum(-5);
  const platform::AnsiString text = platform::WriteComponentText(word);
  // Reading Text throws for -5, so the line is left out and the save goes on; the value itself is
  // written and comes back.
  EXPECT_EQ(text.find("Text"), std::string::npos);
  std::unique_ptr<TComponent> copy(platform::ReadComponentText(text, nullptr));
  EXPECT_EQ(dynamic_cast<TWord&>(*copy).Value(), -5);
}

TEST(TWordForm, BadFilesNameTheLineAndLeaveTheOwnerAlone) {
  // In order: no closing end, an unknown enum name, a string where a number belongs, an unknown
  // property, a number too large for int64, and a handler name with no table to find it in.
  const char* bad[] = {
      "object Word1: TWord\n  Value = 1\n",
      "object Word1: TWord\n  Padeg = wpX\nend\n",
      "object Word1: TWord\n  Value = 'abc'\nend\n",
      "object Word1: TWord\n  Life = True\nend\n",
      "object Word1: TWord\n  Value = 99999999999999999999\nend\n",
      "object Word1: TWord\n  OnChange = Missing\nend\n",
  };
  TComponent owner(nullptr);
  for (const char* text : bad) {
    EXPECT_THROW(platform::ReadComponentText(text, &owner), platform::EReadError) << text;
    // One owner serves all the rows, so a component left behind by a failed read would show here.
    EXPECT_EQ(owner.ComponentCount(), 0);
  }
}

// The unit noun of the dictionary and the form after zero, as settings and in form files.
TEST(TWordUnit, WritesTheDictionaryNounAndRefusesAnUnknownNameLeavingTheOldOne) {
  TWord word(nullptr);
  word.SetPadeg(wpD);
  word.SetNum(1000);
  word.SetUnit(Ansi("Рубль"));
  EXPECT_EQ(Utf8(word.Text()), "одной тысяче рублей");
  word.SetSexWord(wsWoman);  // the noun decides the gender
  // Stored but not used while a unit is set. It comes back, together with wsWoman, once the unit
  // is cleared: 21 then gives «двадцати одной копейке».
  word.SetWordFor1(Ansi("копейке"));
  word.SetNum(21);
  EXPECT_EQ(Utf8(word.Text()), "двадцати одному рублю");
  try {
    word.SetUnit(Ansi("попугай"));
    FAIL() << "an unknown noun was set";
  } catch (const platform::EConvertError& e) {
    EXPECT_EQ(Utf8(e.what()), "'попугай' is not a noun of the dictionary");
  }
  // The name is checked before it is stored, so the failed call leaves the old noun and its text
  // in place.
  EXPECT_EQ(Utf8(word.Unit()), "Рубль");
  EXPECT_EQ(Utf8(word.Text()), "двадцати одному рублю");
  word.SetUnit("");
  EXPECT_EQ(Utf8(word.Text()), "двадцати одной копейке");
}

TEST(TWordUnit, UnitAndWordFor0RoundTripThroughFormFilesAndEmptyOnesAreNotWritten) {
  TWord word(nullptr);
  word.SetName("Word1");
  const platform::AnsiString plain = platform::WriteComponentText(word);
  EXPECT_EQ(plain.find("Unit"), std::string::npos);
  EXPECT_EQ(plain.find("WordFor0"), std::string::npos);

  // After a whole million the noun is in the genitive plural whatever the case, so WordFor0
  // supplies «рублей» and the dative «рублям» is not used.
  word.SetNum(2000000);
  word.SetPadeg(wpD);
  word.SetWordFor1(Ansi("рублю"));
  word.SetWordFor234(Ansi("рублям"));
  word.SetWordFor0(Ansi("рублей"));
  EXPECT_EQ(Utf8(word.Text()), "двум миллионам рублей");
  word.SetUnit(Ansi("студент"));
  const platform::AnsiString text = platform::WriteComponentText(word);
  EXPECT_NE(text.find(Ansi("  Unit = 'студент'\n")), std::string::npos) << Utf8(text);
  std::unique_ptr<TComponent> copy(platform::ReadComponentText(text, nullptr));
  auto& read = dynamic_cast<TWord&>(*copy);
  // The unit hides WordFor0 in the text, but both are saved and both return.
  EXPECT_EQ(Utf8(read.WordFor0()), "рублей");
  EXPECT_EQ(Utf8(read.Text()), "двум миллионам студентов");
  EXPECT_EQ(platform::WriteComponentText(read), text);
}

TEST(TWordUnit, AnUnknownNounInAFormFileIsAReadErrorNamingTheLine) {
  TComponent owner(nullptr);
  const platform::AnsiString text = Ansi("object Word1: TWord\n  Value = 5\n  Unit = 'сутки'\nend\n");
  try {
    platform::ReadComponentText(text, &owner);
    FAIL() << "the form was read";
  } catch (const platform::EReadError& e) {
    // The reader puts the component, the property and the line in front of the setter's own
    // message. Unit is on the third line of the text, counting from 1.
    EXPECT_EQ(Utf8(e.what()),
              "Error reading Word1.Unit at line 3: 'сутки' has only plural forms and cannot be counted by a numeral");
  }
  EXPECT_EQ(owner.ComponentCount(), 0);
}

}  // namespace
