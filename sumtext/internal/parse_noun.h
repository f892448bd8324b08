// sumtext/internal/parse_noun.h — the words after a number read as the noun it counts, with
// the forms of the number that the noun agrees with. Internal.
//
//   parse::NounMatch m;
//   parse::MatchNoun(words_after, 21, false, {}, m);   // «рубля»: m.unitName "рубль", m.slots
//                                                      // genitive
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "sumtext/internal/parse_text.h"
#include "sumtext/internal/parse_words.h"
#include "sumtext/parse.h"

namespace sumtext::parse {

// The grammatical numbers a noun's form can be in, as bits.
enum NumberBit : uint8_t { kSingular = 1, kPlural = 2 };

struct NounMatch {
  std::string_view unitName;  // the nominative singular, UTF-8 static text, or the given `one`
  Forms forms = 0;            // the forms of the number the noun agrees with
  uint8_t numbers = 0;        // NumberBit, where the form may follow the number: «два рубля»
                              // singular, «пять рублей» plural; none for a form that may not
};

// Whether words, all of them, are a noun of the dictionary or the given noun in a form that
// may follow value (endsInScale: written with a scale word last, «две тысячи»).
bool MatchNoun(std::span<const Token> words, int64_t value, bool endsInScale, const GivenNoun& given, NounMatch& out);

// Whether words are any form of the noun of the dictionary named name (its nominative
// singular, UTF-8).
bool IsFormOf(std::span<const Token> words, std::string_view name);

}  // namespace sumtext::parse
