#include "cli/quote.h"


namespace sumtext::cli {
namespace {

constexpr std::string_view kEllipsisUtf8 = "\xE2\x80\xA6";
constexpr std::string_view kEllipsisCp1251 = "\x85";

unsigned Byte(std::string_view text, std::size_t i) noexcept { return static_cast<unsigned char>(text[i]); }

bool IsContinuation(unsigned byte) noexcept { return (byte & 0xC0) == 0x80; }

void AppendHex(std::string& out, unsigned byte) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

// A byte that a terminal may act on: C0 controls and DEL; in Windows-1251 also 0x98, which
// has no character.
bool IsControl(unsigned byte, bool utf8) noexcept { return byte < 0x20 || byte == 0x7F || (!utf8 && byte == 0x98); }

// Appends the character at text[i] as it should show, and returns its length in bytes.
std::size_t AppendCharacter(std::string& out, std::string_view text, std::size_t i, bool utf8) {
  const unsigned byte = Byte(text, i);
  if (IsControl(byte, utf8)) {
    switch (byte) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: AppendHex(out, byte);
    }
    return 1;
  }
  if (!utf8 || byte < 0x80) {
    out += static_cast<char>(byte);
    return 1;
  }
  const std::size_t length = Utf8SequenceLength(text.substr(i));
  // U+0080 to U+009F are the C1 controls, which some terminals obey as well.
  const bool c1 = length == 2 && byte == 0xC2 && Byte(text, i + 1) < 0xA0;
  if (length == 0 || c1) {
    for (std::size_t k = 0; k < (c1 ? 2 : 1); ++k) AppendHex(out, Byte(text, i + k));
    return c1 ? 2 : 1;
  }
  out.append(text.substr(i, length));
  return length;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text) noexcept {
  if (text.empty()) return 0;
  const unsigned lead = Byte(text, 0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned low = 0x80;  // the range of the second byte, narrower after some leads
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  const unsigned second = Byte(text, 1);
  if (second < low || second > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!IsContinuation(Byte(text, k))) return 0;
  }
  return length;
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
  for (std::size_t i = 0; i < text.size();) i += AppendCharacter(out, text, i, utf8);
}

std::string Quote(std::string_view text, bool utf8) {
  std::string out(1, '\'');
  std::size_t i = 0;
  for (std::size_t shown = 0; i < text.size() && shown < kQuotedCharacters; ++shown) {
    i += AppendCharacter(out, text, i, utf8);
  }
  if (i < text.size()) out += utf8 ? kEllipsisUtf8 : kEllipsisCp1251;
  out += '\'';
  return out;
}

}  // namespace sumtext::cli
