// cli/mask_check.h — a --mask is checked once before the input, and against each number.
//
//   sumtext::cli::CheckMask(settings, "%s");                // UsageError: not for a whole number
//   sumtext::cli::CheckMaskHolds("000 000;0;_", 1234567);   // InputError: a digit would be lost
//
// An edit mask with fewer places than a number has digits would drop some of them and give a
// shorter figure; that is the number's error, never its text.
#pragma once

#include <cstdint>
#include <string_view>

#include "cli/options.h"

namespace sumtext::cli {

// Raises UsageError "--mask: Format 'MASK' …", quoting the mask as settings hold it, when the
// mask (Windows-1251) cannot format a whole number at all.
void CheckMask(const Settings& settings, std::string_view mask);

// Raises InputError when an edit mask (a mask without '%') does not show every digit and the
// sign of value. A format string shows them all.
void CheckMaskHolds(std::string_view mask, int64_t value);

}  // namespace sumtext::cli
