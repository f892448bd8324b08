#include "cli/encoding.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace sumtext {
namespace {

// The UTF-8 bytes of every Windows-1251 byte, taken once from the library's own conversion,
// so that a line is converted by lookup. An entry holds up to three bytes and, last, their
// count, so that one four-byte copy moves a character.
using Utf8Entry = std::array<char, 4>;

std::array<Utf8Entry, 256> MakeUtf8Table() {
  std::array<Utf8Entry, 256> table{};
  for (std::size_t b = 0; b < table.size(); ++b) {
    const char c = static_cast<char>(b);
    const std::string utf8 = platform::AnsiToUtf8(std::string_view(&c, 1));
    std::copy(utf8.begin(), utf8.end(), table[b].begin());
    table[b][3] = static_cast<char>(utf8.size());
  }
  return table;
}

void AppendUtf8(std::string_view ansi, std::string& out) {
  static const std::array<Utf8Entry, 256> kTable = MakeUtf8Table();
  const std::size_t start = out.size();
  out.resize(start + 3 * ansi.size() + 1);  // the last copy writes one byte past the text
  char* next = out.data() + start;
  for (const char c : ansi) {
    const Utf8Entry& entry = kTable[static_cast<unsigned char>(c)];
    std::memcpy(next, entry.data(), entry.size());
    next += entry[3];
  }
  out.resize(static_cast<std::size_t>(next - out.data()));
}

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
    AppendUtf8(ansi, out);
  }
}

std::string FromUtf8(Encoding encoding, std::string_view utf8) {
  return encoding == Encoding::kCp1251 ? platform::Utf8ToAnsi(utf8) : std::string(utf8);
}

}  // namespace sumtext
