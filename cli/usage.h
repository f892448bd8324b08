// cli/usage.h — the usage texts of the command, in UTF-8.
//
//   sumtext::cli::ShortUsage();                                  // after a usage error
//   sumtext::cli::FullUsage();                                   // --help: every mode
//   sumtext::cli::ModeUsage(*sumtext::cli::FindMode("money"));  // sumtext help money
#pragma once

#include <string>

#include "cli/mode.h"

namespace sumtext::cli {

// Two lines: the synopsis and where to find more.
std::string ShortUsage();

// The synopsis, every mode with its options, the common options, input and output, and the
// exit status.
std::string FullUsage();

// The same for one mode.
std::string ModeUsage(const ModeEntry& entry);

// The paragraphs of the help on what the command does, and on its input, output and exit
// status, each line ending in '\n' and paragraphs apart by an empty line.
std::string_view DescriptionHelp() noexcept;
std::string_view StatusHelp() noexcept;

// "cardinal, money, ordinal".
std::string ModeNames();

// One option as the help shows it: "  -c, --case CASE         the case…", ending in '\n'.
std::string OptionUsage(const OptionDef& def);

}  // namespace sumtext::cli
