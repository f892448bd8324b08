// sumtext/internal/fraction_slots.h — how the writer of sumtext/internal/fraction_writer.h
// writes: the fraction words in an encoding, made at compile time from the UTF-8 tables, as
// nouns that agree with their numeral. Internal; included only by the sources that
// instantiate the writer for an encoding.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "sumtext/internal/agreement.h"
#include "sumtext/internal/fraction_words.h"
#include "sumtext/internal/fraction_writer.h"
#include "sumtext/internal/noun_view.h"
#include "sumtext/internal/word_tables.h"
#include "sumtext/internal/words_writer.h"

namespace sumtext::detail::fractions {

// «целая», then the decimals «десятая» .. «миллионная», by case.
template <typename Encoding>
struct FractionText {
  using Forms = std::array<EncodedText<Encoding, 32>, kCaseCount>;
  std::array<Forms, 7> singular;
  std::array<Forms, 7> plural;
  std::array<EncodedText<Encoding, 16>, kCaseCount> zero;  // «ноль», for a part that is zero
};

template <typename Encoding>
inline constexpr FractionText<Encoding> kText = [] {
  FractionText<Encoding> text;
  for (int w = 0; w < 7; ++w) {
    const FractionWord& word = w == 0 ? kWholeWords : kDecimalWordTable[w - 1];
    for (int c = 0; c < kCaseCount; ++c) {
      text.singular[w][c] = EncodedFromUtf8<Encoding, 32>(word.singular[c]);
      text.plural[w][c] = EncodedFromUtf8<Encoding, 32>(word.plural[c]);
    }
  }
  for (int c = 0; c < kCaseCount; ++c) text.zero[c] = EncodedFromUtf8<Encoding, 16>(kUnits[0][c]);
  return text;
}();

// The same words as feminine nouns, for the agreement rule: after 2-4 they take the plural
// («две целых»), as after 5.
template <typename Encoding>
inline constexpr std::array<NounView, 7> kNouns = [] {
  std::array<NounView, 7> nouns;
  for (int w = 0; w < 7; ++w) {
    for (int c = 0; c < kCaseCount; ++c) {
      nouns[w].singular[c] = kText<Encoding>.singular[w][c].view();
      nouns[w].plural[c] = kText<Encoding>.plural[w][c].view();
    }
    nouns[w].few = nouns[w].plural[0];
    nouns[w].gender = Gender::feminine;
  }
  return nouns;
}();

// The words of a part, a feminine numeral and its fraction word: «двадцать пять сотых».
template <typename Encoding>
void AppendPart(std::string& out, uint64_t value, int word, Case c) {
  if (value == 0) {
    out += kText<Encoding>.zero[static_cast<int>(c)].view();
  } else {
    std::array<char, Encoding::kWordsRoom> text;
    out.append(text.data(), WriteWordsAs<Encoding>(text.data(), value, c, Gender::feminine));
  }
  out += ' ';
  out += FormFor(kNouns<Encoding>[word], Agreement(value, c, Gender::feminine, false));
}

}  // namespace sumtext::detail::fractions

namespace sumtext::detail {

template <typename Encoding>
void AppendDecimalAs(std::string& out, uint64_t whole, uint32_t fraction, int decimals, Case grammaticalCase) {
  // Most texts fit: 160 letters, in as many bytes as a letter takes.
  out.reserve(out.size() + 160 * ((Encoding::kWordsRoom + 767) / 768));
  fractions::AppendPart<Encoding>(out, whole, 0, grammaticalCase);
  out += ' ';
  fractions::AppendPart<Encoding>(out, fraction, decimals, grammaticalCase);
}

}  // namespace sumtext::detail
