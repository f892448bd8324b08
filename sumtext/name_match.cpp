// Matching a typed name against the names of a table: in any letter case, and, for a name that
// matches none, the one it most likely misspells.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "sumtext/internal/names.h"
#include "sumtext/internal/utf8.h"

namespace sumtext::detail {
namespace {

// Lower case for the Latin and Cyrillic capitals, and е for ё.
constexpr char32_t Folded(char32_t c) noexcept {
  if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
  if (c >= U'А' && c <= U'Я') c += U'а' - U'А';
  if (c >= U'Ѐ' && c <= U'Џ') c += U'ѐ' - U'Ѐ';
  return c == U'ё' ? U'е' : c;
}

// The folded code point at pos, moving pos past it; nullopt for a byte that starts no UTF-8
// sequence, or a NUL, which no name holds.
std::optional<char32_t> Next(std::string_view text, std::size_t& pos) noexcept {
  char32_t cp = 0;
  const std::size_t length = DecodeUtf8(text, pos, cp);
  if (length == 0 || cp == 0) return std::nullopt;
  pos += length;
  return Folded(cp);
}

// The longest name whose distance is worth working out; a longer one is no misspelling.
constexpr std::size_t kLongest = 64;

struct Letters {
  std::array<char32_t, kLongest> at{};
  std::size_t size = 0;
};

// The folded code points of text; nullopt when it is longer than kLongest or not UTF-8.
std::optional<Letters> LettersOf(std::string_view text) noexcept {
  Letters letters;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto cp = Next(text, pos);
    if (!cp || letters.size == kLongest) return std::nullopt;
    letters.at[letters.size++] = *cp;
  }
  return letters;
}

std::size_t Length(std::string_view name) noexcept {
  const auto letters = LettersOf(name);
  return letters ? letters->size : kLongest;
}

// How far typed may be from a name of that many letters and still be taken for a misspelling.
constexpr std::size_t Tolerance(std::size_t letters) noexcept { return letters >= 6 ? 2 : letters >= 3 ? 1 : 0; }

}  // namespace

bool SameName(std::string_view typed, std::string_view known) noexcept {
  std::size_t t = 0;
  std::size_t k = 0;
  while (t < typed.size() && k < known.size()) {
    const auto a = Next(typed, t);
    const auto b = Next(known, k);
    if (!a || !b || *a != *b) return false;
  }
  return t == typed.size() && k == known.size();
}

std::size_t NameDistance(std::string_view a, std::string_view b) noexcept {
  const auto x = LettersOf(a);
  const auto y = LettersOf(b);
  if (!x || !y) return std::numeric_limits<std::size_t>::max();
  // Three rows of the table of distances between the prefixes: the one before the last, the
  // last, and the one being filled.
  std::array<std::size_t, kLongest + 1> before{};
  std::array<std::size_t, kLongest + 1> last{};
  std::array<std::size_t, kLongest + 1> row{};
  for (std::size_t j = 0; j <= y->size; ++j) last[j] = j;
  for (std::size_t i = 1; i <= x->size; ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= y->size; ++j) {
      const std::size_t changed = x->at[i - 1] == y->at[j - 1] ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + changed});
      if (i > 1 && j > 1 && x->at[i - 1] == y->at[j - 2] && x->at[i - 2] == y->at[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    before = last;
    last = row;
  }
  return last[y->size];
}

std::string_view Closest(std::string_view typed, std::size_t count, const NamesOfMember& namesOf) {
  std::size_t best = std::numeric_limits<std::size_t>::max();
  std::string_view found;
  bool ambiguous = false;
  for (std::size_t member = 0; member < count; ++member) {
    std::size_t nearest = std::numeric_limits<std::size_t>::max();
    std::string_view name;
    for (const std::string_view known : namesOf(member)) {
      const std::size_t distance = NameDistance(typed, known);
      if (distance <= Tolerance(Length(known)) && distance < nearest) {
        nearest = distance;
        name = known;
      }
    }
    if (name.empty() || nearest > best) continue;
    ambiguous = nearest == best;
    best = nearest;
    found = name;
  }
  return ambiguous ? std::string_view() : found;
}

}  // namespace sumtext::detail
