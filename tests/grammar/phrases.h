// tests/grammar/phrases.h — whole numbers in words, joined from the typed words of
// grammar/cardinal_words.h by the rules of the grammar: each word of a cardinal stands in the
// case of the whole, a scale word agrees with the group before it as a noun does.
//
//   grammar::CardinalWords(2345, kDative, kMasculine);   // "двум тысячам тремстам сорока пяти"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "grammar/cardinal_words.h"

namespace grammar {

inline void AppendWord(std::string& out, std::string_view word) {
  if (word.empty()) return;
  if (!out.empty()) out += ' ';
  out += word;
}

// The words of a group 1..999 in a case and gender (the inanimate accusative).
inline std::string GroupWords(int group, CaseIndex c, GenderIndex g) {
  std::string out;
  if (group >= 100) AppendWord(out, kHundreds[group / 100 - 1][c]);
  const int rest = group % 100;
  if (rest >= 10 && rest < 20) {
    AppendWord(out, kTeens[rest - 10][c]);
  } else {
    AppendWord(out, kTens[rest / 10][c]);
    if (rest % 10 != 0) AppendWord(out, Unit(rest % 10, g)[c]);
  }
  return out;
}

// The form of a scale word after a group: the singular of the case after 1 (not 11); in the
// nominative and accusative the genitive singular after 2-4 (not 12-14) and the genitive
// plural after the rest; in the other cases the plural of the case.
inline std::string_view ScaleNoun(const ScaleWord& scale, int group, CaseIndex c) {
  const int lastTwo = group % 100;
  const int last = group % 10;
  const bool teen = lastTwo >= 10 && lastTwo < 20;
  if (!teen && last == 1) return scale.singular[c];
  if (c != kNominative && c != kAccusative) return scale.plural[c];
  if (!teen && last >= 2 && last <= 4) return scale.singular[kGenitive];
  return scale.plural[kGenitive];
}

// A whole number in words, the units group in gender g (the inanimate accusative).
inline std::string CardinalWords(int64_t value, CaseIndex c, GenderIndex g) {
  if (value == 0) return std::string(kZero[c]);
  std::string out;
  for (auto scale = std::rbegin(kScales); scale != std::rend(kScales); ++scale) {
    const int group = static_cast<int>(value / scale->value % 1000);
    if (group == 0) continue;
    AppendWord(out, GroupWords(group, c, scale->gender));
    AppendWord(out, ScaleNoun(*scale, group, c));
  }
  const int units = static_cast<int>(value % 1000);
  if (units != 0) AppendWord(out, GroupWords(units, c, g));
  return out;
}

}  // namespace grammar
