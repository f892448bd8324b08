// Writing component trees as form text and form files.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/properties.h"

namespace platform {
namespace {

void Indent(AnsiString& out, int depth) { out.append(static_cast<std::size_t>(depth) * 2, ' '); }

// The property line's value, or nothing when the property is left out: not stored, at its
// default, or unreadable (a computed property whose accessor raises).
bool StoredText(const TComponent& component, const TPropInfo& prop, AnsiString& text) {
  if (!prop.IsStored()) return false;
  try {
    if (prop.IsDefaultValue(component)) return false;
    text = GetPropText(component, prop);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

void WriteObject(AnsiString& out, const TComponent& component, int depth) {
  Indent(out, depth);
  out += "object ";
  if (!component.Name().empty()) out += component.Name() + ": ";
  out += component.ClassType().ClassName() + "\n";
  for (const TPropInfo* prop : component.ClassType().Properties()) {
    AnsiString text;
    if (!StoredText(component, *prop, text)) continue;
    Indent(out, depth + 1);
    out += prop->Name() + " = " + text + "\n";
  }
  for (int i = 0; i < component.ComponentCount(); ++i) WriteObject(out, *component.Components(i), depth + 1);
  Indent(out, depth);
  out += "end\n";
}

[[noreturn]] void ThrowWriteError(const std::filesystem::path& path, int error) {
  throw EWriteError("Cannot write file " + path.string() + ": " + std::strerror(error));
}

// Writes all of text to fd and flushes it to disk; returns 0 or the errno of the failure.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

AnsiString WriteComponentText(const TComponent& root) {
  AnsiString out;
  WriteObject(out, root, 0);
  return out;
}

void WriteComponentFile(const std::filesystem::path& path, const TComponent& root) {
  const AnsiString text = WriteComponentText(root);
  std::filesystem::path temp = path;
  temp += ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) ThrowWriteError(path, errno);
  int error = WriteAll(fd, text);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    ThrowWriteError(path, error);
  }
}

}  // namespace platform
