// sumtext/internal/parse_ordinal.h — an ordinal numeral at the start of words, for the readers
// of ordinals and dates. Internal.
//
//   parse::Words words("двадцать первого декабря");
//   parse::Ordinal o = parse::ReadOrdinal(words.all(), words.text(), false);   // 21, 2 words
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "sumtext/internal/parse_number.h"

namespace sumtext::parse {

struct Ordinal {
  int64_t value = 0;
  std::size_t words = 0;  // the cardinal words before the last one, and the last one
  Forms forms = 0;        // of the last word
  Number before;  // the cardinal words before it: «две тысячи двадцать» in «… двадцать шестого»
};

// The ordinal that the words start with: cardinal numerals in the nominative, then one
// ordinal word. Raises Error quoting text for words that are not that.
Ordinal ReadOrdinal(std::span<const Token> tokens, std::string_view text, bool strict);

}  // namespace sumtext::parse
