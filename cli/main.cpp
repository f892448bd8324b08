// sumtext: Russian numbers in words from the shell. See usage.cpp for the command line.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <span>
#include <string>

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/encoding.h"
#include "cli/line_writer.h"
#include "cli/mode.h"
#include "cli/options.h"
#include "cli/usage.h"
#include "sumtext/version.h"

namespace sumtext {
namespace {

constexpr int kAllConverted = 0;
constexpr int kSomeFailed = 1;
constexpr int kBadUsage = 2;

void Print(std::FILE* file, const std::string& text) { std::fwrite(text.data(), 1, text.size(), file); }

// The mode that the first argument names, taken off the arguments; else the default mode.
const ModeEntry& TakeMode(std::span<const char* const>& args) {
  const ModeEntry* entry = args.empty() ? nullptr : FindMode(args.front());
  if (entry == nullptr) return DefaultMode();
  args = args.subspan(1);
  return *entry;
}

bool Convert(const Converter& converter, Encoding encoding, const CommandLine& line) {
  LineWriter out(stdout, isatty(STDOUT_FILENO) != 0);
  const bool allConverted = line.operands.empty()
                                ? ConvertLines(converter, encoding, std::cin, out)
                                : ConvertArguments(converter, encoding, line.operands, out);
  out.Flush();
  if (!out.Ok()) {
    std::perror("sumtext: cannot write the output");
    return false;
  }
  return allConverted;
}

int Run(std::span<const char* const> args) {
  const std::size_t given = args.size();
  const ModeEntry& entry = TakeMode(args);
  if (entry.mode == nullptr) {
    Print(stderr, "sumtext: mode '" + std::string(entry.name) + "' is not available\n");
    return kBadUsage;
  }
  const int firstPosition = 1 + static_cast<int>(given - args.size());
  const CommandLine line = ParseCommandLine(args, firstPosition, entry.mode().options);
  const auto encoding = ParseEncoding(line.encoding);
  if (!encoding) throw UsageError("unknown encoding '" + std::string(line.encoding) + "'; use utf8 or cp1251");
  if (line.help || line.version) {
    Print(stdout, line.help ? FromUtf8(*encoding, FullUsage(entry)) : "sumtext " SUMTEXT_VERSION "\n");
    return kAllConverted;
  }
  const Settings settings(line.options, *encoding);
  const auto converter = entry.mode().make(settings);
  return Convert(*converter, *encoding, line) ? kAllConverted : kSomeFailed;
}

}  // namespace
}  // namespace sumtext

int main(int argc, char** argv) {
  using namespace sumtext;
  std::ios::sync_with_stdio(false);
  try {
    return Run(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
  } catch (const UsageError& e) {
    Print(stderr, "sumtext: " + std::string(e.what()) + "\n" + ShortUsage());
    return kBadUsage;
  } catch (const std::exception& e) {
    Print(stderr, "sumtext: " + std::string(e.what()) + "\n");
    return kSomeFailed;
  }
}
