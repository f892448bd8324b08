// FormatMaskText: the core's edit mask, with the Windows-1251 text converted at its boundary.
#include "platform/mask_text.h"

#include <string>

#include "sumtext/internal/number_mask.h"

namespace platform {

AnsiString FormatMaskText(std::string_view editMask, std::string_view value) {
  std::string utf8;
  sumtext::detail::AppendUtf8(utf8, sumtext::detail::LaidIntoEditMask(AnsiToUtf8(editMask), AnsiToUtf8(value)));
  return Utf8ToAnsi(utf8);  // every character came from the Windows-1251 text
}

}  // namespace platform
