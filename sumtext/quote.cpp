// The one way every message shows a text: escaped, and cut short.
#include "sumtext/quote.h"

#include "sumtext/internal/utf8.h"

namespace sumtext {
namespace {

constexpr std::string_view kEllipsisUtf8 = "\xE2\x80\xA6";
constexpr std::string_view kEllipsisCp1251 = "\x85";

unsigned Byte(std::string_view text, std::size_t i) noexcept { return static_cast<unsigned char>(text[i]); }

void AppendHex(std::string& out, unsigned byte) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

// A byte that a terminal may act on: C0 controls and DEL; in Windows-1251 also 0x98, which
// has no character.
bool IsControl(unsigned byte, bool utf8) noexcept { return byte < 0x20 || byte == 0x7F || (!utf8 && byte == 0x98); }

void AppendControl(std::string& out, unsigned byte) {
  switch (byte) {
    case '\t': out += "\\t"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    default: AppendHex(out, byte);
  }
}

// Appends the character at text[i] as it should show, and returns its length in bytes.
std::size_t AppendCharacter(std::string& out, std::string_view text, std::size_t i, bool utf8) {
  const unsigned byte = Byte(text, i);
  if (IsControl(byte, utf8)) {
    AppendControl(out, byte);
    return 1;
  }
  if (!utf8 || byte < 0x80) {
    out += static_cast<char>(byte);
    return 1;
  }
  char32_t cp = 0;
  const std::size_t length = detail::DecodeUtf8(text, i, cp);
  if (length == 0) {
    AppendHex(out, byte);
    return 1;
  }
  // U+0080 to U+009F are the C1 controls, which some terminals obey as well.
  if (cp < 0xA0) {
    for (std::size_t k = 0; k < length; ++k) AppendHex(out, Byte(text, i + k));
  } else {
    out.append(text.substr(i, length));
  }
  return length;
}

}  // namespace

void append_escaped(std::string& out, std::string_view text, QuoteEncoding encoding) {
  const bool utf8 = encoding == QuoteEncoding::utf8;
  for (std::size_t i = 0; i < text.size();) i += AppendCharacter(out, text, i, utf8);
}

std::string quote(std::string_view text, QuoteEncoding encoding) {
  const bool utf8 = encoding == QuoteEncoding::utf8;
  std::string out(1, '\'');
  std::size_t i = 0;
  for (std::size_t shown = 0; i < text.size() && shown < kQuotedCharacters; ++shown) {
    i += AppendCharacter(out, text, i, utf8);
  }
  if (i < text.size()) out += utf8 ? kEllipsisUtf8 : kEllipsisCp1251;
  out += '\'';
  return out;
}

}  // namespace sumtext
