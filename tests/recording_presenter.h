// tests/recording_presenter.h — a fixture that records every message dialog shown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"
#include "test_text.h"

namespace testing_dialogs {

struct ShownMessage {
  std::string utf8;
  platform::TMsgDlgType type;
  platform::TMsgDlgButtons buttons;
  int helpCtx;
};

// Installs a presenter that records every message and answers with result; puts the one
// before it back at the end.
class RecordingPresenter : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = platform::SetMessagePresenter(
        [this](std::string_view msg, platform::TMsgDlgType type, const platform::TMsgDlgButtons& buttons, int helpCtx) {
          shown_.push_back({testing_text::Utf8(msg), type, buttons, helpCtx});
          return result_;
        });
  }
  void TearDown() override { platform::SetMessagePresenter(previous_); }

  std::vector<ShownMessage> shown_;
  platform::TModalResult result_ = platform::mrOk;
  platform::TMessagePresenter previous_;
};

}  // namespace testing_dialogs
