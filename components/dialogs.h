// platform/dialogs.h — the modal message dialog, its presenter, and the silent exception.
//
//   if (platform::MessageDlg(Utf8ToAnsi("Сохранить?"), platform::mtConfirmation,
//                            {platform::mbYes, platform::mbNo}, 0) == platform::mrYes) Save();
//
//   auto previous = platform::SetMessagePresenter(
//       [](std::string_view msg, platform::TMsgDlgType, const platform::TMsgDlgButtons&, int) {
//         Log(msg);
//         return platform::mrOk;
//       });
//   platform::SetMessagePresenter(previous);   // puts the earlier presenter back
//
//   platform::Abort();   // throws platform::EAbort, which default handling swallows silently
//
// MessageDlg hands the request to the current presenter and returns what it returns. A host
// with a user interface installs a presenter that shows a real dialog; the default one
// writes the message as UTF-8 to standard error and returns mrNone at once, so nothing
// waits for a user who is not there.
//
// MessageDlg and SetMessagePresenter may be called on any thread. A dialog runs its
// presenter on the caller's thread, the one in force when it began, even if another thread
// replaces it meanwhile; a presenter used so must itself be safe on those threads.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string_view>

#include "platform/export.h"

namespace platform {

// The kind of a message dialog: its caption and icon.
enum TMsgDlgType : uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// The buttons a message dialog can offer.
enum TMsgDlgBtn : uint8_t {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp,
  mbClose,
};

// A set of buttons, e.g. {mbYes, mbNo}; a presenter shows them in the order of TMsgDlgBtn.
using TMsgDlgButtons = std::set<TMsgDlgBtn>;

// What a dialog returns: the button the user pressed, or mrNone when none was.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrClose = 8;
inline constexpr TModalResult mrHelp = 9;
inline constexpr TModalResult mrAll = 10;
inline constexpr TModalResult mrNoToAll = 11;
inline constexpr TModalResult mrYesToAll = 12;

// The result a dialog returns when the user presses that button.
SUMTEXT_API TModalResult ModalResultOf(TMsgDlgBtn button) noexcept;

// Shows a message (Windows-1251) and returns the result of the button pressed.
using TMessagePresenter =
    std::function<TModalResult(std::string_view Msg, TMsgDlgType DlgType, const TMsgDlgButtons& Buttons, int HelpCtx)>;

// Writes the dialog's caption and message to standard error as UTF-8, every line break
// (LF, CR, CR LF or LF CR) as one LF, and returns mrNone.
SUMTEXT_API TModalResult DefaultMessagePresenter(std::string_view Msg, TMsgDlgType DlgType,
                                                 const TMsgDlgButtons& Buttons, int HelpCtx);

// Makes presenter the one MessageDlg uses and returns the one it replaces. An empty
// presenter puts DefaultMessagePresenter back.
SUMTEXT_API TMessagePresenter SetMessagePresenter(TMessagePresenter presenter);

// Shows Msg through the current presenter and returns its result; whatever the presenter
// raises propagates.
SUMTEXT_API TModalResult MessageDlg(std::string_view Msg, TMsgDlgType DlgType, const TMsgDlgButtons& Buttons,
                                    int HelpCtx);

// Raises EAbort, the silent exception: it cancels the operation in progress, and the
// application's default handling swallows it without a message.
[[noreturn]] SUMTEXT_API void Abort();

}  // namespace platform
