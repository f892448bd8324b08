#include "cli/encoding.h"

#include <algorithm>

namespace sumtext {
namespace {

bool IsAscii(std::string_view text) noexcept {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::optional<Encoding> ParseEncoding(std::string_view name) noexcept {
  if (name == "utf8" || name == "utf-8") return Encoding::kUtf8;
  if (name == "cp1251" || name == "windows-1251") return Encoding::kCp1251;
  return std::nullopt;
}

platform::AnsiString ToAnsi(Encoding encoding, std::string_view text) {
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

}  // namespace sumtext
