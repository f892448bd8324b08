// sumtext/internal/ordinal_slots.h — how the writer of sumtext/internal/ordinal_writer.h
// writes: the ordinal stems and endings in an encoding, made at compile time from the UTF-8
// tables, and the templates that join them to the cardinal words. Internal; included only by
// the sources that instantiate the writer for an encoding.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "sumtext/internal/ordinal_words.h"
#include "sumtext/internal/ordinal_writer.h"
#include "sumtext/internal/words_writer.h"

namespace sumtext::detail::ordinals {

constexpr int kRowCount = static_cast<int>(std::size(kRows));
constexpr int kScaleCount = static_cast<int>(std::size(kScaleStems));

// The stems and endings in an encoding: every stem, then the scale stems, each with the
// index of its endings (0 kHardY, 1 kHardO, 2 kSoft).
template <typename Encoding>
struct OrdinalWords {
  using Stem = EncodedText<Encoding, 24>;  // "квинтиллионн" takes all of it in UTF-8
  using Ending = EncodedText<Encoding, 8>;
  std::array<Stem, kRowCount + kScaleCount> stems;
  std::array<uint8_t, kRowCount + kScaleCount> endingsOf;
  std::array<std::array<Ending, 9>, 3> endings;
};

constexpr uint8_t EndingsIndex(const Endings* endings) noexcept {
  return endings == &kHardY ? 0 : endings == &kHardO ? 1 : 2;
}

template <typename Encoding>
constexpr OrdinalWords<Encoding> MakeOrdinalWords() {
  OrdinalWords<Encoding> w;
  for (int i = 0; i < kRowCount; ++i) {
    w.stems[i] = EncodedFromUtf8<Encoding, 24>(kRows[i].stem);
    w.endingsOf[i] = EndingsIndex(kRows[i].endings);
  }
  for (int i = 0; i < kScaleCount; ++i) {
    w.stems[kRowCount + i] = EncodedFromUtf8<Encoding, 24>(kScaleStems[i]);
    w.endingsOf[kRowCount + i] = 0;
  }
  const Endings* all[] = {&kHardY, &kHardO, &kSoft};
  for (int e = 0; e < 3; ++e) {
    for (int item = 0; item < 9; ++item) w.endings[e][item] = EncodedFromUtf8<Encoding, 8>((*all[e])[item]);
  }
  return w;
}

template <typename Encoding>
constexpr OrdinalWords<Encoding> kOrdinalWords = MakeOrdinalWords<Encoding>();

// Copies a word as its whole fixed-size storage, which is cheaper than a copy of its exact
// length; the bytes written past the word are scratch that the next write covers.
template <typename Text>
char* PutWord(char* out, const Text& word) noexcept {
  std::memcpy(out, word.text.data(), word.text.size());
  return out + word.size;
}

// A genitive word and how it is written inside a compound ordinal, in an encoding.
template <typename Encoding>
struct JoinedWord {
  EncodedText<Encoding, 24> genitive, joined;
};

template <typename Encoding>
constexpr JoinedWord<Encoding> kJoinedWords[] = {
    {EncodedFromUtf8<Encoding, 24>("одного"), EncodedFromUtf8<Encoding, 24>("одно")},
    {EncodedFromUtf8<Encoding, 24>("ста"), EncodedFromUtf8<Encoding, 24>("сто")},
    {EncodedFromUtf8<Encoding, 24>("девяноста"), EncodedFromUtf8<Encoding, 24>("девяносто")},
};

// How a genitive word is written inside a compound ordinal.
template <typename Encoding>
std::string_view Joined(std::string_view word) noexcept {
  for (const JoinedWord<Encoding>& w : kJoinedWords<Encoding>) {
    if (word == w.genitive.view()) return w.joined.view();
  }
  return word;
}

// The genitive of a group 2..999 joined into one word, as the first part of a compound
// ordinal: 21 gives "двадцатиодно", 100 "сто", 90 "девяносто", 2 "двух". The words are
// joined in place; no joined word is longer than its genitive, so writing never overtakes
// reading.
template <typename Encoding>
char* WriteCompoundPrefix(char* out, unsigned group) noexcept {
  const char* const end = WriteWordsAs<Encoding>(out, group, Case::genitive, Gender::masculine);
  char* write = out;
  for (const char* read = out; read < end;) {
    const char* space = std::find(read, end, ' ');
    const std::string_view word = Joined<Encoding>(std::string_view(read, static_cast<std::size_t>(space - read)));
    std::memmove(write, word.data(), word.size());
    write += word.size();
    read = space + 1;
  }
  return write;
}

// An exact multiple of a thousand or a higher scale: the groups above the lowest non-zero
// one as a cardinal, then that group and its scale as one ordinal word.
template <typename Encoding>
char* WriteScaleOrdinal(char* out, uint64_t value, Case c, Gender g, bool animate) noexcept {
  int group = 1;
  uint64_t scale = 1;
  while (value / scale % 1000 == 0) {
    scale *= 1000;
    ++group;
  }
  const auto k = static_cast<unsigned>(value / scale % 1000);
  const uint64_t head = value - k * scale;
  if (head != 0) {
    out = WriteWordsAs<Encoding>(out, head, Case::nominative, Gender::masculine);
    *out++ = ' ';
  }
  if (k != 1) out = WriteCompoundPrefix<Encoding>(out, k);
  return WriteOrdinalAs<Encoding>(out, OrdinalScaleRow(group), c, g, animate);
}

// What the last word of a number's cardinal stands for, the number being 0 or having a units
// group that is not zero: the teen or the tens and units of «двадцать один» are one word each,
// «сто» stands for its hundreds only when nothing follows it.
constexpr unsigned LastWordPart(unsigned group) noexcept {
  const unsigned lastTwo = group % 100;
  if (lastTwo >= 10 && lastTwo <= 19) return lastTwo;
  if (lastTwo % 10 != 0) return lastTwo % 10;
  return lastTwo != 0 ? lastTwo : group;
}

inline constexpr std::array<uint16_t, 1000> kLastWordParts = [] {
  std::array<uint16_t, 1000> parts{};
  for (unsigned group = 0; group < 1000; ++group) parts[group] = static_cast<uint16_t>(LastWordPart(group));
  return parts;
}();

// The cardinal with its last word replaced by that word's ordinal: the cardinal of what comes
// before the last word, then the ordinal.
template <typename Encoding>
char* WriteSimpleOrdinal(char* out, uint64_t value, Case c, Gender g, bool animate) noexcept {
  const uint64_t head = value - kLastWordParts[value % 1000];
  if (head != 0) {
    out = WriteWordsAs<Encoding>(out, head, Case::nominative, Gender::masculine);
    *out++ = ' ';
  }
  return WriteOrdinalAs<Encoding>(out, OrdinalRowOfNumber(value), c, g, animate);
}

}  // namespace sumtext::detail::ordinals

namespace sumtext::detail {

template <typename Encoding>
char* WriteOrdinalAs(char* out, int row, Case grammaticalCase, Gender gender, bool animate) noexcept {
  const ordinals::OrdinalWords<Encoding>& words = ordinals::kOrdinalWords<Encoding>;
  out = ordinals::PutWord(out, words.stems[row]);
  const int item = OrdinalEnding(grammaticalCase, gender, animate);
  return item == 0 ? out : ordinals::PutWord(out, words.endings[words.endingsOf[row]][item - 1]);
}

template <typename Encoding>
char* WriteOrdinalNumberAs(char* out, uint64_t value, Case grammaticalCase, Gender gender, bool animate) noexcept {
  const bool scale = value != 0 && value % 1000 == 0;
  return scale ? ordinals::WriteScaleOrdinal<Encoding>(out, value, grammaticalCase, gender, animate)
               : ordinals::WriteSimpleOrdinal<Encoding>(out, value, grammaticalCase, gender, animate);
}

}  // namespace sumtext::detail
