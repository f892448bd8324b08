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
  std::string_view unknownMode;    // a mode word that names no mode; the default mode stands in
  std::vector<std::size_t> taken;  // the indexes of those words among the arguments
};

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
  if (const ModeEntry* entry = FindMode(modeWord)) {
    request.mode = entry;
    request.modeNamed = true;
  } else {
    request.unknownMode = modeWord;
  }
  return request;
}

// The encoding of the command line, or a UsageError for its first mistake. Mistakes are
// raised once the encoding is read, so that their quotes are in it.
Encoding CheckedEncoding(const Request& request, const CommandLine& line) {
  const auto encoding = ParseEncoding(line.encoding);
  const bool utf8 = !encoding || IsUtf8(*encoding);
  if (!request.unknownMode.empty()) {
    throw UsageError("unknown mode " + Quote(request.unknownMode, utf8) + "; modes are " + ModeNames());
  }
  if (line.mistake) throw UsageError(line.mistake->Message(utf8));
  if (!encoding) throw UsageError("unknown encoding " + Quote(line.encoding, true) + "; use utf8 or cp1251");
  return *encoding;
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

std::string HelpText(const Request& request, const CommandLine& line) {
  if (line.version && !line.help && !request.help) return "sumtext " SUMTEXT_VERSION "\n";
  return request.modeNamed ? ModeUsage(*request.mode) : FullUsage();
}

int Run(Args args, Messages& messages, Output& out) {
  const Request request = ReadRequest(args);
  const Mode& mode = request.mode->mode();
  const CommandLine line = ParseCommandLine(args, mode.options, request.taken);
  const Encoding encoding = CheckedEncoding(request, line);
  if (line.lineBuffered) {
    out.FlushEachLine();
    messages.FlushEachLine();
  }
  // The values given are checked before anything is done, help and version included.
  const Settings settings(line.options, encoding);
  const auto converter = mode.IsListing() ? nullptr : mode.make(settings);
  const std::string listing = mode.IsListing() ? mode.list() : std::string();
  out.WriteIn(encoding);
  if (request.help || line.help || line.version) {
    out.Write(HelpText(request, line));
    return kAllConverted;
  }
  if (mode.IsListing()) {
    if (!line.operands.empty()) {
      throw UsageError("mode '" + std::string(request.mode->name) + "' takes no numbers");
    }
    out.Write(listing);
    return kAllConverted;
  }
  if (mode.pairs && line.operands.size() % 2 != 0) {
    throw UsageError("mode '" + std::string(request.mode->name) +
                     "' takes its operands in pairs: " + std::string(mode.operand));
  }
  const bool allConverted = line.operands.empty() ? ConvertInput(*converter, encoding, out, messages)
                            : mode.pairs          ? ConvertPairs(*converter, encoding, line.operands, out, messages)
                                         : ConvertArguments(*converter, encoding, line.operands, out, messages);
  return allConverted ? kAllConverted : kSomeFailed;
}

// Runs the command, writes out what it buffered and reports what went wrong; returns the
// exit status. Raises WriteError when a write fails.
int RunReporting(Args args, Messages& messages, Output& out) {
  try {
    const int status = Run(args, messages, out);
    out.Flush();
    return status;
  } catch (const UsageError& e) {
    messages.Report(e.what());
    messages.Write(ShortUsage());
    return kBadUsage;
  } catch (const WriteError&) {
    throw;
  } catch (const std::bad_alloc&) {
    messages.Report("out of memory");
  } catch (const std::exception& e) {
    messages.Report(e.what());
  }
  return kSomeFailed;
}

// Returns the exit status. The first failed write, of the output or of the messages, ends
// the command with status 1.
int Main(Args args) {
  Output out(STDOUT_FILENO, isatty(STDOUT_FILENO) != 0);
  Messages messages(STDERR_FILENO, &out);
  try {
    const int status = RunReporting(args, messages, out);
    messages.Flush();
    return status;
  } catch (const WriteError& e) {
    // A reader that has gone wants no more; anything else the user must hear of, where a
    // message can still be written.
    if (e.Error() != EPIPE && messages.CanReportOutputFailure()) {
      try {
        messages.Report(std::string("cannot write the output: ") + e.what());
        messages.Flush();
      } catch (const WriteError&) {
      }
    }
    return kSomeFailed;
  }
}

}  // namespace
}  // namespace sumtext::cli

int main(int argc, char** argv) {
  return sumtext::cli::Main(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
}
