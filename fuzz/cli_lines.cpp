// Fuzzes how the command splits its input into lines and quotes bad input in messages.
//
// Input: one byte for the size of the blocks the stream hands out, one for the line limit,
// then the stream.
//
// However the stream comes in blocks, the reader gives every line of it once and in order,
// cut at the limit and marked too long exactly when it is longer. A quote of any line, in
// either encoding, holds no control byte, stays short, and in UTF-8 is valid UTF-8.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cli/line_reader.h"
#include "cli/quote.h"
#include "fuzz/check.h"

namespace {

using sumtext::cli::LineReader;

// The lines of text as they are meant to come out: split at '\n', a last one without it.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t newline = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, newline));
    text.remove_prefix(std::min(newline + 1, text.size()));
  }
  return lines;
}

void CheckQuote(std::string_view line, bool utf8) {
  const std::string quote = sumtext::cli::Quote(line, utf8);
  fuzz::Require(quote.size() >= 2 && quote.front() == '\'' && quote.back() == '\'', "a quote is in quotes", quote);
  const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
  fuzz::Require(std::none_of(quote.begin(), quote.end(), control), "a quote holds no control byte", quote);
  // Each character shown is at most eight bytes (two escaped bytes), then the ellipsis.
  fuzz::Require(quote.size() <= 2 + 8 * sumtext::cli::kQuotedCharacters + 3, "a quote is short", quote);
  if (utf8) fuzz::Require(!sumtext::cli::InvalidUtf8At(quote), "a UTF-8 quote is valid UTF-8", quote);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const std::size_t block = 1 + in.Take<uint8_t>() % 32;
  const std::size_t maxLine = 1 + in.Take<uint8_t>() % 64;
  const std::string_view stream = in.Rest();

  std::size_t offset = 0;
  std::size_t step = block;
  LineReader reader(
      [&](std::span<char> into) {
        const std::size_t n = std::min({step, into.size(), stream.size() - offset});
        std::memcpy(into.data(), stream.data() + offset, n);
        offset += n;
        step = step % 7 + 1;  // blocks of changing sizes, shorter than asked for
        return n;
      },
      maxLine, block);

  const std::vector<std::string_view> want = Lines(stream);
  std::size_t count = 0;
  while (const auto line = reader.Next()) {
    fuzz::Require(count < want.size(), "no more lines than the stream holds", line->text);
    const std::string_view whole = want[count++];
    fuzz::Require(line->tooLong == (whole.size() > maxLine), "too long exactly when over the limit", whole);
    fuzz::Require(line->text == whole.substr(0, maxLine), "a line is the stream's line, cut at the limit", line->text);
    CheckQuote(line->text, true);
    CheckQuote(line->text, false);
  }
  fuzz::Require(count == want.size(), "every line of the stream comes out");
  return 0;
}
