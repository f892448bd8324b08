// The spelling switches, over the UTF-8 words that the writers have written.
#include <algorithm>
#include <span>
#include <string_view>

#include "sumtext/internal/spelling.h"

namespace sumtext::detail {
namespace {

// One word, or a stem inside a word, and its other spelling: the same letters but for a
// vowel, so the word keeps its length and its first letter.
struct Respelling {
  std::string_view from;
  std::string_view to;
  bool inside = false;  // a stem that compound ordinals hold as well: «трёхсотый», «четырёхтысячный»
};

// ё where the grammar writes it in the numerals and the nouns of the dictionary.
constexpr Respelling kYo[] = {
    {"трех", "трёх", true},  // трёх, трёхсот, трёхстах, трёхсотый, трёхтысячный
    {"четырех", "четырёх", true},  // четырёх, четырёхсот, четырёхстах, четырёхсотый
    {"четверт", "четвёрт", true},  // четвёртый, четвёртого …
    {"трем", "трём"},
    {"четырем", "четырём"},
    {"тремстам", "трёмстам"},
    {"четыремстам", "четырёмстам"},
    {"нолем", "нолём"},
    {"нулем", "нулём"},
    {"рублем", "рублём"},
    {"днем", "днём"},
    {"ребенок", "ребёнок"},
    {"ребенка", "ребёнка"},
    {"ребенку", "ребёнку"},
    {"ребенком", "ребёнком"},
    {"ребенке", "ребёнке"},
    {"статьей", "статьёй"},
};

// The «нуль» series of zero.
constexpr Respelling kNul[] = {
    {"ноль", "нуль"}, {"ноля", "нуля"}, {"нолю", "нулю"}, {"нолем", "нулем"}, {"ноле", "нуле"},
};

// «один» in every case and gender, as it stands before a scale word.
constexpr std::string_view kOnes[] = {"один", "одна", "одно", "одного", "одной", "одну", "одному", "одним", "одном"};
constexpr std::string_view kScaleStems[] = {"тысяч", "миллион", "миллиард", "триллион", "квадриллион", "квинтиллион"};

bool IsLetterLead(char c) noexcept { return c == '\xD0' || c == '\xD1'; }

// The small letter of a Cyrillic capital, as its two bytes; other letters as they are.
void ToSmall(char& lead, char& next) noexcept {
  const auto b = static_cast<unsigned char>(next);
  if (lead != '\xD0') return;
  if (b >= 0x90 && b <= 0x9F) {
    next = static_cast<char>(b + 0x20);
  } else if (b >= 0xA0 && b <= 0xAF) {
    lead = '\xD1';
    next = static_cast<char>(b - 0x20);
  } else if (b == 0x81) {
    lead = '\xD1';
    next = '\x91';
  }
}

void ToCapital(char& lead, char& next) noexcept {
  const auto b = static_cast<unsigned char>(next);
  if (lead == '\xD0' && b >= 0xB0 && b <= 0xBF) {
    next = static_cast<char>(b - 0x20);
  } else if (lead == '\xD1' && b >= 0x80 && b <= 0x8F) {
    lead = '\xD0';
    next = static_cast<char>(b + 0x20);
  } else if (lead == '\xD1' && b == 0x91) {
    lead = '\xD0';
    next = '\x81';
  }
}

bool IsCapital(std::string_view word) noexcept {
  if (word.size() < 2) return false;
  char lead = word[0], next = word[1];
  ToSmall(lead, next);
  return lead != word[0] || next != word[1];
}

// The word from pos on: Cyrillic letters of two bytes each.
std::string_view WordAt(std::string_view text, std::size_t pos) noexcept {
  std::size_t end = pos;
  while (end + 1 < text.size() && IsLetterLead(text[end])) end += 2;
  return text.substr(pos, end - pos);
}

// Whether the word holds pattern at pos, its first letter read in either case.
bool HoldsAt(std::string_view word, std::size_t pos, std::string_view pattern) noexcept {
  if (pos + pattern.size() > word.size()) return false;
  if (pos != 0 || word.size() < 2) return word.substr(pos, pattern.size()) == pattern;
  char lead = word[0], next = word[1];
  ToSmall(lead, next);
  return pattern[0] == lead && pattern[1] == next && word.substr(2, pattern.size() - 2) == pattern.substr(2);
}

bool IsWord(std::string_view word, std::string_view small) noexcept {
  return word.size() == small.size() && HoldsAt(word, 0, small);
}

// Writes the letters of to where they differ from those of from; the first letter, the
// same in both, keeps its case.
void Rewrite(char* at, const Respelling& r) noexcept {
  for (std::size_t i = 2; i < r.to.size(); ++i) at[i] = r.to[i];
}

void RespellWord(char* at, std::string_view word, std::span<const Respelling> rules) noexcept {
  for (const Respelling& r : rules) {
    if (!r.inside) {
      if (IsWord(word, r.from)) Rewrite(at, r);
      continue;
    }
    for (std::size_t pos = 0; pos + r.from.size() <= word.size(); pos += 2) {
      if (HoldsAt(word, pos, r.from)) Rewrite(at + pos, r);
    }
  }
}

void RespellWords(std::string& out, std::size_t from, std::size_t to, std::span<const Respelling> rules) {
  const std::string_view text(out.data(), to);
  for (std::size_t pos = from; pos < to;) {
    const std::string_view word = WordAt(text, pos);
    if (word.empty()) {
      ++pos;
      continue;
    }
    RespellWord(out.data() + pos, word, rules);
    pos += word.size();
  }
}

// The position of the first word at or after pos; npos when there is none.
std::size_t NextWord(std::string_view text, std::size_t pos) noexcept {
  while (pos + 1 < text.size() && !IsLetterLead(text[pos])) ++pos;
  return pos + 1 < text.size() ? pos : std::string_view::npos;
}

// Drops «один» at the head of the number when a scale word follows it: «тысяча двести»,
// «Миллион рублей».
void DropHeadOne(std::string& out, std::size_t from, std::size_t to) {
  const std::string_view text(out.data(), to);
  std::size_t head = NextWord(text, from);
  if (head == std::string_view::npos) return;
  if (IsWord(WordAt(text, head), "минус")) head = NextWord(text, head + WordAt(text, head).size());
  if (head == std::string_view::npos) return;
  const std::string_view one = WordAt(text, head);
  if (std::none_of(std::begin(kOnes), std::end(kOnes), [&](std::string_view w) { return IsWord(one, w); })) return;
  const std::size_t next = head + one.size() + 1;
  if (next >= text.size() || text[next - 1] != ' ') return;
  const std::string_view scale = WordAt(text, next);
  if (std::none_of(std::begin(kScaleStems), std::end(kScaleStems),
                   [&](std::string_view stem) { return scale.starts_with(stem); })) {
    return;
  }
  const bool capital = IsCapital(one);
  out.erase(head, next - head);
  if (capital) ToCapital(out[head], out[head + 1]);
}

}  // namespace

void Respell(std::string& out, std::size_t from, std::size_t to, const Spelling& spelling) {
  if (spelling.nul) RespellWords(out, from, to, kNul);
  if (spelling.yo) RespellWords(out, from, to, kYo);
  if (spelling.bare_thousand) DropHeadOne(out, from, to);
}

}  // namespace sumtext::detail
