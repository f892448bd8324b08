/*
 * Adapts the library's quoting and UTF-8 decoding to the command, which tells its two encodings
 * apart by a bool. Quote and AppendEscaped turn that bool into a QuoteEncoding and leave the work
 * to the library. InvalidUtf8At walks a text by the lengths Utf8SequenceLength gives.
 */
#include "cli/quote.h"

#include "sumtext/internal/utf8.h"
#include "sumtext/quote.h"

namespace sumtext::cli {
namespace {

QuoteEncoding EncodingOf(bool utf8) noexcept { return utf8 ? QuoteEncoding::utf8 : QuoteEncoding::windows1251; }

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text) noexcept {
  char32_t cp = 0;
  return text.empty() ? 0 : sumtext::detail::DecodeUtf8(text, 0, cp);
}

// The index moves by bytes but the count by characters: in "я\xFF" the bad byte is the third, and
// the result is 2.
std::optional<std::size_t> InvalidUtf8At(std::string_view text) noexcept {
  std::size_t character = 1;
  for (std::size_t i = 0; i < text.size(); ++character) {
    const std::size_t length = Utf8SequenceLength(text.substr(i));
    if (length == 0) return character;
    i += length;
  }
  return std::nullopt;
}

void AppendEscaped(std::string& out, std::string_view text, bool utf8) {
  sumtext::append_escaped(out, text, EncodingOf(utf8));
}

std::string Quote(std::string_view text, bool utf8) { return sumtext::quote(text, EncodingOf(utf8)); }

}  // namespace sumtext::cli
