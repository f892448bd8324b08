#include "platform/text.h"

#include <algorithm>
#include <cstring>

#include "platform/errors.h"
#include "sumtext/internal/utf8.h"

namespace platform {
namespace {

// Lookup from the code point of every byte 0x80..0xFF back to the byte, sorted by code point.
struct Reverse {
  char16_t cp;
  unsigned char byte;
};

constexpr std::array<Reverse, 128> MakeReverse() {
  std::array<Reverse, 128> r{};
  for (std::size_t i = 0; i < 128; ++i) r[i] = {detail::kCp1251High[i], static_cast<unsigned char>(0x80 + i)};
  for (std::size_t i = 1; i < r.size(); ++i) {  // insertion sort: constexpr and tiny
    for (std::size_t j = i; j > 0 && r[j - 1].cp > r[j].cp; --j) std::swap(r[j - 1], r[j]);
  }
  return r;
}

constexpr std::array<Reverse, 128> kReverse = MakeReverse();

int ByteOf(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  if (cp > 0xFFFF) return -1;
  auto it =
      std::lower_bound(kReverse.begin(), kReverse.end(), cp, [](const Reverse& r, char32_t c) { return r.cp < c; });
  return it != kReverse.end() && it->cp == cp ? it->byte : -1;
}

// The UTF-8 bytes of every Windows-1251 byte.
struct Utf8Char {
  std::array<char, 4> bytes{};  // the last is never used: a writer copies four bytes at once
  unsigned char size = 0;
};

constexpr Utf8Char Encode(char32_t cp) {
  Utf8Char u;
  if (cp < 0x80) {
    u.bytes[u.size++] = static_cast<char>(cp);
  } else if (cp < 0x800) {
    u.bytes[u.size++] = static_cast<char>(0xC0 | (cp >> 6));
    u.bytes[u.size++] = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    u.bytes[u.size++] = static_cast<char>(0xE0 | (cp >> 12));
    u.bytes[u.size++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    u.bytes[u.size++] = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return u;
}

constexpr std::array<Utf8Char, 256> MakeUtf8() {
  std::array<Utf8Char, 256> t{};
  for (unsigned b = 0; b < 256; ++b) t[b] = Encode(b < 0x80 ? b : detail::kCp1251High[b - 0x80]);
  return t;
}

constexpr std::array<Utf8Char, 256> kUtf8 = MakeUtf8();

}  // namespace

AnsiString Utf8ToAnsi(std::string_view utf8) {
  AnsiString out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = 0;
    const std::size_t len = detail::DecodeUtf8(utf8, pos, cp);
    const int b = len == 0 ? -1 : ByteOf(cp);
    // The core says why, naming the byte: the first that is not UTF-8 or has no code here.
    if (b < 0) throw EConvertError(sumtext::detail::Cp1251Lacks(utf8));
    out += static_cast<char>(b);
    pos += len;
  }
  return out;
}

void AppendAnsiAsUtf8(std::string& out, std::string_view ansi) {
  const std::size_t start = out.size();
  // Every character is copied as four bytes, the next overwriting what is not its own, so
  // the last needs one byte beyond the three a character can take.
  out.resize(start + 3 * ansi.size() + 1);
  char* next = out.data() + start;
  for (const char c : ansi) {
    const Utf8Char& u = kUtf8[static_cast<unsigned char>(c)];
    std::memcpy(next, u.bytes.data(), u.bytes.size());
    next += u.size;
  }
  out.resize(static_cast<std::size_t>(next - out.data()));
}

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  AppendAnsiAsUtf8(out, ansi);
  return out;
}

}  // namespace platform
