// Fuzzes the UTF-8 edit masks and format strings of the core against the Windows-1251 ones:
// sumtext::detail::LaidIntoEditMask and FormatWholeNumber beside platform::FormatMaskText and
// platform::FormatTo.
//
// Input: eight bytes of the number, then the mask in UTF-8.
//
// For every mask the Windows-1251 API can take, the core lays the number's digits, and the
// same digits moved on by 5 with the sign turned, into an edit mask as the same characters
// in UTF-8, one a position; and a format string formats the number to the same text, or
// refuses it just when Format refuses it.
#include <array>
#include <charconv>
#include <string>

#include "fuzz/check.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/mask_text.h"
#include "platform/text.h"
#include "sumtext/internal/number_mask.h"
#include "sumtext/internal/utf8.h"

namespace {

void CheckEditMask(std::string_view mask, std::string_view value) {
  const std::u32string laid = sumtext::detail::LaidIntoEditMask(mask, value);
  std::string core;
  sumtext::detail::AppendUtf8(core, laid);
  const platform::AnsiString cp1251 = platform::FormatMaskText(platform::Utf8ToAnsi(mask), value);
  fuzz::Require(core == platform::AnsiToUtf8(cp1251), "the edit mask shows the same text", core);
  fuzz::Require(laid.size() == cp1251.size(), "one character a position", core);
}

void CheckFormatString(std::string_view format, int64_t value) {
  std::string core = "before ";
  const bool formatted = sumtext::detail::FormatWholeNumber(core, format, value);
  platform::AnsiString cp1251 = "before ";
  const platform::FormatArg arg(value);
  try {
    platform::FormatTo(cp1251, platform::Utf8ToAnsi(format), std::span<const platform::FormatArg>(&arg, 1));
  } catch (const platform::EConvertError&) {
    fuzz::Require(!formatted, "a format string Format refuses is refused", core);
    fuzz::Require(core == "before ", "a refusal leaves the text as it was", core);
    return;
  }
  fuzz::Require(formatted, "a format string Format takes is taken", format);
  fuzz::Require(core == platform::AnsiToUtf8(cp1251), "the format string gives the same text", core);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto value = in.Take<int64_t>();
  const std::string_view mask = in.Rest();
  if (!sumtext::detail::Cp1251Lacks(mask).empty()) return 0;  // the Windows-1251 API cannot take it
  if (mask.find('%') != std::string_view::npos) {
    CheckFormatString(mask, value);
    return 0;
  }
  std::array<char, 24> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  const std::string number(text.data(), end);
  std::string other(number);
  for (char& c : other) c = c == '-' ? '+' : static_cast<char>('0' + (c - '0' + 5) % 10);
  CheckEditMask(mask, number);
  CheckEditMask(mask, other);
  return 0;
}
