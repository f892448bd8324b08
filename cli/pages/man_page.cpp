/*
 * Writes the manual page as one string of roff source. ManualPage sets the order of the sections
 * and fills them from the help texts and from the tables of modes and options. Literal roff is
 * appended as it is, while text from the tables passes through Roff, either directly or by way of
 * Paragraphs and AppendOption. Escaping a font change such as \fB would print it instead of
 * obeying it, so the two kinds must stay apart.
 */
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/mode.h"
#include "cli/pages/pages.h"
#include "cli/usage.h"

namespace sumtext::cli {
namespace {

// Text as roff shows it literally: backslashes and minus signs escaped, and no line that
// starts with a control character.
std::string Roff(std::string_view text) {
  std::string out;
  // The first character counts as a line start. The \& put before a dot or quote prints nothing,
  // so it does no harm in mid-line: ".5\n-1" becomes "\&.5\n\-1".
  bool lineStart = true;
  for (const char c : text) {
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
    lineStart = c == '\n';
  }
  return out;
}

// The help's lines of one paragraph joined; paragraphs apart by ".PP".
std::string Paragraphs(std::string_view text) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\n\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string paragraph(text.substr(start, end - start));
    // The newline that ends the last paragraph becomes a space here and is then trimmed:
    // "a\nb\n\nc\n" gives ".PP\na b\n.PP\nc\n".
    for (char& c : paragraph) c = c == '\n' ? ' ' : c;
    while (!paragraph.empty() && paragraph.back() == ' ') paragraph.pop_back();
    out += ".PP\n";
    out += Roff(paragraph);
    out += '\n';
    // This may pass the end of the text, which ends the loop.
    start = end + 2;
  }
  return out;
}

void AppendOption(std::string& out, const OptionDef& def) {
  out += ".TP\n";
  if (def.shortName != 0) {
    out += "\\fB\\-";
    out += def.shortName;
    out += "\\fR, ";
  }
  out += "\\fB\\-\\-";
  out += Roff(def.longName);
  out += "\\fR";
  if (def.TakesValue()) {
    out += " \\fI";
    out += Roff(def.valueName);
    out += "\\fR";
  }
  out += '\n';
  std::string help(def.help);
  // Line breaks in the help are set for the terminal's columns; as spaces they let man fill the
  // lines to its own width.
  for (char& c : help) c = c == '\n' ? ' ' : c;
  out += Roff(help);
  out += '\n';
}

}  // namespace

std::string ManualPage(std::string_view version) {
  std::string out = ".TH SUMTEXT 1 \"\" \"sumtext ";
  out += Roff(version);
  out += "\" \"User Commands\"\n";
  out += ".SH NAME\nsumtext \\- write numbers in Russian words\n";
  out += ".SH SYNOPSIS\n.B sumtext\n[\\fIMODE\\fR] [\\fIOPTION\\fR...] [\\fINUMBER\\fR...]\n";
  out += ".br\n.B sumtext help\n[\\fIMODE\\fR]\n";
  out += ".SH DESCRIPTION\n";
  out += Paragraphs(DescriptionHelp());
  out += ".SH MODES\nThe default mode is \\fB";
  out += Roff(DefaultMode().name);
  out += "\\fR.\n";
  for (const ModeEntry& entry : Modes()) {
    const Mode& mode = entry.mode();
    out += ".TP\n\\fB";
    out += Roff(entry.name);
    out += "\\fR";
    if (!mode.IsListing()) {
      out += " [\\fI";
      out += Roff(mode.operand);
      out += "\\fR...]";
    }
    out += '\n';
    out += Roff(mode.summary);
    // The full stop is added here, so a summary must not end in one.
    out += mode.IsListing() ? " (takes no numbers).\n" : ".\n";
  }
  for (const ModeEntry& entry : Modes()) {
    // A mode without options gets no heading.
    if (entry.mode().options.empty()) continue;
    out += ".SS Options of ";
    out += Roff(entry.name);
    out += '\n';
    for (const OptionDef& def : entry.mode().options) AppendOption(out, def);
  }
  out += ".SS Options of every mode\nOptions may stand anywhere among the numbers; \\fB\\-\\-\\fR ends them.\n";
  for (const OptionDef& def : CommonOptions()) AppendOption(out, def);
  out += ".SH \"INPUT, OUTPUT AND EXIT STATUS\"\n";
  out += Paragraphs(StatusHelp());
  out += ".SH EXAMPLES\n.nf\n";
  out += Roff("sumtext -c gen --noun рубля,рублей 21     # двадцати одного рубля\n");
  out += Roff("sumtext money 1234.56\n");
  // The doubled backslash is one in the string, which Roff turns into \e, so the reader sees \n in
  // the printf command.
  out += Roff("printf '1\\n20\\n' | sumtext ordinal -g f\n");
  out += ".fi\n";
  return out;
}

}  // namespace sumtext::cli
