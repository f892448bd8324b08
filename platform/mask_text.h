// platform/mask_text.h — lays a value into an edit mask.
//
//   platform::FormatMaskText("000 000;0;_", "123456");   // "123 456"
//   platform::FormatMaskText("(999) 000-00-00;0; ", "4951234567");
//
// Mask body, then optionally ";" and 0 or 1 (whether the value already holds the literal
// characters, default 1), then optionally ";" and the blank character (default "_").
// See the README for every mask character. A value character that does not fit its position
// shows as the blank; any mask and any value give some text.
#pragma once

#include <string_view>

#include "platform/export.h"
#include "platform/text.h"

namespace platform {

SUMTEXT_API AnsiString FormatMaskText(std::string_view editMask, std::string_view value);

}  // namespace platform
