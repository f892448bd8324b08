#include "cli/batch.h"

#include <string>
#include <string_view>

#include "cli/quote.h"
#include "sumtext/sumtext.h"

namespace sumtext::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Without the spaces and tabs around it, and the CR of a CR LF. Other control bytes stay, so
// that a NUL or an escape makes the number bad rather than vanishing.
std::string_view TrimBlanks(std::string_view text) noexcept {
  constexpr std::string_view kBlanks = " \t\r\v\f";
  // The usual line has no blank at either end: two tests instead of two searches.
  const auto isBlank = [&](char c) { return kBlanks.find(c) != std::string_view::npos; };
  if (!text.empty() && !isBlank(text.front()) && !isBlank(text.back())) return text;
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Converts numbers into lines of out, keeping the buffers of one line for the next.
class Batch {
 public:
  Batch(const Converter& converter, Encoding encoding, Output& out, Messages& messages)
      : converter_(converter), encoding_(encoding), out_(out), messages_(messages) {}

  // where names the number in a message: "line 3", "argument 2".
  void Convert(std::string_view input, bool tooLong, std::string_view where, long long index) {
    const std::string_view text = TrimBlanks(input);
    if (tooLong || input.size() > LineReader::kMaxLine) {
      return Fail(where, index,
                  Quote(text, IsUtf8(encoding_)) + " is too long: more than " + std::to_string(LineReader::kMaxLine) +
                      " bytes");
    }
    // Nothing is a number in any mode; said at once, without the cost of an exception.
    if (text.empty()) return Fail(where, index, "'' is not a number");
    // UTF-8 text goes to the core as it is, which refuses a malformed byte as no number; the
    // message then says where the bytes went wrong, as the more useful reason.
    // Windows-1251 text is read into UTF-8, but for ASCII, as digits are, which is both.
    std::string_view utf8 = text;
    if (!IsUtf8(encoding_) && !IsAscii(text)) {
      if (EncodingProblem(encoding_, text)) return BadEncoding(where, index, input, text);
      utf8 = AsUtf8(encoding_, text, scratch_);
    }
    try {
      // The answer goes into the output in UTF-8, which converts it when it writes it out.
      converter_.ConvertTo(utf8, out_.Line());
    } catch (const sumtext::Error& e) {
      if (EncodingProblem(encoding_, text)) return BadEncoding(where, index, input, text);
      // The core's message quotes the number as it was given, escaped and cut.
      return Fail(where, index, FromUtf8(encoding_, e.spelled("--", '-')));
    }
    out_.EndLine();
  }

  bool AllConverted() const noexcept { return allConverted_; }

 private:
  // Reports text that cannot be read in the user's encoding.
  void BadEncoding(std::string_view where, long long index, std::string_view input, std::string_view text) {
    Fail(where, index, Quote(text, IsUtf8(encoding_)) + " " + *EncodingProblem(encoding_, input));
  }

  // Reports the failure and leaves an empty line in its place, so that output lines still
  // match input lines.
  void Fail(std::string_view where, long long index, const std::string& what) {
    allConverted_ = false;
    std::string message(where);
    message += ' ';
    message += std::to_string(index);
    message += ": ";
    message += what;
    messages_.Report(message);
    out_.EndLine();
  }

  const Converter& converter_;
  Encoding encoding_;
  Output& out_;
  Messages& messages_;
  std::string scratch_;  // the number in UTF-8, when it was not
  bool allConverted_ = true;
};

}  // namespace

bool ConvertArguments(const Converter& converter, Encoding encoding, std::span<const Operand> operands, Output& out,
                      Messages& messages) {
  Batch batch(converter, encoding, out, messages);
  for (const Operand& operand : operands) batch.Convert(operand.text, false, "argument", operand.position);
  return batch.AllConverted();
}

bool ConvertPairs(const Converter& converter, Encoding encoding, std::span<const Operand> operands, Output& out,
                  Messages& messages) {
  Batch batch(converter, encoding, out, messages);
  std::string pair;
  for (std::size_t i = 0; i + 1 < operands.size(); i += 2) {
    pair.assign(operands[i].text).append(1, '\t').append(operands[i + 1].text);
    batch.Convert(pair, false, "argument", operands[i].position);
  }
  return batch.AllConverted();
}

bool ConvertLines(const Converter& converter, Encoding encoding, LineReader& in, Output& out, Messages& messages) {
  Batch batch(converter, encoding, out, messages);
  for (long long number = 1;; ++number) {
    const auto line = in.Next();
    if (!line) break;
    // The content of the line, which the limit is on: without a byte-order mark or a CR LF's CR.
    std::string_view text = line->text;
    if (number == 1 && IsUtf8(encoding) && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (text.ends_with('\r')) text.remove_suffix(1);
    batch.Convert(text, line->tooLong, "line", number);
  }
  return batch.AllConverted();
}

}  // namespace sumtext::cli
