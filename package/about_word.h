// package/about_word.h — TAboutWord: the About entry of the component set.
//
//   try {
//     platform::FindClass("TAboutWord").Create(form);   // shows the About message
//   } catch (const platform::EAbort&) {
//     // always ends here: the component is never created, and form holds nothing new
//   }
//
// Dropping it on a form in a designer shows what the component set does and how to reach
// its authors, then quietly cancels the drop. The message goes through platform::MessageDlg,
// so a host shows it with whatever presenter it installed (see platform/dialogs.h).
#pragma once

#include "platform/component.h"
#include "platform/export.h"

namespace svNumerals {

class SUMTEXT_API TAboutWord : public platform::TComponent {
 public:
  // Shows the About message once (information, OK alone, help context 0), then raises
  // platform::EAbort. The half-built component leaves its owner as the exception passes.
  explicit TAboutWord(platform::TComponent* AOwner);
  static const platform::TComponentClass& ClassInfo();
  const platform::TComponentClass& ClassType() const override;
};

}  // namespace svNumerals
