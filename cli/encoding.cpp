#include "cli/encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "cli/names.h"
#include "cli/quote.h"
#include "platform/errors.h"
#include "platform/text.h"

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

std::optional<std::string> EncodingProblem(Encoding encoding, std::string_view text) {
  if (IsAscii(text)) return std::nullopt;
  if (IsUtf8(encoding)) {
    if (const auto at = InvalidUtf8At(text)) return "has invalid UTF-8 at character " + std::to_string(*at);
    return std::nullopt;
  }
  constexpr char kNoCharacter = '\x98';
  if (const std::size_t at = text.find(kNoCharacter); at != std::string_view::npos) {
    return "holds byte 0x98 at byte " + std::to_string(at + 1) + ", which is no Windows-1251 character";
  }
  return std::nullopt;
}

std::string_view AsUtf8(Encoding encoding, std::string_view text, std::string& scratch) {
  if (IsUtf8(encoding) || IsAscii(text)) return text;
  scratch.clear();
  platform::AppendAnsiAsUtf8(scratch, text);
  return scratch;
}

void AppendExternal(Encoding encoding, std::string_view utf8, std::string& out) {
  if (IsUtf8(encoding) || IsAscii(utf8)) {
    out += utf8;
    return;
  }
  try {
    out += platform::Utf8ToAnsi(utf8);
    return;
  } catch (const platform::Exception&) {
  }
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(utf8.substr(i)), 1);
    try {
      out += platform::Utf8ToAnsi(utf8.substr(i, length));
    } catch (const platform::Exception&) {
      out += '?';
    }
    i += length;
  }
}

std::string FromUtf8(Encoding encoding, std::string_view utf8) {
  std::string out;
  AppendExternal(encoding, utf8, out);
  return out;
}

}  // namespace sumtext::cli
