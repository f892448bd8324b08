// cli/command_line.h — reads the arguments of the command into its mode, options and numbers.
//
//   const char* args[] = {"-c", "gen", "money", "21", "--kopecks=words", "--", "-5"};
//   std::vector<std::size_t> words = sumtext::cli::LeadingWords(args);   // {2}: "money"
//   sumtext::cli::CommandLine line =
//       sumtext::cli::ParseCommandLine(args, sumtext::cli::MoneyMode().options, words);
//   line.operands;   // "21" at position 4, "-5" at position 7
//   line.options;    // --case "gen", --kopecks "words"
//
// Options and numbers may come in any order. "--" ends the options; an argument that starts
// with "-" and a digit (or a point) is a number, not an option. Values may be attached
// ("--case=gen", "-cgen") or follow as the next argument. Long option names ignore letter case.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace sumtext::cli {

// A number given as an argument, and its position among the arguments (the first after the
// command name is 1).
struct Operand {
  std::string_view text;
  int position = 0;
};

// A mistake in the arguments: the text of a message around the argument it quotes. The quote
// is put in once the encoding of the arguments is known (see Message).
struct Mistake {
  std::string before;  // "unknown option "
  std::string_view argument;
  std::string after;  // " needs a value", or nothing

  // "unknown option '--bogus'": the argument quoted, escaped and cut as cli/quote.h does.
  std::string Message(bool utf8) const;
};

struct CommandLine {
  bool help = false;
  bool version = false;
  bool lineBuffered = false;
  std::string_view encoding = "utf8";
  std::vector<GivenOption> options;  // the mode's options, in the order given
  std::vector<Operand> operands;
  std::optional<Mistake> mistake;  // the first one; the arguments after it are read all the same
};

// The options that every mode takes: --encoding, --line-buffered, --help, --version.
std::span<const OptionDef> CommonOptions() noexcept;

// The indexes in args of the words that stand before the first number, at most two: the
// arguments outside options and their values that start with an ASCII letter. They name the
// mode ("money"), or ask for help ("help", "help money"). Looking past options takes every
// mode's options into account; an option that no mode knows ends the search, since the word
// after it may be its value.
std::vector<std::size_t> LeadingWords(std::span<const char* const> args);

// Reads args against the common options and modeOptions, leaving out the arguments at the
// indexes in taken. An unknown option or a missing or unexpected value is the line's mistake.
CommandLine ParseCommandLine(std::span<const char* const> args, std::span<const OptionDef> modeOptions,
                             std::span<const std::size_t> taken = {});

}  // namespace sumtext::cli
