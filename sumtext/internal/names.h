// sumtext/internal/names.h — how a typed name is matched against the table's names, and the
// currency a name stands for. Internal.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

#include "sumtext/internal/currency.h"

namespace sumtext::detail {

// Whether typed spells known, both UTF-8, with upper and lower case alike (Latin and Cyrillic)
// and ё read as е. Text that is not UTF-8 spells no name.
bool SameName(std::string_view typed, std::string_view known) noexcept;

// The edit distance between two names as SameName compares them, counting in code points: the
// letters put in, left out, changed, and pairs of neighbours swapped.
std::size_t NameDistance(std::string_view a, std::string_view b) noexcept;

// The name, among the names of members 0 .. count-1, that typed most likely misspells: within
// one edit of a name of three letters or more, or two of one of six or more, and nearer to
// that member than to any other. Empty when there is none.
using NamesOfMember = std::function<std::span<const std::string_view>(std::size_t)>;
std::string_view Closest(std::string_view typed, std::size_t count, const NamesOfMember& namesOf);

// The currency of a code or a whole unit's name; Error (invalid_argument) for any other name.
CurrencyId CurrencyNamed(std::string_view name);

}  // namespace sumtext::detail
