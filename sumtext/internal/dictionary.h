// sumtext/internal/dictionary.h — the dictionary of units that documents count, in UTF-8: each
// noun with the forms counting needs, and how documents abbreviate it. Internal; the
// Windows-1251 API views the same nouns in its own code page. The nouns that have only a
// plural («сутки») are the constructions' (counted.h).
//
//   const NounView* rouble = FindDictionaryNoun("Рубль");   // any letter case, ё read as е
//   DictionaryAbbreviation(*rouble);                         // "руб."
#pragma once

#include <span>
#include <string_view>

#include "sumtext/internal/noun_view.h"

namespace sumtext::detail {

// The dictionary, in the order it lists its nouns.
std::span<const NounView> Dictionary() noexcept;

// The noun whose nominative singular is name, in any letter case and with ё read as е;
// nullptr for none.
const NounView* FindDictionaryNoun(std::string_view name) noexcept;

// How documents abbreviate the noun after digits: "шт.", "кг", "м²"; empty for a noun they do
// not abbreviate.
std::string_view DictionaryAbbreviation(const NounView& noun) noexcept;

}  // namespace sumtext::detail
