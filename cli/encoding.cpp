#include "cli/encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "cli/names.h"
#include "platform/errors.h"

namespace sumtext::cli {
namespace {

// Eight bytes at a time, as no byte of ASCII has its high bit set.
bool IsAscii(std::string_view text) noexcept {
  uint64_t bits = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t eight;
    std::memcpy(&eight, text.data() + i, sizeof eight);
    bits |= eight;
  }
  for (; i < text.size(); ++i) bits |= static_cast<unsigned char>(text[i]);
  return (bits & 0x8080808080808080) == 0;
}

}  // namespace

std::optional<Encoding> ParseEncoding(std::string_view name) noexcept {
  for (const std::string_view utf8 : {"utf8", "utf-8"}) {
    if (SameName(name, utf8)) return Encoding::kUtf8;
  }
  for (const std::string_view cp1251 : {"cp1251", "windows-1251"}) {
    if (SameName(name, cp1251)) return Encoding::kCp1251;
  }
  return std::nullopt;
}

platform::AnsiString ToAnsi(Encoding encoding, std::string_view text) {
  constexpr char kNoCharacter = '\x98';
  if (const std::size_t at = text.find(kNoCharacter); encoding == Encoding::kCp1251 && at != std::string_view::npos) {
    throw platform::EConvertError("Byte 0x98 at byte " + std::to_string(at + 1) + " is no Windows-1251 character");
  }
  platform::AnsiString scratch;
  return platform::AnsiString(Decode(encoding, text, scratch));
}

std::string_view Decode(Encoding encoding, std::string_view text, platform::AnsiString& scratch) {
  if (encoding == Encoding::kCp1251 || IsAscii(text)) return text;
  scratch = platform::Utf8ToAnsi(text);
  return scratch;
}

void AppendExternal(Encoding encoding, std::string_view ansi, std::string& out) {
  if (encoding == Encoding::kCp1251) {
    out += ansi;
  } else {
    platform::AppendAnsiAsUtf8(out, ansi);
  }
}

std::string FromUtf8(Encoding encoding, std::string_view utf8) {
  return encoding == Encoding::kCp1251 ? platform::Utf8ToAnsi(utf8) : std::string(utf8);
}

}  // namespace sumtext::cli
