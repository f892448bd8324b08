// tests/read_back.h — reads cardinal words back to their number, so a test or a fuzz target
// can check that a writer's text names the number it was given.
//
//   read_back::ReadNumber(Ansi("двадцати одной тысяче пятистам"));   // 21500
//   read_back::ReadNumber(Ansi("рублей"));                           // nullopt: not a numeral
//   read_back::ReadMoney(Ansi("85 000 (восемьдесят пять тысяч) рублей 00 копеек."));
//       // units 85000, unitNoun "рублей", minor 0 in digits, minorNoun "копеек"
//
// Every form the library writes counts: all cases and genders, the scale words, zero, and a
// capital first letter. Words are Windows-1251, parted by single spaces.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numerals/words.h"
#include "platform/sysutils.h"

namespace read_back {

struct Value {
  uint64_t number;
  bool scale;  // a thousand, million and so on: multiplies the group before it
};

inline void Add(std::map<std::string, Value, std::less<>>& words, const std::string& word, Value value) {
  if (word.empty()) return;
  words.emplace(word, value);
  std::string capital = word;
  capital[0] = platform::AnsiUpperChar(capital[0]);
  words.emplace(capital, value);
}

inline const std::map<std::string, Value, std::less<>>& Words() {
  static const auto words = [] {
    using namespace svNumerals;
    std::map<std::string, Value, std::less<>> all;
    for (int p = 0; p < kCaseCount; ++p) {
      const auto pad = static_cast<enumPad>(p);
      for (int s = 0; s < kGenderCount; ++s) {
        const auto sex = static_cast<enumSex>(s);
        for (unsigned n = 0; n <= 9; ++n)
          Add(all, TCustomWord::Digit2Word(static_cast<uint8_t>(n), pad, sex), {n, false});
        for (unsigned n = 10; n <= 90; n += n < 20 ? 1 : 10) {
          Add(all, TCustomWord::Dec2Word(static_cast<uint8_t>(n), pad, sex), {n, false});
        }
        for (unsigned n = 100; n <= 900; n += 100) {
          Add(all, TCustomWord::Cent2Word(static_cast<uint16_t>(n), pad, sex), {n, false});
        }
      }
      uint64_t scale = 1;
      for (int k = 1; k <= 6; ++k) {
        scale *= 1000;
        for (uint64_t m : {1, 2, 5}) {
          const std::string text = TCustomWord::Num2Word(static_cast<int64_t>(m * scale), pad, wsMan, "", "", "", "");
          Add(all, text.substr(text.rfind(' ') + 1), {scale, true});
        }
      }
    }
    return all;
  }();
  return words;
}

inline bool IsNumeral(std::string_view word) { return Words().find(word) != Words().end(); }

// The number the words name, or nullopt when one of them is not a numeral word.
inline std::optional<uint64_t> ReadNumber(std::string_view words) {
  uint64_t total = 0;
  uint64_t group = 0;
  while (!words.empty()) {
    const std::size_t end = words.find(' ');
    const std::string_view word = words.substr(0, end);
    words = end == std::string_view::npos ? std::string_view() : words.substr(end + 1);
    const auto it = Words().find(word);
    if (it == Words().end()) return std::nullopt;
    if (it->second.scale) {
      total += group * it->second.number;
      group = 0;
    } else {
      group += it->second.number;
    }
  }
  return total + group;
}

// A money text taken apart: an optional «минус», the whole units in words, or in grouped
// digits followed by the same number in words in brackets, the unit, then optionally the
// minor units in digits or in words and their unit; an optional closing full stop.
struct MoneyParts {
  bool minus = false;
  bool contract = false;
  uint64_t units = 0;
  std::string unitNoun;
  std::optional<uint64_t> minor;
  bool minorInDigits = false;
  std::string minorNoun;
};

inline bool StartsWithDigit(std::string_view s) { return !s.empty() && s[0] >= '0' && s[0] <= '9'; }

inline std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) out += (out.empty() ? "" : " ") + words[i];
  return out;
}

// Decimal digits and the separator bytes between them; nullopt when there are none.
inline std::optional<uint64_t> ReadGroupedDigits(std::string_view text) {
  uint64_t value = 0;
  bool any = false;
  for (const char c : text) {
    if (c < '0' || c > '9') continue;
    if (value > (UINT64_MAX - 9) / 10) return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    any = true;
  }
  return any ? std::optional<uint64_t>(value) : std::nullopt;
}

// nullopt when the text does not have that shape, or the digits and the words in brackets
// name different numbers.
inline std::optional<MoneyParts> ReadMoney(std::string text) {
  MoneyParts p;
  if (!text.empty() && text.back() == '.') text.pop_back();
  std::vector<std::string> w;
  for (std::size_t pos = 0; pos <= text.size();) {
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    w.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  std::size_t i = 0;
  if (w[i] == platform::Utf8ToAnsi("минус") || w[i] == platform::Utf8ToAnsi("Минус")) {
    p.minus = true;
    ++i;
  }
  if (i < w.size() && StartsWithDigit(w[i])) {
    p.contract = true;
    const auto digits = ReadGroupedDigits(w[i++]);
    const std::size_t open = i;
    while (i < w.size() && (w[i].empty() || w[i].back() != ')')) ++i;
    if (!digits || i == w.size()) return std::nullopt;
    const std::string words = Join(w, open, ++i);
    if (words.size() < 3 || words.front() != '(') return std::nullopt;
    if (ReadNumber(std::string_view(words).substr(1, words.size() - 2)) != digits) return std::nullopt;
    p.units = *digits;
  } else {
    const std::size_t first = i;
    while (i < w.size() && IsNumeral(w[i])) ++i;
    const auto units = ReadNumber(Join(w, first, i));
    if (!units || i == first) return std::nullopt;
    p.units = *units;
  }
  const std::size_t noun = i;
  while (i < w.size() && !StartsWithDigit(w[i]) && !IsNumeral(w[i])) ++i;
  p.unitNoun = Join(w, noun, i);
  if (i == w.size()) return p;
  if (StartsWithDigit(w[i])) {
    p.minorInDigits = true;
    p.minor = ReadGroupedDigits(w[i++]);
  } else {
    const std::size_t first = i;
    while (i < w.size() && IsNumeral(w[i])) ++i;
    p.minor = ReadNumber(Join(w, first, i));
  }
  if (!p.minor) return std::nullopt;
  p.minorNoun = Join(w, i, w.size());
  return p;
}

}  // namespace read_back
