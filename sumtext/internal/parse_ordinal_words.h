// sumtext/internal/parse_ordinal_words.h — the last word of an ordinal numeral read into its
// value and forms: «первого», «сороковой», «двухтысячного», «стодвадцатитысячный». Internal.
//
//   parse::OrdinalWord w;
//   parse::FindOrdinalWord("двухтысячного", w);   // true: scale 1, prefix 2, forms: genitive
//                                                 // masculine and neuter, animate accusative
#pragma once

#include <cstdint>
#include <string_view>

#include "sumtext/internal/parse_words.h"

namespace sumtext::parse {

struct OrdinalWord {
  Kind kind = Kind::unit;  // scale: «тысячный», «миллионный» …
  int value = 0;           // the number; for a scale word the power of a thousand
  int prefix = 0;          // a scale word's numerals written into it: 2 in «двухтысячный», 0 for none
  Forms forms = 0;
};

// Reads word (lower case, е for ё) as the last word of an ordinal; false when it is none.
bool FindOrdinalWord(std::string_view word, OrdinalWord& out) noexcept;

}  // namespace sumtext::parse
