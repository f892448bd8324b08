// cli/messages.h — the command's messages on standard error.
//
//   sumtext::cli::Messages messages(STDERR_FILENO, &out);
//   messages.Report("line 2: 'abc' is not a number");   // "sumtext: line 2: 'abc' is not a number\n"
//   messages.Flush();
//
// Messages are buffered like the output, so a batch of bad lines costs few writes. When
// standard error and standard output are the same file (2>&1, a terminal), the output so far
// is written before each message, so every message stands after the lines before it. A
// message that cannot be written is dropped: there is nowhere left to say so. A failed write
// of the output before a message is left for the output's own next write to raise.
#pragma once

#include <string>
#include <string_view>

#include "cli/output.h"

namespace sumtext::cli {

class Messages {
 public:
  // output: the command's output, written out before each message when both share a file.
  Messages(int fd, Output* output);
  Messages(const Messages&) = delete;
  Messages& operator=(const Messages&) = delete;

  // Writes "sumtext: " text "\n".
  void Report(std::string_view text) noexcept;
  // Writes text as it is.
  void Write(std::string_view text) noexcept;
  void Flush() noexcept;

 private:
  Output* flushFirst_;  // nullptr when the two go to different files
  Output out_;
};

}  // namespace sumtext::cli
