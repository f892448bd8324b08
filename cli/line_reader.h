// cli/line_reader.h — splits a stream into lines in a buffer of fixed size.
//
//   sumtext::cli::LineReader in(sumtext::cli::ReadFrom(STDIN_FILENO));
//   while (const auto line = in.Next()) {
//     if (line->tooLong) ...   // line->text holds only the first kMaxLine + kFraming bytes
//     Use(line->text);         // without its '\n'; valid until the next call
//   }
//
// However long a line, the reader holds at most maxLine bytes of it plus one block read, so
// memory stays the same for any input; the rest of a line that is too long is read and
// dropped, and the line after it comes as usual. This file does not touch the library.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace sumtext::cli {

// The input could not be read; what() is the system's reason ("Is a directory").
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fills the span with the next bytes of a stream and returns how many; 0 at its end.
using ReadBlock = std::function<std::size_t(std::span<char>)>;

// Reads a file descriptor, retrying interrupted reads; raises ReadError when a read fails.
ReadBlock ReadFrom(int fd);

class LineReader {
 public:
  // The longest content of a line: any number, amount or date is far shorter.
  static constexpr std::size_t kMaxLine = std::size_t{64} * 1024;
  // What a line may hold besides its content: a UTF-8 byte-order mark before it and the CR
  // of a CR LF after it.
  static constexpr std::size_t kFraming = 4;
  static constexpr std::size_t kBlock = std::size_t{64} * 1024;

  struct Line {
    std::string_view text;
    bool tooLong = false;
  };

  // maxLine: the most bytes of a line given; a longer one is cut there and too long.
  explicit LineReader(ReadBlock read, std::size_t maxLine = kMaxLine + kFraming, std::size_t block = kBlock);

  // The next line, whether or not it ends in '\n'; nullopt once the input is used up.
  std::optional<Line> Next();

 private:
  // Moves what is left to the front and reads one more block; false at the end of input.
  bool Refill();
  // Drops input up to and including the next '\n'; false when the input ends first.
  bool SkipRestOfLine();

  ReadBlock read_;
  std::size_t maxLine_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;    // the first byte not yet handed out
  std::size_t scanned_ = 0;  // bytes from begin_ known to hold no '\n'
  std::size_t end_ = 0;
  bool ended_ = false;
  bool skipping_ = false;  // the rest of a line that was too long is still to be dropped
};

}  // namespace sumtext::cli
