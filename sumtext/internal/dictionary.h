// sumtext/internal/dictionary.h — the dictionary of units that documents count, in UTF-8: each
// noun with the forms counting needs, how documents abbreviate it, and the nouns that have only
// a plural. Internal; the Windows-1251 API views the same nouns in its own code page.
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

// Why the dictionary has no noun of that name, in words that follow the quoted name: "is not a
// noun of the dictionary", or for a noun that has only plural forms ("сутки") "has only plural
// forms and cannot be counted by a numeral". Empty when it has one.
std::string_view WhyNotInDictionary(std::string_view name) noexcept;

// How documents abbreviate the noun after digits: "шт.", "кг", "м²"; empty for a noun they do
// not abbreviate.
std::string_view DictionaryAbbreviation(const NounView& noun) noexcept;

}  // namespace sumtext::detail
