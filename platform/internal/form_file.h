// platform/internal/form_file.h — reading and saving the bytes of form files; the form reader
// and writer share these.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::detail {

// The contents of a regular file of at most kMaxFormFileSize bytes. Anything else (a
// missing file, a directory, a device, a FIFO, a larger file) raises EReadError naming the
// path and the reason, without waiting on the file.
std::string ReadFormFile(const std::filesystem::path& path);

// Replaces the file at path (or, when path is a symbolic link, the file it points to) with
// text, whole or not at all; raises EWriteError naming the path.
void SaveFormFile(const std::filesystem::path& path, std::string_view text);

}  // namespace platform::detail
