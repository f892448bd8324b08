// cli/usage.h — the usage texts of the command, in UTF-8.
//
//   std::fputs(sumtext::ShortUsage().c_str(), stderr);                      // after a usage error
//   std::fputs(sumtext::FullUsage(sumtext::DefaultMode()).c_str(), stdout);  // --help
#pragma once

#include <string>

#include "cli/mode.h"

namespace sumtext {

// Two lines: the synopsis and where to find more.
std::string ShortUsage();

// The synopsis, the modes, the options of the mode and the common ones, input and output,
// and the exit status.
std::string FullUsage(const ModeEntry& mode);

}  // namespace sumtext
