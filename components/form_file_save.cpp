// Saving form files: a new file written beside the old one and renamed over it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/errors.h"
#include "platform/internal/form_file.h"

namespace platform::detail {
namespace {

namespace fs = std::filesystem;

// Symbolic links followed this many times at most, as the system itself does.
constexpr int kMaxLinks = 40;

[[noreturn]] void ThrowWriteError(const fs::path& path, int error) {
  throw EWriteError("Cannot write file " + path.string() + ": " + std::strerror(error));
}

// The error of one step of the save, naming the step: "cannot create a new file in /proc:
// No such file or directory" says which call failed where the error alone would mislead.
[[noreturn]] void ThrowWriteError(const fs::path& path, const std::string& step, int error) {
  throw EWriteError("Cannot write file " + path.string() + ": " + step + ": " + std::strerror(error));
}

std::string DirectoryOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path().string() : std::string(".");
}

// Whether the link (whose lstat is info) may be followed. In a sticky directory that anyone
// may write to, such as /tmp, only a link of this user's or of the directory's owner is, as
// the system's protection of such links has it: anyone could plant one at the name of a form
// and have the save write wherever it points.
bool MayFollow(const fs::path& link, const struct stat& info) {
  struct stat dir {};
  if (::stat(DirectoryOf(link).c_str(), &dir) != 0) return false;
  const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
  return !shared || info.st_uid == ::geteuid() || info.st_uid == dir.st_uid;
}

// The file that path names in the end: symbolic links are followed, so that saving through
// a link replaces the file it points to and leaves the link in place. The result may not
// exist yet.
fs::path FinalTarget(const fs::path& path) {
  fs::path target = path;
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    if (links == kMaxLinks) ThrowWriteError(path, ELOOP);
    if (!MayFollow(target, info)) {
      ThrowWriteError(path, "the symbolic link " + target.string() + " in a shared directory belongs to someone else",
                      EACCES);
    }
    std::error_code error;
    const fs::path next = fs::read_symlink(target, error);
    if (error) ThrowWriteError(path, "cannot read the symbolic link " + target.string(), error.value());
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
}

// The mode the new file is created with: never wider than owner read and write, nor than the
// old file's, so that no one who may not read the old file can open the new one while it is
// written. A new form gets 0666 less the umask, as any new file does.
mode_t CreationMode(const std::optional<struct stat>& old) { return old ? old->st_mode & 0600 : 0666; }

// Gives the new file the owner (where this process may) and the mode of the old one.
int KeepIdentity(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) return errno;
  return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// Writes all of text to fd; returns 0 or the errno of the failure.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Flushes the directory, so that the rename survives a crash. A file system that cannot
// sync directories says EINVAL; there is nothing more to do then.
int SyncDirectory(const fs::path& file) {
  const fs::path dir = DirectoryOf(file);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// The old file's status, or nothing when there is none. Only a regular file is replaced: a
// device, a FIFO or a directory renamed away would be lost, and the form not written where
// it was meant to go.
std::optional<struct stat> ReplaceableFile(const fs::path& path, const fs::path& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) {
    if (errno != ENOENT) ThrowWriteError(path, errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) throw EWriteError("Cannot write file " + path.string() + ": it is not a regular file");
  return info;
}

// The text written to the new file, which takes the old one's identity, is flushed and is
// renamed over target; returns 0 or the errno of the failure, and step names the failed step
// where the errno alone would mislead.
int FillAndRename(int fd, const fs::path& temp, const fs::path& target, const std::optional<struct stat>& old,
                  std::string_view text, std::string& step) {
  int error = WriteAll(fd, text);
  if (error == 0 && old) {
    error = KeepIdentity(fd, *old);
    if (error != 0) step = "cannot give the new file the owner and mode of the old one";
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) {
    error = errno;
    step = "cannot rename the new file " + temp.string() + " over it";
  }
  return error;
}

}  // namespace

void SaveFormFile(const fs::path& path, std::string_view text) {
  const fs::path target = FinalTarget(path);
  const std::optional<struct stat> old = ReplaceableFile(path, target);
  RemoveStaleTemporaries(target);
  fs::path temp;
  const int fd = CreateTemporary(target, CreationMode(old), temp);
  if (fd < 0) ThrowWriteError(path, "cannot create a new file in " + DirectoryOf(target), errno);
  std::string step;
  const int error = FillAndRename(fd, temp, target, old, text, step);
  if (error != 0) ::unlink(temp.c_str());
  // Closed only now, so that the lock keeps other saves from taking the file for a dead
  // save's until its name is gone. The text is on disk by then: fsync reported any failure.
  ::close(fd);
  if (error != 0) {
    if (step.empty()) ThrowWriteError(path, error);
    ThrowWriteError(path, step, error);
  }
  const int synced = SyncDirectory(target);
  if (synced != 0) ThrowWriteError(path, "cannot flush the directory " + DirectoryOf(target), synced);
}

}  // namespace platform::detail
