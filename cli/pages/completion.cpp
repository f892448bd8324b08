/*
 * Builds the text of a bash completion function from the tables that Modes() and CommonOptions()
 * return. One pass over the modes gathers their names, a shell case branch of options for each,
 * and the spellings that expect a value. These lists are then spliced into a fixed script, which
 * finds the mode typed so far and offers options or mode names to match.
 */
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/mode.h"
#include "cli/pages/pages.h"

namespace sumtext::cli {
namespace {

// "-c --case --noun": every spelling of the options.
std::string Spellings(std::span<const OptionDef> options, bool valuesOnly) {
  std::string out;
  // A space leads every spelling, so lists can be joined as they stand; where the script wants
  // none in front, substr(1) drops it.
  for (const OptionDef& def : options) {
    if (valuesOnly && !def.TakesValue()) continue;
    if (def.shortName != 0) {
      out += " -";
      out += def.shortName;
    }
    out += " --";
    out += def.longName;
  }
  return out;
}

}  // namespace

std::string BashCompletion() {
  std::string modes;
  std::string cases;
  std::string valued = Spellings(CommonOptions(), true);
  for (const ModeEntry& entry : Modes()) {
    modes += " ";
    modes += entry.name;
    cases += "    " + std::string(entry.name) + ") options=\"" + Spellings(entry.mode().options, false) + "\" ;;\n";
    valued += Spellings(entry.mode().options, true);
  }
  // The script handles --encoding before its test for options that take a value, as that test
  // returns with nothing to offer.
  std::string out =
      "# bash completion for sumtext: modes, options and encodings.\n"
      "_sumtext() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      "  local modes=\"" +
      modes.substr(1) +
      " help\" mode=\"\" word i\n"
      "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
      "    word=${COMP_WORDS[i],,}\n"
      "    [[ \" $modes \" == *\" $word \"* && $word != help ]] && { mode=$word; break; }\n"
      "  done\n"
      "  case $prev in\n"
      "    --encoding) COMPREPLY=($(compgen -W \"utf8 cp1251\" -- \"$cur\")); return ;;\n"
      "  esac\n"
      "  [[ \" " +
      valued.substr(1) +
      " \" == *\" $prev \"* ]] && return\n"
      "  local options\n"
      "  case ${mode:-" +
      std::string(DefaultMode().name) + "} in\n" + cases +
      "  esac\n"
      "  options+=\"" +
      Spellings(CommonOptions(), false) +
      "\"\n"
      "  if [[ $cur == -* ]]; then\n"
      "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
      "  elif [[ -z $mode ]]; then\n"
      "    COMPREPLY=($(compgen -W \"$modes\" -- \"$cur\"))\n"
      "  fi\n"
      "}\n"
      "complete -F _sumtext sumtext\n";
  return out;
}

}  // namespace sumtext::cli
