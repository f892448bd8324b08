#include "cli/usage.h"

#include <algorithm>
#include <string_view>

#include "cli/command_line.h"

namespace sumtext {
namespace {

constexpr std::string_view kSynopsis = "Usage: sumtext [MODE] [OPTION...] [NUMBER...]\n";

// "Usage: sumtext money [OPTION...] [AMOUNT...]" and what the command does with them.
void AppendSynopsis(std::string& out, const ModeEntry& entry) {
  const std::string operand(entry.mode().operand);
  const bool isDefault = &entry == &DefaultMode();
  out += "Usage: sumtext ";
  out += isDefault ? std::string("[MODE]") : std::string(entry.name);
  out += " [OPTION...] [" + operand + "...]\n";
  out += "Writes each " + operand + " in Russian words, one line for each. With no " + operand + ",\n";
  out += "reads standard input, one a line, and answers each line as it comes.\n";
}

constexpr std::string_view kStatus =
    "A number that cannot be converted gives an empty line and a message on standard\n"
    "error naming its line or argument, and the next one is converted.\n"
    "\n"
    "Exit status: 0 when every number was converted, 1 when some could not be,\n"
    "2 when the command line is wrong.\n";

constexpr std::size_t kHelpColumn = 26;

// "  -c, --case CASE         the case..." with the help's later lines indented to match.
void AppendOption(std::string& out, const OptionDef& def) {
  std::string head = def.shortName != 0 ? std::string("  -") + def.shortName + ", " : "      ";
  head += "--";
  head += def.longName;
  if (def.TakesValue()) {
    head += ' ';
    head += def.valueName;
  }
  head.resize(std::max(head.size() + 2, kHelpColumn), ' ');
  out += head;
  for (const char c : def.help) {
    out += c;
    if (c == '\n') out.append(kHelpColumn, ' ');
  }
  out += '\n';
}

void AppendModes(std::string& out) {
  out += "Modes (the first argument; the default is ";
  out += DefaultMode().name;
  out += "):\n";
  for (const ModeEntry& entry : Modes()) {
    std::string line = "  " + std::string(entry.name);
    line.resize(kHelpColumn, ' ');
    out += line;
    out += entry.mode != nullptr ? entry.mode().summary : "not available in this build";
    out += '\n';
  }
}

}  // namespace

std::string ShortUsage() {
  return std::string(kSynopsis) + "Try 'sumtext --help' for more information.\n";
}

std::string FullUsage(const ModeEntry& entry) {
  std::string out;
  AppendSynopsis(out, entry);
  out += '\n';
  AppendModes(out);
  out += "\nOptions of ";
  out += entry.name;
  out += " (anywhere among the numbers; -- ends the options):\n";
  for (const OptionDef& def : entry.mode().options) AppendOption(out, def);
  for (const OptionDef& def : CommonOptions()) AppendOption(out, def);
  out += '\n';
  out += kStatus;
  return out;
}

}  // namespace sumtext
