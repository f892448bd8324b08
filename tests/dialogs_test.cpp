// The message dialog, its presenters and modal results, and the silent exception.
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "recording_presenter.h"
#include "test_text.h"

namespace {

using namespace platform;
using testing_dialogs::RecordingPresenter;
using testing_text::Ansi;

using MessageDialog = RecordingPresenter;

// Checks that MessageDlg hands its arguments to the current presenter and returns that presenter's
// answer. The fixture's presenter records each call in shown_ and answers with result_, so a test
// sets result_ before the dialog and reads shown_ after it. SetMessagePresenter swaps the
// presenter and returns the one before, which lets a test put in its own and then go back. The
// tests without the fixture cover the button results, the enumeration values and Abort.
TEST_F(MessageDialog, HandsEverythingToThePresenterAndReturnsItsResult) {
  result_ = mrNo;
  const TModalResult got = MessageDlg(Ansi("Сохранить изменения?"), mtConfirmation, {mbNo, mbYes, mbCancel}, 42);
  EXPECT_EQ(got, mrNo);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].utf8, "Сохранить изменения?");
  EXPECT_EQ(shown_[0].type, mtConfirmation);
  EXPECT_EQ(shown_[0].buttons, (TMsgDlgButtons{mbYes, mbNo, mbCancel}));
  EXPECT_EQ(shown_[0].helpCtx, 42);
}

TEST_F(MessageDialog, ReplacingThePresenterReturnsTheOneBefore) {
  int otherCalls = 0;
  // The lambda holds otherCalls by reference, so it must not stay installed after this test
  // returns.
  TMessagePresenter mine = SetMessagePresenter([&](std::string_view, TMsgDlgType, const TMsgDlgButtons&, int) {
    ++otherCalls;
    return mrCancel;
  });
  EXPECT_EQ(MessageDlg("x", mtWarning, {mbOK}, 0), mrCancel);
  EXPECT_TRUE(shown_.empty());
  SetMessagePresenter(mine);
  EXPECT_EQ(MessageDlg("y", mtWarning, {mbOK}, 0), mrOk);
  EXPECT_EQ(otherCalls, 1);
  EXPECT_EQ(shown_.size(), 1u);
}

TEST_F(MessageDialog, AnEmptyPresenterRestoresTheDefaultWhichWritesUtf8ToStandardError) {
  SetMessagePresenter(nullptr);
  // Capturing has to start before the dialog, or its output would be missed.
  testing::internal::CaptureStderr();
  const TModalResult got = MessageDlg(Ansi("Первая строка\n\rвторая\r\nтретья"), mtInformation, {mbOK}, 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(got, mrNone) << "the default presenter waits for no one";
  // The type name comes first, and both \n\r and \r\n become a single line break.
  EXPECT_EQ(err, "Information\nПервая строка\nвторая\nтретья\n");
  EXPECT_TRUE(shown_.empty());
}

// Dialogs shown on several threads while another thread keeps replacing the presenter:
// each dialog is shown by one whole presenter, the one before or the one after.
TEST_F(MessageDialog, ThePresenterMayBeReplacedWhileOtherThreadsShowDialogs) {
  const TMessagePresenter yes = [](std::string_view, TMsgDlgType, const TMsgDlgButtons&, int) { return mrYes; };
  const TMessagePresenter no = [](std::string_view, TMsgDlgType, const TMsgDlgButtons&, int) { return mrNo; };
  // Installed before the threads start: the recorder's mrOk would be counted as wrong.
  SetMessagePresenter(yes);
  std::atomic<bool> done{false};
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      while (!done) {
        const TModalResult got = MessageDlg("?", mtConfirmation, {mbYes, mbNo}, 0);
        if (got != mrYes && got != mrNo) ++wrong;
      }
    });
  }
  for (int i = 0; i < 2000; ++i) SetMessagePresenter(i % 2 == 0 ? no : yes);
  // The threads loop until this is set, so it must come before the joins.
  done = true;
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong, 0);
}

TEST(ModalResult, EachButtonHasItsOwnResult) {
  struct Case {
    TMsgDlgBtn button;
    TModalResult want;
  };
  constexpr Case kCases[] = {
      {mbYes, mrYes},     {mbNo, mrNo},         {mbOK, mrOk},   {mbCancel, mrCancel},   {mbAbort, mrAbort},
      {mbRetry, mrRetry}, {mbIgnore, mrIgnore}, {mbAll, mrAll}, {mbNoToAll, mrNoToAll}, {mbYesToAll, mrYesToAll},
      {mbHelp, mrHelp},   {mbClose, mrClose},
  };
  for (const Case& c : kCases) EXPECT_EQ(ModalResultOf(c.button), c.want) << int(c.button);
}

// Pins a few numeric values, so that reordering the enumerations fails here.
TEST(ModalResult, EnumerationsKeepTheirClassicOrdinals) {
  EXPECT_EQ(mtInformation, 2);
  EXPECT_EQ(mtCustom, 4);
  EXPECT_EQ(mbOK, 2);
  EXPECT_EQ(mbClose, 11);
}

TEST(Abort, RaisesTheSilentException) { EXPECT_THROW(Abort(), EAbort); }

}  // namespace
