/*
 * Cuts a stream of bytes into lines inside one fixed buffer, where begin_ and end_ bound the bytes
 * not yet returned. Next searches them for a newline and has Refill fetch more when there is none.
 * A returned line views the buffer, so the next call may overwrite it.
 */
#include "cli/line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace sumtext::cli {

ReadBlock ReadFrom(int fd) {
  return [fd](std::span<char> into) -> std::size_t {
    for (;;) {
      const ssize_t n = ::read(fd, into.data(), into.size());
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno != EINTR) throw ReadError(std::strerror(errno));
    }
  };
}

LineReader::LineReader(ReadBlock read, std::size_t maxLine, std::size_t block)
    : read_(std::move(read)), maxLine_(maxLine), buffer_(maxLine + block) {}

bool LineReader::Refill() {
  if (ended_) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  // A full buffer would read 0 bytes and pass for the end; Next comes here with at most maxLine_
  // bytes held, leaving room for block.
  const std::size_t n = read_(std::span<char>(buffer_.data() + end_, buffer_.size() - end_));
  end_ += n;
  ended_ = n == 0;
  return !ended_;
}

bool LineReader::SkipRestOfLine() {
  for (;;) {
    const char* data = buffer_.data();
    const void* newline = std::memchr(data + begin_, '\n', end_ - begin_);
    if (newline != nullptr) {
      begin_ = static_cast<std::size_t>(static_cast<const char*>(newline) - data) + 1;
      return true;
    }
    begin_ = end_ = 0;
    if (!Refill()) return false;
  }
}

std::optional<LineReader::Line> LineReader::Next() {
  // Skipping waits until now because refilling would overwrite the cut line just returned.
  if (skipping_) {
    skipping_ = false;
    if (!SkipRestOfLine()) return std::nullopt;
  }
  scanned_ = 0;
  for (;;) {
    const char* data = buffer_.data();
    const std::size_t length = end_ - begin_;
    const void* newline = std::memchr(data + begin_ + scanned_, '\n', length - scanned_);
    if (newline != nullptr) {
      const auto size = static_cast<std::size_t>(static_cast<const char*>(newline) - (data + begin_));
      const Line line{std::string_view(data + begin_, std::min(size, maxLine_)), size > maxLine_};
      begin_ += size + 1;
      return line;
    }
    // With maxLine_ 4, "abcd" waits for more, as a newline may follow; "abcde" is cut to "abcd".
    if (length > maxLine_) {
      const Line line{std::string_view(data + begin_, maxLine_), true};
      begin_ += maxLine_;
      skipping_ = true;
      return line;
    }
    // Relative to begin_, so it survives the move in Refill.
    scanned_ = length;
    if (!Refill()) {
      if (end_ == begin_) return std::nullopt;
      const Line line{std::string_view(data + begin_, end_ - begin_), false};
      begin_ = end_;
      return line;
    }
  }
}

}  // namespace sumtext::cli
