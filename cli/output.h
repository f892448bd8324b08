// cli/output.h — buffered output of whole lines to a file descriptor, and its failures.
//
//   sumtext::cli::Output out(STDOUT_FILENO, isatty(STDOUT_FILENO));
//   out.Line() += "двадцать один";
//   out.EndLine();   // written at once when flushing each line, else when the buffer fills
//   out.Flush();     // raises WriteError when a write fails ("No space left on device")
//
// A terminal, or a pipe read as a co-process, sees every line as soon as it ends; a file or
// a pipe otherwise gets large writes. Text is appended in UTF-8; an output in Windows-1251
// converts what it holds once, as it writes it out. The first failed write raises WriteError, so a command
// that writes into a full disk or a closed pipe stops there instead of reading on.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/encoding.h"

namespace sumtext::cli {

class WriteError : public std::runtime_error {
 public:
  explicit WriteError(int error);
  // The errno of the failed write: EPIPE when the reader has gone.
  int Error() const noexcept { return error_; }

 private:
  int error_;
};

class Output {
 public:
  static constexpr std::size_t kCapacity = std::size_t{64} * 1024;

  Output(int fd, bool flushEachLine);
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // The text of the line being written; append to it, then call EndLine.
  std::string& Line() noexcept { return buffer_; }
  void EndLine();
  // Text of any length, lines included, written like a line.
  void Write(std::string_view text);
  // Writes out everything buffered.
  void Flush();
  int Fd() const noexcept { return fd_; }
  void FlushEachLine() noexcept { flushEachLine_ = true; }
  // The encoding the text is written in; UTF-8 until told.
  void WriteIn(Encoding encoding) noexcept { encoding_ = encoding; }

 private:
  int fd_;
  bool flushEachLine_;
  Encoding encoding_ = Encoding::kUtf8;
  std::string converted_;  // the text in Windows-1251, when it is written so
  std::string buffer_;
};

// Writes all of text to fd, retrying interrupted and partial writes; raises WriteError.
void WriteAll(int fd, std::string_view text);

}  // namespace sumtext::cli
