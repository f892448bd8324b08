// Edit masks in UTF-8: the mask read into positions, one a code point, then the characters of a
// number laid into them.
#include <algorithm>
#include <string>
#include <vector>

#include "sumtext/internal/number_mask.h"
#include "sumtext/internal/utf8.h"

namespace sumtext::detail {
namespace {

// What a position of the mask accepts; literal shows its own character.
enum class Accepts : char { literal, digit, digit_or_sign, letter, letter_or_digit, any };
enum class Casing : char { keep, upper, lower };

struct Position {
  Accepts accepts;
  Casing casing;
  char32_t literal;
};

struct Mask {
  std::vector<Position> positions;
  bool fromRight = false;
  bool valueHasLiterals = true;
  char32_t blank = U'_';
};

// The code point at pos, moving pos past it; a byte that starts no UTF-8 sequence stands for
// itself.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) noexcept {
  char32_t cp = 0;
  const std::size_t length = DecodeUtf8(s, pos, cp);
  if (length == 0) return static_cast<unsigned char>(s[pos++]);
  pos += length;
  return cp;
}

constexpr bool IsDigit(char32_t c) noexcept { return c >= U'0' && c <= U'9'; }

// The letters that have a case: the Latin ones and the Cyrillic ones of Windows-1251 (А..я,
// Ё, Ђ, Ѓ, Є, Ѕ, І, Ї, Ј, Љ, Њ, Ћ, Ќ, Ў, Џ, Ґ).
constexpr char32_t Upper(char32_t c) noexcept {
  if ((c >= U'a' && c <= U'z') || (c >= U'а' && c <= U'я')) return c - 0x20;
  if (c >= U'ё' && c <= U'џ' && c != U'ѝ') return c - 0x50;
  return c == U'ґ' ? U'Ґ' : c;
}

constexpr char32_t Lower(char32_t c) noexcept {
  if ((c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я')) return c + 0x20;
  if (c >= U'Ё' && c <= U'Џ' && c != U'Ѝ') return c + 0x50;
  return c == U'Ґ' ? U'ґ' : c;
}

constexpr bool IsLetter(char32_t c) noexcept { return Upper(c) != c || Lower(c) != c; }

bool Fits(Accepts accepts, char32_t c) noexcept {
  switch (accepts) {
    case Accepts::digit: return IsDigit(c);
    case Accepts::digit_or_sign: return IsDigit(c) || c == U'+' || c == U'-';
    case Accepts::letter: return IsLetter(c);
    case Accepts::letter_or_digit: return IsLetter(c) || IsDigit(c);
    default: return true;
  }
}

char32_t Cased(Casing casing, char32_t c) noexcept {
  switch (casing) {
    case Casing::upper: return Upper(c);
    case Casing::lower: return Lower(c);
    default: return c;
  }
}

Accepts InputKind(char32_t c) noexcept {
  switch (c) {
    case U'0':
    case U'9': return Accepts::digit;
    case U'#': return Accepts::digit_or_sign;
    case U'L':
    case U'l': return Accepts::letter;
    case U'A':
    case U'a': return Accepts::letter_or_digit;
    case U'C':
    case U'c': return Accepts::any;
    default: return Accepts::literal;
  }
}

// Reads the body up to the first ';' that is not escaped; returns where the body ended.
std::size_t ReadBody(std::string_view s, Mask& mask) {
  Casing casing = Casing::keep;
  std::size_t i = 0;
  while (i < s.size() && s[i] != ';') {
    const char c = s[i];
    if (c == '\\') {
      if (++i < s.size()) mask.positions.push_back({Accepts::literal, casing, NextCodePoint(s, i)});
    } else if (c == '!') {
      mask.fromRight = true;
      ++i;
    } else if (c == '>') {
      casing = Casing::upper;
      ++i;
    } else if (c == '<') {
      const bool back = i + 1 < s.size() && s[i + 1] == '>';
      casing = back ? Casing::keep : Casing::lower;
      i += back ? 2 : 1;
    } else {
      const char32_t cp = NextCodePoint(s, i);
      mask.positions.push_back({InputKind(cp), casing, cp});
    }
  }
  return i;
}

// Body, then ";" and '0' when the value lacks the literals, then ";" and the blank.
Mask ReadMask(std::string_view editMask) {
  Mask mask;
  const std::size_t bodyEnd = ReadBody(editMask, mask);
  if (bodyEnd >= editMask.size()) return mask;
  const std::string_view fields = editMask.substr(bodyEnd + 1);
  const std::size_t blankField = fields.find(';');
  if (!fields.empty() && fields[0] == '0') mask.valueHasLiterals = false;
  if (blankField != std::string_view::npos && blankField + 1 < fields.size()) {
    std::size_t at = blankField + 1;
    mask.blank = NextCodePoint(fields, at);
  }
  return mask;
}

// Fills the positions left to right. A literal takes the value's next character only when
// the value carries literals and the character is that literal; an input position takes
// the next character and shows it when it fits, the blank when it does not or when the
// value has run out. Characters left over at the end are dropped.
std::u32string Fill(const std::vector<Position>& positions, std::u32string_view value, bool valueHasLiterals,
                    char32_t blank) {
  std::u32string out(positions.size(), blank);
  std::size_t next = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const Position& p = positions[i];
    if (p.accepts == Accepts::literal) {
      out[i] = p.literal;
      if (valueHasLiterals && next < value.size() && value[next] == p.literal) ++next;
    } else if (next < value.size()) {
      const char32_t c = value[next++];
      if (Fits(p.accepts, c)) out[i] = Cased(p.casing, c);
    }
  }
  return out;
}

}  // namespace

std::u32string LaidIntoEditMask(std::string_view editMask, std::string_view value) {
  Mask mask = ReadMask(editMask);
  std::u32string characters;
  for (std::size_t pos = 0; pos < value.size();) characters += NextCodePoint(value, pos);
  if (mask.positions.empty()) return characters;
  if (!mask.fromRight) return Fill(mask.positions, characters, mask.valueHasLiterals, mask.blank);
  // Filling from the right is filling the mirrored mask with the mirrored value.
  std::reverse(mask.positions.begin(), mask.positions.end());
  std::reverse(characters.begin(), characters.end());
  std::u32string out = Fill(mask.positions, characters, mask.valueHasLiterals, mask.blank);
  std::reverse(out.begin(), out.end());
  return out;
}

void AppendUtf8(std::string& out, std::u32string_view text) {
  for (const char32_t cp : text) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
}

}  // namespace sumtext::detail
