// FormatMaskText: reads an edit mask into positions, then lays the value's characters into them.
#include "platform/mask_text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/sysutils.h"

namespace platform {
namespace {

// What a position of the mask accepts; kLiteral shows its own character.
enum class Accepts : char { kLiteral, kDigit, kDigitOrSign, kLetter, kLetterOrDigit, kAny };
enum class Casing : char { kKeep, kUpper, kLower };

struct Position {
  Accepts accepts;
  Casing casing;
  char literal;
};

struct Mask {
  std::vector<Position> positions;
  bool fromRight = false;
  bool valueHasLiterals = true;
  char blank = '_';
};

// A letter is a character with a case: ASCII and every Cyrillic letter of the code page.
bool IsLetter(char c) { return AnsiUpperChar(c) != c || AnsiLowerChar(c) != c; }

bool Fits(Accepts accepts, char c) {
  switch (accepts) {
    case Accepts::kDigit: return IsDigit(c);
    case Accepts::kDigitOrSign: return IsDigit(c) || c == '+' || c == '-';
    case Accepts::kLetter: return IsLetter(c);
    case Accepts::kLetterOrDigit: return IsLetter(c) || IsDigit(c);
    default: return true;
  }
}

char Cased(Casing casing, char c) {
  switch (casing) {
    case Casing::kUpper: return AnsiUpperChar(c);
    case Casing::kLower: return AnsiLowerChar(c);
    default: return c;
  }
}

Accepts InputKind(char c) noexcept {
  switch (c) {
    case '0':
    case '9': return Accepts::kDigit;
    case '#': return Accepts::kDigitOrSign;
    case 'L':
    case 'l': return Accepts::kLetter;
    case 'A':
    case 'a': return Accepts::kLetterOrDigit;
    case 'C':
    case 'c': return Accepts::kAny;
    default: return Accepts::kLiteral;
  }
}

// Reads the body up to the first ';' that is not escaped; returns where the body ended.
std::size_t ReadBody(std::string_view s, Mask& mask) {
  Casing casing = Casing::kKeep;
  std::size_t i = 0;
  for (; i < s.size() && s[i] != ';'; ++i) {
    const char c = s[i];
    if (c == '\\') {
      if (++i < s.size()) mask.positions.push_back({Accepts::kLiteral, casing, s[i]});
    } else if (c == '!') {
      mask.fromRight = true;
    } else if (c == '>') {
      casing = Casing::kUpper;
    } else if (c == '<') {
      const bool back = i + 1 < s.size() && s[i + 1] == '>';
      casing = back ? Casing::kKeep : Casing::kLower;
      i += back ? 1 : 0;
    } else {
      mask.positions.push_back({InputKind(c), casing, c});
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
    mask.blank = fields[blankField + 1];
  }
  return mask;
}

// Fills the positions left to right. A literal takes the value's next character only when
// the value carries literals and the character is that literal; an input position takes
// the next character and shows it when it fits, the blank when it does not or when the
// value has run out. Characters left over at the end are dropped.
AnsiString Fill(const std::vector<Position>& positions, std::string_view value, bool valueHasLiterals, char blank) {
  AnsiString out(positions.size(), blank);
  std::size_t next = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const Position& p = positions[i];
    if (p.accepts == Accepts::kLiteral) {
      out[i] = p.literal;
      if (valueHasLiterals && next < value.size() && value[next] == p.literal) ++next;
    } else if (next < value.size()) {
      const char c = value[next++];
      if (Fits(p.accepts, c)) out[i] = Cased(p.casing, c);
    }
  }
  return out;
}

}  // namespace

AnsiString FormatMaskText(std::string_view editMask, std::string_view value) {
  Mask mask = ReadMask(editMask);
  if (mask.positions.empty()) return AnsiString(value);
  if (!mask.fromRight) return Fill(mask.positions, value, mask.valueHasLiterals, mask.blank);
  // Filling from the right is filling the mirrored mask with the mirrored value.
  std::reverse(mask.positions.begin(), mask.positions.end());
  const AnsiString reversed(value.rbegin(), value.rend());
  AnsiString out = Fill(mask.positions, reversed, mask.valueHasLiterals, mask.blank);
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace platform
