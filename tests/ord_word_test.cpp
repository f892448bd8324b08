/*
 * Exercises TOrdWord as a component: its setters change the state from which Text() is worked out,
 * and the whole state can be written to form text and read back. The tests check which change
 * raises OnChange, the order in which properties are published, and that a unit noun survives the
 * round trip. A refused noun must leave the component as it was.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ordinals/ordinals.h"
#include "platform/errors.h"
#include "platform/forms.h"
#include "test_text.h"

namespace {

using namespace svNumerals;
using platform::TComponent;
using testing_text::Ansi;
using testing_text::Utf8;

TEST(TOrdWord, TextFollowsTheSettingsAndOnlyValueFiresOnChange) {
  TComponent form(nullptr);
  auto* ord = new TOrdWord(&form);
  int changes = 0;
  ord->SetOnChange(platform::TNotifyEvent([&](TComponent*) { ++changes; }));
  EXPECT_EQ(Utf8(ord->Text()), "нулевой");
  EXPECT_FALSE(ord->Life());
  ord->SetNum(1);
  EXPECT_EQ(Utf8(ord->Text()), "первый");
  ord->SetSexWord(wsWoman);
  EXPECT_EQ(Utf8(ord->Text()), "первая");
  // Back to the masculine first, because animacy does not show in the feminine accusative: it
  // would give «первую» with Life on or off.
  ord->SetSexWord(wsMan);
  ord->SetPadeg(wpV);
  ord->SetLife(true);
  EXPECT_EQ(Utf8(ord->Text()), "первого");
  // Five setters ran after the handler was attached, but just SetNum(1) counts; changes of case,
  // gender and animacy are silent.
  EXPECT_EQ(changes, 1);
  TCustomWord& base = *ord;
  EXPECT_EQ(Utf8(base.Text()), "первого");  // the virtual getter decides
}

TEST(TOrdWord, PublishesItsPropertiesInOrderAndRoundTrips) {
  std::vector<std::string> names;
  for (const auto* prop : TOrdWord::ClassInfo().Properties()) names.push_back(prop->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "Value", "OnChange", "Text", "Padeg", "SexWord", "Life", "Unit"}));

  TOrdWord ord(nullptr);
  ord.SetName("Ord1");
  // The values from here on differ from those a new component starts with, so a property lost in
  // writing or reading shows up as a mismatch.
  ord.SetNum(2000);
  ord.SetPadeg(wpR);
  ord.SetSexWord(wsNone);
  ord.SetLife(true);
  const platform::AnsiString text = platform::WriteComponentText(ord);
  std::unique_ptr<TComponent> copy(platform::ReadComponentText(text, nullptr));
  auto& read = dynamic_cast<TOrdWord&>(*copy);
  EXPECT_EQ(read.Value(), 2000);
  EXPECT_EQ(read.Padeg(), wpR);
  EXPECT_EQ(read.SexWord(), wsNone);
  EXPECT_TRUE(read.Life());
  EXPECT_EQ(Utf8(read.Text()), "двухтысячного");
  // Writing the copy again must give identical text, which also catches differences that the
  // getters above do not look at.
  EXPECT_EQ(platform::WriteComponentText(read), text);
}

TEST(TOrdWord, AgreesWithItsUnitNounAndKeepsItInFormFiles) {
  TOrdWord ord(nullptr);
  ord.SetName("Ord1");
  ord.SetNum(21);
  ord.SetPadeg(wpR);
  ord.SetUnit(Ansi("день"));
  EXPECT_EQ(Utf8(ord.Text()), "двадцать первого дня");
  const platform::AnsiString text = platform::WriteComponentText(ord);
  std::unique_ptr<TComponent> copy(platform::ReadComponentText(text, nullptr));
  EXPECT_EQ(Utf8(dynamic_cast<TOrdWord&>(*copy).Text()), "двадцать первого дня");
  // «дней» is a plural form, not the nominative singular that the setter accepts. The next line
  // checks that the earlier noun is still in use.
  EXPECT_THROW(ord.SetUnit(Ansi("дней")), platform::EConvertError);
  EXPECT_EQ(Utf8(ord.Text()), "двадцать первого дня");
  // The same bad noun inside form text surfaces as a read error, not as the conversion error that
  // a direct call to the setter raises.
  const platform::AnsiString bad = Ansi("object Ord1: TOrdWord\n  Unit = 'дней'\nend\n");
  EXPECT_THROW(platform::ReadComponentText(bad, nullptr), platform::EReadError);
}

}  // namespace
