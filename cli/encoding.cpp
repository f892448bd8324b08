#include "cli/encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "cli/names.h"
#include "cli/quote.h"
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

// The Windows-1251 byte of each UTF-8 character it has, made once from the library's own
// table of the code page: two-byte characters (Cyrillic among them) by a table of their two
// bytes, the few three-byte ones (dashes, quotes, the euro) in a list.
class Cp1251Bytes {
 public:
  static const Cp1251Bytes& Get() {
    static const Cp1251Bytes kBytes;
    return kBytes;
  }

  // The bytes of the two-byte characters by the low bits of their two bytes; '?' for those
  // the code page lacks.
  using TwoByteTable = char[32][64];

  // The byte of one UTF-8 character of any length, or '?' for one the code page lacks.
  char Of(std::string_view character) const noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    if (character.size() == 1) return character[0];
    if (character.size() == 2) return twoBytes_[byte(0) & 0x1F][byte(1) & 0x3F];
    for (const auto& [text, b] : threeBytes_) {
      if (text == character) return b;
    }
    return '?';
  }

 private:
  Cp1251Bytes() {
    for (auto& row : twoBytes_) std::fill(std::begin(row), std::end(row), '?');
    for (int c = 0x80; c <= 0xFF; ++c) {
      const char ansi = static_cast<char>(c);
      std::string text;
      platform::AppendAnsiAsUtf8(text, std::string_view(&ansi, 1));
      const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
      if (text.size() == 2) {
        twoBytes_[byte(0) & 0x1F][byte(1) & 0x3F] = ansi;
      } else if (text.size() == 3) {
        threeBytes_.emplace_back(text, ansi);
      }
    }
  }

  TwoByteTable twoBytes_;
  std::vector<std::pair<std::string, char>> threeBytes_;
};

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
  // No character takes more bytes in Windows-1251 than in UTF-8: the bytes are written in
  // place, and the rest cut off. The Russian letters А..я are two bytes that map to one by
  // adding a constant; everything else goes through the code page's table.
  const Cp1251Bytes& bytes = Cp1251Bytes::Get();
  const auto* const first = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t size = utf8.size();
  const std::size_t start = out.size();
  out.resize(start + size);
  char* to = out.data() + start;
  for (std::size_t i = 0; i < size;) {
    const unsigned c = first[i];
    const unsigned next = i + 1 < size ? first[i + 1] : 0;
    if (c < 0x80) {
      *to++ = static_cast<char>(c);
      ++i;
    } else if (c == 0xD0 && next >= 0x90 && next <= 0xBF) {  // А..п
      *to++ = static_cast<char>(next + 0x30);
      i += 2;
    } else if (c == 0xD1 && next >= 0x80 && next <= 0x8F) {  // р..я
      *to++ = static_cast<char>(next + 0x70);
      i += 2;
    } else {
      const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(utf8.substr(i)), 1);
      *to++ = bytes.Of(utf8.substr(i, length));
      i += length;
    }
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
}

std::string FromUtf8(Encoding encoding, std::string_view utf8) {
  std::string out;
  AppendExternal(encoding, utf8, out);
  return out;
}

}  // namespace sumtext::cli
