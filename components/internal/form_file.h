// platform/internal/form_file.h — reading and saving the bytes of form files, and cutting
// what their errors quote; the form reader, the writer and the property text share these.
#pragma once

#include <sys/types.h>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::detail {

// The contents of a regular file of at most kMaxFormFileSize bytes. Anything else (a
// missing file, a directory, a device, a FIFO, a larger file) raises EReadError naming the
// path and the reason, without waiting on the file.
std::string ReadFormFile(const std::filesystem::path& path);

// Replaces the file at path (or, when path is a symbolic link, the file it points to) with
// text, whole or not at all; raises EWriteError naming the path and the step that failed.
// Anything but a regular file at the target is refused and left alone.
void SaveFormFile(const std::filesystem::path& path, std::string_view text);

// The new files of a save are named NAME.tmpXXXXXXXXXXXX beside the target NAME, with 12
// ASCII letters and digits; IsTemporaryOf tells whether a file name is one of target's.
bool IsTemporaryOf(std::string_view name, std::string_view target);

// Creates a new file beside target, under a name no other file has, with the given mode
// (less the umask), and returns its descriptor locked with flock for as long as it stays
// open; temp receives the name. A file that someone else locked or removed at once is given
// up for another name. Returns -1 with errno set when no file can be made.
int CreateTemporary(const std::filesystem::path& target, mode_t mode, std::filesystem::path& temp);

// Removes the temporaries of target that no save holds locked: those of saves that died
// before their rename. Files that cannot be opened or removed are left; nothing is raised.
void RemoveStaleTemporaries(const std::filesystem::path& target);

// Input longer than this is cut in messages, so that a huge bad value does not make a huge
// message.
constexpr std::size_t kMaxQuoted = 64;

// The text, or the inside of a quoted run, cut after kMaxQuoted characters with "..."; a
// doubled quote is kept or left out whole. Text already cut so is returned as it is.
std::string CutQuoted(std::string_view inside);

// The message with every quoted run of more than kMaxQuoted characters cut short.
std::string ShortenQuotes(std::string_view message);

}  // namespace platform::detail
