// sumtext/internal/grouped_digits.h — the digits of a contract layout: groups of three parted
// by the caller's separator. Internal.
//
//   std::string out;
//   detail::AppendGrouped(out, 1234567, detail::GroupSeparator(""));   // "1 234 567", no-break spaces
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sumtext::detail {

// The separator as given, or a no-break space for an empty one; Error (invalid_argument)
// naming a character that Windows-1251 lacks, so that every interface can write it.
std::string_view GroupSeparator(std::string_view separator);

// The decimal digits of value, groups of three parted by separator.
void AppendGrouped(std::string& out, uint64_t value, std::string_view separator);

}  // namespace sumtext::detail
