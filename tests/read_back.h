// tests/read_back.h — reads cardinal words back to their number, so a test or a fuzz target
// can check that a writer's text names the number it was given.
//
//   read_back::ReadNumber(Ansi("двадцати одной тысяче пятистам"));   // 21500
//   read_back::ReadNumber(Ansi("рублей"));                           // nullopt: not a numeral
//
// Every form the library writes counts: all cases and genders, the scale words, zero, and a
// capital first letter. Words are Windows-1251, parted by single spaces.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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
        for (unsigned n = 0; n <= 9; ++n) Add(all, TCustomWord::Digit2Word(static_cast<uint8_t>(n), pad, sex), {n, false});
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

}  // namespace read_back
