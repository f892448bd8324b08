/*
 * Gathers UTF-8 text in one buffer and passes it to write(2) in large pieces, or after each line
 * when asked. EndLine and Write add to the buffer and call Flush once it holds kCapacity bytes;
 * Flush converts the text if the output is in Windows-1251 and hands it to WriteAll. No destructor
 * flushes, so the owner must call Flush after the last line.
 */
#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/cp1251_blocks.h"

namespace sumtext::cli {

WriteError::WriteError(int error) : std::runtime_error(std::strerror(error)), error_(error) {}

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw WriteError(errno);
    }
    // write may take only part of the text; the loop goes on with the rest.
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

Output::Output(int fd, bool flushEachLine) : fd_(fd), flushEachLine_(flushEachLine) {
  buffer_.reserve(kCapacity + 4096);
}

void Output::EndLine() {
  buffer_ += '\n';
  if (flushEachLine_ || buffer_.size() >= kCapacity) Flush();
}

void Output::Write(std::string_view text) {
  buffer_ += text;
  if (flushEachLine_ || buffer_.size() >= kCapacity) Flush();
}

void Output::Flush() {
  std::string_view text = buffer_;
  if (!IsUtf8(encoding_)) {
    // A Windows-1251 character is one byte and its UTF-8 form at least one, so the buffer's own
    // size is room enough.
    converted_.resize(buffer_.size());
    text = std::string_view(converted_.data(), ToCp1251(buffer_, converted_.data(), WidestBlock()));
  }
  try {
    WriteAll(fd_, text);
  } catch (const WriteError&) {
    buffer_.clear();  // what could not be written is dropped, never written twice
    throw;
  }
  buffer_.clear();
}

}  // namespace sumtext::cli
