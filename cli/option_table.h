// cli/option_table.h — the command's options of each conversion, made from the core's table of
// its options (sumtext/options.h), and the old spellings the command keeps beside them.
//
//   for (const auto& def : sumtext::cli::ConversionOptions(sumtext::Conversion::money))
//     std::puts(def.longName.data());   // case currency format ... zero-minor ... zero-kopecks
//
// A row "zero_minor" is the option --zero-minor; a switch is two flags, --capital and
// --no-capital. Help, the manual page and the completion show the row's help.
#pragma once

#include <span>

#include "cli/options.h"
#include "sumtext/options.h"

namespace sumtext::cli {

// Every option of the conversion, the table's first, in its order, then the aliases.
std::span<const OptionDef> ConversionOptions(sumtext::Conversion conversion);

// The options of reading words back (sumtext::options::kParse), then the given ones of the
// command's own, made once.
std::span<const OptionDef> ParseOptions(std::span<const OptionDef> own);

}  // namespace sumtext::cli
