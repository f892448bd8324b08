// cli/messages.h — the command's messages on standard error.
//
//   sumtext::cli::Messages messages(STDERR_FILENO, &out);
//   messages.Report("line 2: 'abc' is not a number");   // "sumtext: line 2: 'abc' is not a number\n"
//   messages.Flush();
//
// Messages are buffered like the output, so a batch of bad lines costs few writes; on a
// terminal, into the file of the output, and with FlushEachLine, each is written at once.
// When standard error and standard output are the same file (2>&1, a terminal), the output
// so far is written before each message, so every message stands after the lines before it.
// A failed write, of the messages or of the output before them, raises WriteError: the first
// one ends the command. After it the messages write nothing more.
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
  void Report(std::string_view text);
  // Writes text as it is.
  void Write(std::string_view text);
  void Flush();
  void FlushEachLine() noexcept { out_.FlushEachLine(); }

  // Whether a message can still be written: no write of the messages has failed, and the
  // output whose write failed is not in the same file.
  bool CanReportOutputFailure() const noexcept { return !failed_ && flushFirst_ == nullptr; }

 private:
  // Runs a write of the messages, remembering its failure.
  template <typename Step>
  void Guarded(Step step);

  Output* flushFirst_;  // nullptr when the two go to different files
  Output out_;
  bool failed_ = false;
};

}  // namespace sumtext::cli
