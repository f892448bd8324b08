// cli/command_line.h — reads the arguments of the command into options and numbers.
//
//   const char* args[] = {"-c", "gen", "21", "--noun=рубля,рублей", "--", "-5"};
//   sumtext::CommandLine line = sumtext::ParseCommandLine(args, 1, sumtext::CardinalMode().options);
//   line.operands;   // "21" at position 3, "-5" at position 6
//   line.options;    // --case "gen", --noun "рубля,рублей"
//
// Options and numbers may come in any order. "--" ends the options; an argument that starts
// with "-" and a digit (or a point) is a number, not an option. Values may be attached
// ("--case=gen", "-cgen") or follow as the next argument.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace sumtext {

// A number given as an argument, and its position among the arguments (the first after the
// command name is 1).
struct Operand {
  std::string_view text;
  int position = 0;
};

struct CommandLine {
  bool help = false;
  bool version = false;
  std::string_view encoding = "utf8";
  std::vector<GivenOption> options;  // the mode's options, in the order given
  std::vector<Operand> operands;
};

// The options that every mode takes: --help, --version, --encoding.
std::span<const OptionDef> CommonOptions() noexcept;

// Reads args, the first of which stands at firstPosition, against the common options and
// modeOptions. Raises UsageError for an unknown option or a missing or unexpected value.
CommandLine ParseCommandLine(std::span<const char* const> args, int firstPosition,
                             std::span<const OptionDef> modeOptions);

}  // namespace sumtext
