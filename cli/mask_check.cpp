#include "cli/mask_check.h"

#include <array>
#include <charconv>
#include <string>

#include "cli/grammar_options.h"
#include "cli/input_error.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/mask_text.h"

namespace sumtext::cli {

void CheckMask(const Settings& settings, std::string_view mask) {
  if (mask.find('%') == std::string_view::npos) return;  // an edit mask takes any text
  try {
    const platform::FormatArg arg(int64_t{0});
    platform::AnsiString out;
    platform::FormatTo(out, mask, std::span<const platform::FormatArg>(&arg, 1));
  } catch (const platform::Exception& e) {
    settings.RejectSaying(kMaskOption.longName, e.Message());
  }
}

// The mask is laid twice: with the number's characters, and with each digit moved on by 5
// and the sign turned. Where the two texts differ the mask shows a character of the number;
// the number is held whole when it shows every one.
void CheckMaskHolds(std::string_view mask, int64_t value) {
  if (mask.find('%') != std::string_view::npos) return;
  std::array<char, 24> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  const std::string_view number(text.data(), static_cast<std::size_t>(end - text.data()));
  std::string other(number);
  for (char& c : other) c = c == '-' ? '+' : static_cast<char>('0' + (c - '0' + 5) % 10);
  const platform::AnsiString laid = platform::FormatMaskText(mask, number);
  const platform::AnsiString moved = platform::FormatMaskText(mask, other);
  std::size_t shown = 0;
  for (std::size_t i = 0; i < laid.size(); ++i) shown += laid[i] != moved[i] ? 1 : 0;
  if (shown < number.size()) {
    throw InputError(value < 0 ? "does not fit the mask: its sign or some digit would be lost"
                               : "does not fit the mask: some digit would be lost");
  }
}

}  // namespace sumtext::cli
