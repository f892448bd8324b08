// Fuzzes platform::FormatMaskText.
//
// Input: the edit mask, a NUL byte, the value.
//
// Any mask and any value give some text and raise nothing. The length of the text is the
// mask's alone, whatever the value; a mask of literals alone shows them; an empty mask gives
// the value itself.
#include <string>

#include "fuzz/check.h"
#include "platform/errors.h"
#include "platform/mask_text.h"

namespace {

using platform::AnsiString;

// The characters that mean something in the body of a mask; every other one is a literal.
constexpr std::string_view kMaskCharacters = "09#LlAaCc\\!<>;";

AnsiString Masked(std::string_view mask, std::string_view value) {
  try {
    return platform::FormatMaskText(mask, value);
  } catch (const platform::Exception& e) {
    fuzz::Require(false, "FormatMaskText raises nothing", e.Message());
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto fields = fuzz::Input(data, size).Fields(2);
  const std::string_view mask = fields[0];
  const std::string_view value = fields[1];
  const AnsiString text = Masked(mask, value);
  if (mask.empty()) fuzz::Require(text == value, "an empty mask gives the value", text);
  if (!mask.empty() && mask.find_first_of(kMaskCharacters) == std::string_view::npos) {
    fuzz::Require(text == mask, "a mask of literals shows them", text);
  }
  // Without a value every input position shows the blank, so that text has the mask's length.
  const AnsiString blanks = Masked(mask, "");
  if (!blanks.empty()) fuzz::Require(text.size() == blanks.size(), "the text is as long as the mask", text);
  return 0;
}
