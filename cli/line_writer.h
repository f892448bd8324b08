// cli/line_writer.h — buffered output of whole lines.
//
//   sumtext::LineWriter out(stdout, isatty(STDOUT_FILENO));
//   out.Line() += "двадцать один";
//   out.EndLine();        // written at once for a terminal, else when the buffer fills
//   out.Flush();
//   if (!out.Ok()) ...    // a write failed
//
// A terminal sees every line as soon as it ends; a pipe or a file gets large writes.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace sumtext {

class LineWriter {
 public:
  LineWriter(std::FILE* file, bool flushEachLine);
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;
  ~LineWriter();

  // The text of the line being written; append to it, then call EndLine.
  std::string& Line() noexcept { return buffer_; }
  void EndLine();
  // Writes out everything buffered.
  void Flush();
  // Whether every write so far succeeded.
  bool Ok() const noexcept { return ok_; }

 private:
  static constexpr std::size_t kCapacity = std::size_t{1} << 16;

  std::FILE* file_;
  bool flushEachLine_;
  bool ok_ = true;
  std::string buffer_;
};

}  // namespace sumtext
