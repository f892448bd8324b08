// TAboutWord: the message it shows, the silent abort, and its class registration.
#include "package/about_word.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/class_registry.h"
#include "platform/component.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "recording_presenter.h"
#include "test_text.h"

namespace {

using namespace platform;
using svNumerals::TAboutWord;
using testing_dialogs::RecordingPresenter;

// The lines of a message split at its LF CR separators.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The search resumes two characters on, past the whole separator: "a\n\rb" is found at 1, gives
  // "a", and start becomes 3.
  for (std::size_t at; (at = text.find("\n\r", start)) != std::string::npos; start = at + 2) {
    lines.push_back(text.substr(start, at - start));
  }
  // The rest is added even when empty, so text without a separator is one line, and a separator at
  // the end shows up as an extra empty line.
  lines.push_back(text.substr(start));
  return lines;
}

// One way to construct the component: name labels a failed check, and create is expected to throw,
// so the pointer it would return is not used.
struct CreationPath {
  const char* name;
  std::function<TComponent*(TComponent* owner)> create;
};

const CreationPath kCreationPaths[] = {
    {"through its class reference", [](TComponent* owner) { return FindClass("TAboutWord").Create(owner); }},
    {"directly", [](TComponent* owner) -> TComponent* { return new TAboutWord(owner); }},
};

using AboutWord = RecordingPresenter;

// The sibling gives the owner one component beforehand, so a count of 1 after the abort shows that
// the unfinished component is off the owner's list, and the pointer check shows that the one left
// is the sibling.
TEST_F(AboutWord, EachAttemptShowsTheMessageOnceThenAbortsLeavingTheOwnerAsItWas) {
  TComponent owner(nullptr);
  auto* sibling = new TComponent(&owner);
  sibling->SetName("Sibling");
  for (const CreationPath& path : kCreationPaths) {
    for (int attempt = 1; attempt <= 2; ++attempt) {
      // Messages are recorded across attempts; without clearing, the second attempt would count 2
      // and hide whether each showed exactly one.
      shown_.clear();
      EXPECT_THROW(path.create(&owner), EAbort) << path.name;
      // ASSERT rather than EXPECT, because shown_[0] is read next and must exist.
      ASSERT_EQ(shown_.size(), 1u) << path.name << ", attempt " << attempt;
      EXPECT_EQ(shown_[0].type, mtInformation);
      EXPECT_EQ(shown_[0].buttons, TMsgDlgButtons{mbOK});
      EXPECT_EQ(shown_[0].helpCtx, 0);
      ASSERT_EQ(owner.ComponentCount(), 1) << path.name;
      EXPECT_EQ(owner.Components(0), sibling);
    }
  }
}

TEST_F(AboutWord, WithoutAnOwnerItAbortsAsWell) {
  EXPECT_THROW(std::make_unique<TAboutWord>(nullptr), EAbort);
  EXPECT_EQ(shown_.size(), 1u);
}

TEST_F(AboutWord, MessageHasFifteenLinesSeparatedByLfCr) {
  EXPECT_THROW(std::make_unique<TAboutWord>(nullptr), EAbort);
  ASSERT_EQ(shown_.size(), 1u);
  const std::string& text = shown_[0].utf8;
  const std::vector<std::string> lines = Lines(text);
  // Stops the test on a wrong count, since the checks below index lines up to 14.
  ASSERT_EQ(lines.size(), 15u) << "fourteen LF CR separators, none after the last line";
  for (const std::string& line : lines) {
    // Lines consumes only LF CR pairs, so a lone CR or LF, or a pair in the usual CR LF order,
    // stays inside a line and is caught here.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a stray line break in '" << line << "'";
  }
  const std::vector<std::string> description = {
      "Перевод числа в число словами со скло-",
      "нением по падежам Русского языка.",
      "  Свойство Value для записи числового зна-",
      "чения не отображается в редакторе свойств",
      "т. к. имеет целый тип Int64 (нестандартный)",
      "для чтения  используется  свойство  компо-",
      "нента: Text",
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 8), description);
  EXPECT_EQ(lines[0].find_first_not_of(' '), 11u) << "the title is indented by eleven spaces";
  EXPECT_EQ(lines[0].back(), '.');
  EXPECT_EQ(lines[8], "");
  EXPECT_NE(lines[9], "") << "the credit line";
  EXPECT_EQ(lines[10], "");
  for (int i : {11, 12, 13}) EXPECT_NE(lines[i], "") << "line " << i + 1;
  EXPECT_EQ(lines[14].front(), ' ') << "the address is indented";
  EXPECT_NE(lines[14].find('@'), std::string::npos);
}

// With a presenter that throws, its own exception must reach the caller in place of EAbort, and
// the owner must still end up with no components.
TEST_F(AboutWord, APresenterFailureReplacesTheAbortAndStillLeavesNothing) {
  SetMessagePresenter([](std::string_view, TMsgDlgType, const TMsgDlgButtons&, int) -> TModalResult {
    throw std::runtime_error("no display");
  });
  TComponent owner(nullptr);
  EXPECT_THROW(FindClass("TAboutWord").Create(&owner), std::runtime_error);
  EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST_F(AboutWord, IsRegisteredByNameAsAComponent) {
  // The name is looked up in lower case, while ClassName below must give the registered spelling,
  // so the lookup has to ignore letter case.
  const TComponentClass& cls = FindClass("taboutword");
  // Addresses are compared: the registry must hand back the class's own ClassInfo object, not an
  // equal copy.
  EXPECT_EQ(&cls, &TAboutWord::ClassInfo());
  EXPECT_EQ(cls.ClassName(), "TAboutWord");
  EXPECT_EQ(cls.ClassParent(), &TComponent::ClassInfo());
  EXPECT_TRUE(cls.OwnProperties().empty());
}

}  // namespace
