// sumtext: Russian numbers in words from the shell. See usage.cpp for the command line.
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/encoding.h"
#include "cli/line_reader.h"
#include "cli/messages.h"
#include "cli/mode.h"
#include "cli/names.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/quote.h"
#include "cli/usage.h"
#include "sumtext/version.h"

namespace sumtext::cli {
namespace {

constexpr int kAllConverted = 0;
constexpr int kSomeFailed = 1;
constexpr int kBadUsage = 2;

using Args = std::span<const char* const>;

// What the words before the first number ask for: a mode, and whether it is help.
struct Request {
  const ModeEntry* mode = &DefaultMode();
  bool modeNamed = false;
  bool help = false;
  std::vector<std::size_t> taken;  // the indexes of those words among the arguments
};

const ModeEntry& NamedMode(std::string_view word) {
  const ModeEntry* entry = FindMode(word);
  if (entry == nullptr) throw UsageError("unknown mode " + Quote(word, true) + "; modes are " + ModeNames());
  return *entry;
}

Request ReadRequest(Args args) {
  Request request;
  const std::vector<std::size_t> words = LeadingWords(args);
  if (words.empty()) return request;
  request.taken.push_back(words[0]);
  std::string_view modeWord = args[words[0]];
  if (SameName(modeWord, "help")) {
    request.help = true;
    if (words.size() < 2) return request;
    request.taken.push_back(words[1]);
    modeWord = args[words[1]];
  }
  request.mode = &NamedMode(modeWord);
  request.modeNamed = true;
  return request;
}

bool ConvertInput(const Converter& converter, Encoding encoding, Output& out, Messages& messages) {
  LineReader in(ReadFrom(STDIN_FILENO));
  try {
    return ConvertLines(converter, encoding, in, out, messages);
  } catch (const ReadError& e) {
    out.Flush();
    messages.Report(std::string("cannot read the input: ") + e.what());
    return false;
  }
}

int Run(Args args, Messages& messages, Output& out) {
  const Request request = ReadRequest(args);
  const Mode& mode = request.mode->mode();
  const CommandLine line = ParseCommandLine(args, mode.options, request.taken);
  const auto encoding = ParseEncoding(line.encoding);
  if (!encoding) throw UsageError("unknown encoding " + Quote(line.encoding, true) + "; use utf8 or cp1251");
  if (line.lineBuffered) out.FlushEachLine();
  if (request.help || line.help || line.version) {
    const std::string text = line.version && !line.help && !request.help ? "sumtext " SUMTEXT_VERSION "\n"
                             : request.modeNamed                         ? ModeUsage(*request.mode)
                                                                         : FullUsage();
    out.Write(FromUtf8(*encoding, text));
    return kAllConverted;
  }
  const Settings settings(line.options, *encoding);
  if (mode.IsListing()) {
    if (!line.operands.empty()) {
      throw UsageError("mode '" + std::string(request.mode->name) + "' takes no numbers");
    }
    std::string listing;
    AppendExternal(*encoding, mode.list(settings), listing);
    out.Write(listing);
    return kAllConverted;
  }
  const auto converter = mode.make(settings);
  const bool allConverted = line.operands.empty()
                                ? ConvertInput(*converter, *encoding, out, messages)
                                : ConvertArguments(*converter, *encoding, line.operands, out, messages);
  return allConverted ? kAllConverted : kSomeFailed;
}

// Runs the command and writes out what it buffered; returns the exit status.
int Main(Args args) {
  Output out(STDOUT_FILENO, isatty(STDOUT_FILENO) != 0);
  Messages messages(STDERR_FILENO, &out);
  int status = kSomeFailed;
  try {
    status = Run(args, messages, out);
    out.Flush();
  } catch (const UsageError& e) {
    messages.Report(e.what());
    messages.Write(ShortUsage());
    status = kBadUsage;
  } catch (const WriteError& e) {
    // A reader that has gone wants no more; anything else the user must hear of.
    if (e.Error() != EPIPE) messages.Report(std::string("cannot write the output: ") + e.what());
    status = kSomeFailed;
  } catch (const std::bad_alloc&) {
    messages.Report("out of memory");
  } catch (const std::exception& e) {
    messages.Report(e.what());
  }
  messages.Flush();
  return status;
}

}  // namespace
}  // namespace sumtext::cli

int main(int argc, char** argv) {
  return sumtext::cli::Main(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
}
