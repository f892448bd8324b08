/*
 * Lays out the help texts for a terminal from fixed paragraphs and the tables of modes and
 * options. FullUsage lists every mode and then its options, and ModeUsage does the same for one
 * mode; both use AppendOptions, which calls OptionUsage for each entry. Summaries and synopses are
 * wrapped here by AppendWrapped, but the help of an option keeps the line breaks its table gives
 * it. The fixed paragraphs are also handed out by DescriptionHelp and StatusHelp, so an edit to
 * them shows wherever those are used.
 */
#include "cli/usage.h"

#include <algorithm>
#include <string_view>

#include "cli/command_line.h"
#include "cli/line_reader.h"

namespace sumtext::cli {
namespace {

constexpr std::string_view kSynopsis = "Usage: sumtext [MODE] [OPTION...] [NUMBER...]\n";

constexpr std::string_view kDescription =
    "Writes each NUMBER in Russian words, one line for each. With no NUMBER, reads\n"
    "standard input, one a line, and answers each line as it comes. MODE may stand\n"
    "anywhere before the first number; 'sumtext help MODE' shows one mode alone.\n";

// The empty line parts the paragraphs; the manual page splits the text there.
constexpr std::string_view kStatus =
    "A number that cannot be converted, or a line longer than 65536 bytes, gives an\n"
    "empty line and a message on standard error naming its line or argument, and the\n"
    "next one is converted. A UTF-8 byte-order mark before the first line is skipped.\n"
    "\n"
    "Exit status: 0 when every number was converted, 1 when some could not be or\n"
    "the input could not be read or the output written, 2 when the command line is\n"
    "wrong.\n";

static_assert(LineReader::kMaxLine == 65536, "the help states the limit");

// Both the column where help texts start and the indent of their further lines.
constexpr std::size_t kHelpColumn = 26;
constexpr std::size_t kHelpWidth = 80;

// The columns text takes on a terminal: its UTF-8 characters.
std::size_t Columns(std::string_view text) noexcept {
  // Bytes of the form 10xxxxxx continue a character and are not counted: "21 рубль" is 13 bytes
  // but 8 columns.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Appends text, which starts at column, broken between words into lines of at most
// kHelpWidth columns; the lines after the first start at column indent.
void AppendWrapped(std::string& out, std::string_view text, std::size_t column, std::size_t indent) {
  // The first word is written where it stands, however long, so a line break never comes before
  // it.
  bool first = true;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    const std::string_view word = text.substr(pos, end - pos);
    // The 1 is the space before the word. At column 70 a word of 9 still fits, as 70 + 1 + 9 is
    // 80, and one of 10 goes to the next line. A newline inside text would be counted as a column,
    // so text must be free of them.
    if (!first && column + 1 + Columns(word) > kHelpWidth) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
    } else if (!first) {
      out += ' ';
      ++column;
    }
    out += word;
    column += Columns(word);
    first = false;
    // After the last word this is past the end of the text, which stops the loop.
    pos = end + 1;
  }
  out += '\n';
}

// "Usage: sumtext money [OPTION...] [AMOUNT...]" and what the command does with them.
void AppendModeSynopsis(std::string& out, const ModeEntry& entry) {
  const Mode& mode = entry.mode();
  out += "Usage: sumtext ";
  out += entry.name;
  out += " [OPTION...]";
  // A listing mode takes no operand, so it is done before one is named.
  if (mode.IsListing()) {
    out += "\nWrites ";
    out += mode.summary;
    out += ".\n";
    return;
  }
  const std::string operand(mode.operand);
  out += " [" + operand + "...]\n";
  // A mode's own about text replaces the sentence built below from its operand and summary.
  if (!mode.about.empty()) return AppendWrapped(out, mode.about, 0, 0);
  AppendWrapped(out,
                "Writes each " + operand + " in Russian words (" + std::string(mode.summary) +
                    "), one line for each. With no " + operand + ", reads standard input, one a line.",
                0, 0);
}

void AppendModeLine(std::string& out, const ModeEntry& entry) {
  std::string line = "  " + std::string(entry.name);
  // At least two spaces follow the name. "  money" is padded from 7 to 26; a name too long for the
  // column pushes its summary to the right, and only the wrapped lines return to column 26.
  line.resize(std::max(line.size() + 2, kHelpColumn), ' ');
  out += line;
  AppendWrapped(out, entry.mode().summary, Columns(line), kHelpColumn);
}

void AppendOptions(std::string& out, std::string_view title, std::span<const OptionDef> options) {
  // Without options the title is left out too.
  if (options.empty()) return;
  out += title;
  for (const OptionDef& def : options) out += OptionUsage(def);
}

}  // namespace

std::string OptionUsage(const OptionDef& def) {
  // Six characters either way, so long names line up with or without a short one. "  -c, --case
  // CASE" is 17 long and is padded to 26; a label of up to 24 keeps its help on the same line.
  // Lengths are in bytes, so labels line up only in ASCII.
  std::string out = def.shortName != 0 ? std::string("  -") + def.shortName + ", " : "      ";
  out += "--";
  out += def.longName;
  if (def.TakesValue()) {
    out += ' ';
    out += def.valueName;
  }
  // A label too long for its column has the help below it, where the help goes on.
  if (out.size() + 2 > kHelpColumn) {
    out += '\n';
    out.append(kHelpColumn, ' ');
  } else {
    out.resize(kHelpColumn, ' ');
  }
  // Each newline in the help is followed by the indent, so a help text must not end in one, or a
  // line of blanks would follow it.
  for (const char c : def.help) {
    out += c;
    if (c == '\n') out.append(kHelpColumn, ' ');
  }
  out += '\n';
  return out;
}

std::string_view DescriptionHelp() noexcept { return kDescription; }
std::string_view StatusHelp() noexcept { return kStatus; }

std::string ModeNames() {
  std::string names;
  for (const ModeEntry& entry : Modes()) {
    if (!names.empty()) names += ", ";
    names += entry.name;
  }
  return names;
}

std::string ShortUsage() { return std::string(kSynopsis) + "Try 'sumtext --help' for more information.\n"; }

std::string FullUsage() {
  std::string out(kSynopsis);
  out += kDescription;
  out += "\nModes (the default is ";
  out += DefaultMode().name;
  out += "):\n";
  for (const ModeEntry& entry : Modes()) AppendModeLine(out, entry);
  for (const ModeEntry& entry : Modes()) {
    AppendOptions(out, "\nOptions of " + std::string(entry.name) + ":\n", entry.mode().options);
  }
  AppendOptions(out, "\nOptions of every mode (anywhere among the numbers; -- ends the options):\n", CommonOptions());
  out += '\n';
  out += kStatus;
  return out;
}

std::string ModeUsage(const ModeEntry& entry) {
  std::string out;
  AppendModeSynopsis(out, entry);
  AppendOptions(out, "\nOptions:\n", entry.mode().options);
  AppendOptions(out, "\nOptions of every mode (-- ends the options):\n", CommonOptions());
  // The status paragraphs speak of converting numbers, which a listing mode does not do.
  if (!entry.mode().IsListing()) {
    out += '\n';
    out += kStatus;
  }
  return out;
}

}  // namespace sumtext::cli
