// The new files a save writes before it renames them over the form: created private and
// locked, and removed by a later save when the save that made one died before the rename.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "platform/internal/form_file.h"

namespace platform::detail {
namespace {

namespace fs = std::filesystem;

// Attempts at a free temporary name before giving up.
constexpr int kMaxNameTries = 100;
constexpr std::string_view kTempInfix = ".tmp";
constexpr std::size_t kSuffixLength = 12;

bool IsSuffixChar(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A suffix that no other save, in this process or another, is likely to pick at once.
std::string RandomSuffix() {
  static constexpr char kChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
  std::string suffix(kSuffixLength, ' ');
  for (char& c : suffix) c = kChars[random() % (sizeof kChars - 1)];
  return suffix;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True when path still names the file open at fd.
bool NamesFile(const fs::path& path, int fd) {
  struct stat byName {};
  struct stat byDescriptor {};
  return ::lstat(path.c_str(), &byName) == 0 && ::fstat(fd, &byDescriptor) == 0 && SameFile(byName, byDescriptor);
}

// Locks fd for as long as it stays open. A file system without locks makes every save leave
// the others' files alone, which is safe.
bool Lock(int fd, int how) {
  for (;;) {
    if (::flock(fd, how) == 0) return true;
    if (errno != EINTR) return false;
  }
}

bool LockingUnsupported() { return errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL; }

// Removes the file at path when no save holds its lock: its save ended without renaming it.
// The name is removed only while it still names the file locked, and the lock is held
// until then, so a save that has just created the file finds its name gone and takes another.
void RemoveIfStale(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && Lock(fd, LOCK_EX | LOCK_NB) && NamesFile(path, fd)) {
    ::unlink(path.c_str());
  }
  ::close(fd);
}

}  // namespace

bool IsTemporaryOf(std::string_view name, std::string_view target) {
  if (name.size() != target.size() + kTempInfix.size() + kSuffixLength) return false;
  if (!name.starts_with(target) || name.substr(target.size(), kTempInfix.size()) != kTempInfix) return false;
  for (const char c : name.substr(target.size() + kTempInfix.size())) {
    if (!IsSuffixChar(c)) return false;
  }
  return true;
}

void RemoveStaleTemporaries(const fs::path& target) {
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string name = target.filename().string();
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    if (IsTemporaryOf(it->path().filename().native(), name)) RemoveIfStale(it->path());
  }
}

int CreateTemporary(const fs::path& target, mode_t mode, fs::path& temp) {
  for (int tries = 0; tries < kMaxNameTries; ++tries) {
    temp = target;
    temp += std::string(kTempInfix) + RandomSuffix();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0 && errno != EEXIST) return -1;
    if (fd < 0) continue;
    // Without waiting: whoever holds the lock already (a save about to take the file for a
    // dead one's, or anyone else who may open it) must not hold this save up.
    const bool locked = Lock(fd, LOCK_EX | LOCK_NB) || LockingUnsupported();
    const bool named = NamesFile(temp, fd);
    if (locked && named) return fd;
    if (named) ::unlink(temp.c_str());
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

}  // namespace platform::detail
