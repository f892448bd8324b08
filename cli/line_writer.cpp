/*
 * Gathers finished lines in one string and passes them to a stdio stream in large writes.
 */
#include "cli/line_writer.h"

namespace sumtext {

LineWriter::LineWriter(std::FILE* file, bool flushEachLine) : file_(file), flushEachLine_(flushEachLine) {
  buffer_.reserve(kCapacity + 4096);
}

LineWriter::~LineWriter() { Flush(); }

void LineWriter::EndLine() {
  buffer_ += '\n';
  if (flushEachLine_ || buffer_.size() >= kCapacity) Flush();
}

void LineWriter::Flush() {
  if (!buffer_.empty() && ok_) {
    ok_ = std::fwrite(buffer_.data(), 1, buffer_.size(), file_) == buffer_.size();
  }
  // Cleared even after a failed write, so later lines are dropped, not piled up.
  buffer_.clear();
  if (ok_) ok_ = std::fflush(file_) == 0;
}

}  // namespace sumtext
