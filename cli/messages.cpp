#include "cli/messages.h"

#include <sys/stat.h>
#include <unistd.h>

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

void Messages::Report(std::string_view text) {
  if (flushFirst_ != nullptr) flushFirst_->Flush();
  std::string& line = out_.Line();
  line += "sumtext: ";
  line += text;
  try {
    out_.EndLine();
  } catch (const WriteError&) {
  }
}

void Messages::Write(std::string_view text) {
  try {
    out_.Write(text);
  } catch (const WriteError&) {
  }
}

void Messages::Flush() noexcept {
  try {
    out_.Flush();
  } catch (const WriteError&) {
  }
}

}  // namespace sumtext::cli
