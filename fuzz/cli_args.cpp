// Fuzzes how the command reads its arguments: the mode word, the options and their values,
// and the numbers, as far as converting each number.
//
// Input: the arguments, apart by NUL bytes.
//
// Any arguments either give a usage error or a command line whose numbers are arguments, in
// their order and at their positions, none of them a word the mode was read from; the
// options are the mode's or the common ones. A converter made from any accepted options
// refuses a number only for the number (never for its options), and its text holds no line break. Every
// usage message, however long or strange the arguments, is short and holds no control byte.
#include <algorithm>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/encoding.h"
#include "cli/mode.h"
#include "cli/options.h"
#include "cli/quote.h"
#include "fuzz/check.h"
#include "sumtext/sumtext.h"

namespace {

using namespace sumtext::cli;

std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start <= text.size() && args.size() < 16) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    args.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return args;
}

void CheckOperands(const std::vector<const char*>& args, const CommandLine& line,
                   const std::vector<std::size_t>& taken) {
  int previous = 0;
  for (const Operand& operand : line.operands) {
    fuzz::Require(operand.position > previous && operand.position <= static_cast<int>(args.size()),
                  "numbers keep their order and positions", operand.text);
    const auto index = static_cast<std::size_t>(operand.position - 1);
    fuzz::Require(operand.text == args[index], "a number is the argument at its position", operand.text);
    fuzz::Require(std::find(taken.begin(), taken.end(), index) == taken.end(), "a mode word is no number",
                  operand.text);
    previous = operand.position;
  }
}

// The longest usage message: its own words and one quote of the user's text, each character
// of which is at most eight bytes escaped, then the ellipsis.
constexpr std::size_t kLongestMessage = 200 + 8 * kQuotedCharacters + 3;

void CheckMessage(const std::string& message) {
  fuzz::Require(message.size() <= kLongestMessage, "a usage message is short", message);
  const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
  fuzz::Require(std::none_of(message.begin(), message.end(), control), "a usage message holds no control byte",
                message);
}

void Convert(const Mode& mode, const CommandLine& line, Encoding encoding) {
  try {
    const Settings settings(line.options, encoding);
    if (mode.IsListing()) return;
    const auto converter = mode.make(settings);
    for (const Operand& operand : line.operands) {
      if (EncodingProblem(encoding, operand.text)) continue;
      std::string scratch;
      std::string text;
      try {
        converter->ConvertTo(AsUtf8(encoding, operand.text, scratch), text);
      } catch (const sumtext::Error& e) {
        fuzz::Require(e.kind() != sumtext::ErrorKind::invalid_argument, "accepted options refuse no number", e.what());
        continue;
      }
      fuzz::Require(text.find_first_of("\r\n") == std::string::npos, "one number gives one line", text);
    }
  } catch (const UsageError& e) {
    CheckMessage(e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = Split(fuzz::Input(data, size).Rest());
  std::vector<const char*> args;
  for (const std::string& word : words) args.push_back(word.c_str());

  const std::vector<std::size_t> taken = LeadingWords(args);
  fuzz::Require(taken.size() <= 2, "at most two words before the numbers");
  for (const std::size_t index : taken) {
    fuzz::Require(index < args.size(), "a mode word is an argument");
  }
  const ModeEntry* entry = taken.empty() ? &DefaultMode() : FindMode(args[taken.front()]);
  if (entry == nullptr) return 0;  // an unknown mode: a usage error
  const Mode& mode = entry->mode();
  const CommandLine line = ParseCommandLine(args, mode.options, taken);
  if (line.mistake) {
    for (const bool utf8 : {true, false}) CheckMessage(line.mistake->Message(utf8));
    return 0;
  }
  CheckOperands(args, line, taken);
  for (const GivenOption& option : line.options) {
    fuzz::Require(
        std::any_of(mode.options.begin(), mode.options.end(), [&](const OptionDef& def) { return &def == option.def; }),
        "an option is one of the mode's", option.value);
  }
  if (const auto encoding = ParseEncoding(line.encoding)) Convert(mode, line, *encoding);
  return 0;
}
