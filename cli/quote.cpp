#include "cli/quote.h"

#include "sumtext/quote.h"

namespace sumtext::cli {
namespace {

QuoteEncoding EncodingOf(bool utf8) noexcept { return utf8 ? QuoteEncoding::utf8 : QuoteEncoding::windows1251; }

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text) noexcept {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  // The length a lead byte announces, the bits it holds and the least code point that needs
  // that length: anything below it is an overlong form.
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    least = 0x10000;
  } else {
    return 0;
  }
  if (length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  return cp < least || cp > 0x10FFFF || surrogate ? 0 : length;
}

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
