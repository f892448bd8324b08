#include "cli/messages.h"

#include <sys/stat.h>
#include <unistd.h>

#include <exception>

namespace sumtext::cli {
namespace {

bool SameFile(int a, int b) noexcept {
  struct stat sa {};
  struct stat sb {};
  return fstat(a, &sa) == 0 && fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

Messages::Messages(int fd, Output* output)
    : flushFirst_(output != nullptr && SameFile(fd, output->Fd()) ? output : nullptr),
      out_(fd, flushFirst_ != nullptr || isatty(fd) != 0) {}

void Messages::Report(std::string_view text) noexcept {
  std::string& line = out_.Line();
  try {
    // The output shares the file; when it cannot be written, its next write says so.
    if (flushFirst_ != nullptr) flushFirst_->Flush();
    line += "sumtext: ";
    line += text;
    out_.EndLine();
  } catch (const std::exception&) {
  }
}

void Messages::Write(std::string_view text) noexcept {
  try {
    out_.Write(text);
  } catch (const std::exception&) {
  }
}

void Messages::Flush() noexcept {
  try {
    out_.Flush();
  } catch (const WriteError&) {
  }
}

}  // namespace sumtext::cli
