#include "platform/dialogs.h"

#include <array>
#include <iostream>
#include <mutex>
#include <string>
#include <utility>

#include "platform/errors.h"
#include "platform/text.h"

namespace platform {
namespace {

// The caption of each dialog type; a custom dialog has none of its own.
constexpr std::array<std::string_view, 5> kCaptions = {"Warning", "Error", "Information", "Confirmation", ""};

// The result of each button, in the order of TMsgDlgBtn.
constexpr std::array<TModalResult, 12> kResults = {
    mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrHelp, mrClose,
};

// The presenter in force, guarded so that MessageDlg may run on any thread while another
// replaces it. Calls take a copy and run it outside the lock.
struct Presenter {
  std::mutex lock;
  TMessagePresenter current = &DefaultMessagePresenter;

  static Presenter& Instance() {
    static Presenter presenter;
    return presenter;
  }
};

// Every line break of the text, in any of the CR/LF pairings, as a single LF.
std::string WithLfBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') {
      out += c;
      continue;
    }
    out += '\n';
    const char pair = c == '\n' ? '\r' : '\n';
    if (i + 1 < text.size() && text[i + 1] == pair) ++i;
  }
  return out;
}

}  // namespace

TModalResult ModalResultOf(TMsgDlgBtn button) noexcept { return button < kResults.size() ? kResults[button] : mrNone; }

TModalResult DefaultMessagePresenter(std::string_view Msg, TMsgDlgType DlgType, const TMsgDlgButtons&, int) {
  const std::string_view caption = DlgType < kCaptions.size() ? kCaptions[DlgType] : "";
  if (!caption.empty()) std::cerr << caption << '\n';
  std::cerr << WithLfBreaks(AnsiToUtf8(Msg)) << std::endl;
  return mrNone;
}

TMessagePresenter SetMessagePresenter(TMessagePresenter presenter) {
  if (!presenter) presenter = &DefaultMessagePresenter;
  Presenter& shared = Presenter::Instance();
  const std::lock_guard lock(shared.lock);
  return std::exchange(shared.current, std::move(presenter));
}

TModalResult MessageDlg(std::string_view Msg, TMsgDlgType DlgType, const TMsgDlgButtons& Buttons, int HelpCtx) {
  // A copy, so a presenter that replaces itself while it runs is not destroyed under its feet.
  TMessagePresenter presenter;
  {
    Presenter& shared = Presenter::Instance();
    const std::lock_guard lock(shared.lock);
    presenter = shared.current;
  }
  return presenter(Msg, DlgType, Buttons, HelpCtx);
}

void Abort() { throw EAbort(); }

}  // namespace platform
