/*
 * Sends messages through an Output of their own; each write runs inside Guarded, which makes later
 * calls do nothing once one has raised WriteError.
 */
#include "cli/messages.h"

#include <sys/stat.h>
#include <unistd.h>

namespace sumtext::cli {
namespace {

bool SameFile(int a, int b) noexcept {
  struct stat sa {};
  struct stat sb {};
  // Device and inode together identify a file; if either fstat fails, the two count as different.
  return fstat(a, &sa) == 0 && fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

// flushFirst_ is declared before out_, so it is already set when out_ is constructed from it.
Messages::Messages(int fd, Output* output)
    : flushFirst_(output != nullptr && SameFile(fd, output->Fd()) ? output : nullptr),
      out_(fd, flushFirst_ != nullptr || isatty(fd) != 0) {}

template <typename Step>
void Messages::Guarded(Step step) {
  if (failed_) return;
  try {
    step();
  } catch (const WriteError&) {
    failed_ = true;
    throw;
  }
}

void Messages::Report(std::string_view text) {
  Guarded([&] {
    if (flushFirst_ != nullptr) flushFirst_->Flush();
    std::string& line = out_.Line();
    line += "sumtext: ";
    line += text;
    out_.EndLine();
  });
}

void Messages::Write(std::string_view text) {
  Guarded([&] { out_.Write(text); });
}

void Messages::Flush() {
  Guarded([&] { out_.Flush(); });
}

}  // namespace sumtext::cli
