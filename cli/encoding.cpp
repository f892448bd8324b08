#include "cli/encoding.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "cli/cp1251_blocks.h"
#include "cli/names.h"
#include "cli/quote.h"

namespace sumtext::cli {
namespace {

// The characters of the bytes 0x80..0xFF of Windows-1251, by code point. 0x98 is no
// character; it stands for U+0098, so that the byte survives a round trip.
// clang-format off
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80 Ђ Ѓ ‚ ѓ „ … † ‡
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88 € ‰ Љ ‹ Њ Ќ Ћ Џ
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90 ђ ‘ ’ “ ” • – —
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98 (none) ™ љ › њ ќ ћ џ
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0 no-break space Ў ў Ј ¤ Ґ ¦ §
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8 Ё © Є « ¬ soft hyphen ® Ї
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0 ° ± І і ґ µ ¶ ·
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8 ё № є » ј Ѕ ѕ ї
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0 А Б В Г Д Е Ж З
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8 И Й К Л М Н О П
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0 Р С Т У Ф Х Ц Ч
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8 Ш Щ Ъ Ы Ь Э Ю Я
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0 а б в г д е ж з
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8 и й к л м н о п
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0 р с т у ф х ц ч
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8 ш щ ъ ы ь э ю я
};
// clang-format on

// The UTF-8 of each byte 0x80..0xFF: two or three bytes, the fourth never used.
struct Utf8Bytes {
  std::array<char, 4> bytes{};
  unsigned char size = 0;
};

constexpr std::array<Utf8Bytes, 128> MakeUtf8OfHighHalf() {
  std::array<Utf8Bytes, 128> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const char32_t cp = kHighHalf[i];
    Utf8Bytes& u = table[i];
    if (cp < 0x800) {
      u.bytes = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
      u.size = 2;
    } else {
      u.bytes = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                 static_cast<char>(0x80 | (cp & 0x3F))};
      u.size = 3;
    }
  }
  return table;
}

constexpr std::array<Utf8Bytes, 128> kUtf8OfHighHalf = MakeUtf8OfHighHalf();

// The byte of each two-byte UTF-8 character by the low bits of its two bytes; '?' for a
// character the code page lacks. The library writes two of those, in the abbreviations of
// square and cubic units («м²», «м³»), which documents in Windows-1251 write «м2», «м3».
using TwoByteTable = std::array<std::array<char, 64>, 32>;

constexpr TwoByteTable MakeTwoByteTable() {
  TwoByteTable table{};
  for (auto& row : table) row.fill('?');
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] < 0x800) table[kHighHalf[i] >> 6][kHighHalf[i] & 0x3F] = static_cast<char>(0x80 + i);
  }
  table[0xB2 >> 6][0xB2 & 0x3F] = '2';
  table[0xB3 >> 6][0xB3 & 0x3F] = '3';
  return table;
}

constexpr TwoByteTable kTwoByte = MakeTwoByteTable();

// The byte of a code point of three UTF-8 bytes (dashes, quotes, the euro), or '?'.
constexpr char ThreeByteCharacter(char32_t cp) noexcept {
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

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
  // Each byte takes at most three in UTF-8; every one is copied as four, the next
  // overwriting what is not its own.
  scratch.resize(3 * text.size() + 1);
  char* to = scratch.data();
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      *to++ = c;
      continue;
    }
    const Utf8Bytes& u = kUtf8OfHighHalf[byte - 0x80];
    std::memcpy(to, u.bytes.data(), u.bytes.size());
    to += u.size;
  }
  scratch.resize(static_cast<std::size_t>(to - scratch.data()));
  return scratch;
}

namespace {

// Converts the one character at utf8[read], writing its byte at out[written].
void OneCharacter(std::string_view utf8, char* out, std::size_t& read, std::size_t& written) noexcept {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  const unsigned c = byte(read);
  const std::size_t length = c < 0x80 ? 1 : Utf8SequenceLength(utf8.substr(read));
  char converted = '?';  // a character beyond U+FFFF is none of the code page's
  if (length <= 1) {
    converted = static_cast<char>(c);  // ASCII, or a byte that starts no character, kept as it is
  } else if (length == 2) {
    converted = kTwoByte[c & 0x1F][byte(read + 1) & 0x3F];
  } else if (length == 3) {
    converted = ThreeByteCharacter(((c & 0x0F) << 12) | ((byte(read + 1) & 0x3F) << 6) | (byte(read + 2) & 0x3F));
  }
  read += length == 0 ? 1 : length;
  out[written++] = converted;
}

}  // namespace

std::size_t ToCp1251(std::string_view utf8, char* out, std::size_t block) noexcept {
  // Blocks of ASCII and А..я at once, anything else one character at a time.
  std::size_t read = 0;
  std::size_t written = 0;
  while (read < utf8.size()) {
    if (read > 0) Cp1251Blocks(utf8, out, read, written, block);
    if (read == utf8.size()) break;
    const auto c = static_cast<unsigned char>(utf8[read]);
    const auto before = static_cast<unsigned char>(read > 0 ? utf8[read - 1] : 0);
    if ((before & 0xFE) == 0xD0 && (c & 0xC0) == 0x80) {
      // The second byte of a letter whose first byte ended the last block: a first byte
      // converted alone is followed by no second byte.
      out[written++] = kTwoByte[before & 0x1F][c & 0x3F];
      ++read;
    } else if (const auto next = static_cast<unsigned char>(read + 1 < utf8.size() ? utf8[read + 1] : 0);
               c < 0x80 || ((c & 0xE0) == 0xC0 && (next & 0xC0) == 0x80 && c >= 0xC2)) {
      // ASCII, and the characters of two bytes, the Russian letters among them, without a
      // call: where no block is converted at once, they are the most of the text.
      out[written++] = c < 0x80 ? static_cast<char>(c) : kTwoByte[c & 0x1F][next & 0x3F];
      read += c < 0x80 ? 1 : 2;
    } else {
      OneCharacter(utf8, out, read, written);
    }
  }
  return written;
}

void AppendExternal(Encoding encoding, std::string_view utf8, std::string& out) {
  if (IsUtf8(encoding) || IsAscii(utf8)) {
    out += utf8;
    return;
  }
  const std::size_t start = out.size();
  out.resize(start + utf8.size());
  out.resize(start + ToCp1251(utf8, out.data() + start, WidestBlock()));
}

std::string FromUtf8(Encoding encoding, std::string_view utf8) {
  std::string out;
  AppendExternal(encoding, utf8, out);
  return out;
}

}  // namespace sumtext::cli
