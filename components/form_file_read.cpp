// Reading form files: only regular files of a size a form can have.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/internal/form_file.h"
#include "platform/sysutils.h"

namespace platform::detail {
namespace {

// Closes the descriptor it holds when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const noexcept { return fd_; }
  // Closes now and returns 0 or the errno of the failure.
  int Close() noexcept {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

[[noreturn]] void ThrowReadError(const std::filesystem::path& path, std::string_view reason) {
  throw EReadError("Cannot read file " + path.string() + ": " + std::string(reason));
}

std::string_view FileKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string TooLarge() {
  return "larger than a form file may be (" + IntToStr(static_cast<int64_t>(kMaxFormFileSize)) + " bytes)";
}

}  // namespace

std::string ReadFormFile(const std::filesystem::path& path) {
  // Non-blocking, so that opening a FIFO with no writer returns at once and is refused.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) throw EReadError("Cannot open file " + path.string() + ": " + std::strerror(errno));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) ThrowReadError(path, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) {
    ThrowReadError(path, std::string("it is ") + std::string(FileKind(info.st_mode)) + ", not a form file");
  }
  if (info.st_size > static_cast<off_t>(kMaxFormFileSize)) ThrowReadError(path, TooLarge());
  // The size is only a hint: the file may grow or shrink while it is read.
  std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t size = 0;
  for (;;) {
    if (size == text.size()) {
      if (size > kMaxFormFileSize) ThrowReadError(path, TooLarge());
      text.resize(std::min(size * 2 + 4096, kMaxFormFileSize + 1));
    }
    const ssize_t got = ::read(fd.get(), text.data() + size, text.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowReadError(path, std::strerror(errno));
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  if (size > kMaxFormFileSize) ThrowReadError(path, TooLarge());
  text.resize(size);
  return text;
}

}  // namespace platform::detail
