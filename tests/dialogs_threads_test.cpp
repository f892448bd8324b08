// MessageDlg and SetMessagePresenter used from several threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/dialogs.h"

namespace {

using namespace platform;

// Dialogs shown on several threads while another thread keeps replacing the presenter:
// each dialog is shown by one whole presenter, the one before or the one after.
TEST(MessageDialogThreads, ThePresenterMayBeReplacedWhileOtherThreadsShowDialogs) {
  const TMessagePresenter yes = [](std::string_view, TMsgDlgType, const TMsgDlgButtons&, int) { return mrYes; };
  const TMessagePresenter no = [](std::string_view, TMsgDlgType, const TMsgDlgButtons&, int) { return mrNo; };
  const TMessagePresenter previous = SetMessagePresenter(yes);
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
  done = true;
  for (std::thread& t : threads) t.join();
  SetMessagePresenter(previous);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
