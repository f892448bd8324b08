#include "cli/batch.h"

#include <string>
#include <string_view>

#include "cli/input_error.h"
#include "cli/quote.h"
#include "platform/errors.h"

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
      return Fail(where, index, Quote(text, IsUtf8(encoding_)) + " is too long: more than " +
                                    std::to_string(LineReader::kMaxLine) + " bytes");
    }
    // Nothing is a number in any mode; said at once, without the cost of an exception.
    if (text.empty()) return Fail(where, index, "'' is not a number");
    std::string_view number;
    try {
      number = Decode(encoding_, text, scratch_);
    } catch (const platform::Exception&) {
      return Fail(where, index, Quote(text, true) + " " + EncodingProblem(input, text));
    }
    try {
      converter_.ConvertTo(number, encoding_, out_.Line());
    } catch (const InputError& e) {
      return Fail(where, index, Quote(text, IsUtf8(encoding_)) + " " + External(e.Message()));
    } catch (const platform::Exception& e) {
      return Fail(where, index, QuotingInput(text, number, e.Message()));
    }
    out_.EndLine();
  }

  bool AllConverted() const noexcept { return allConverted_; }

 private:
  // Library text in the user's encoding, its control bytes escaped.
  std::string External(std::string_view ansi) const {
    std::string text;
    AppendExternal(encoding_, ansi, text);
    std::string out;
    AppendEscaped(out, text, IsUtf8(encoding_));
    return out;
  }

  // The library's message with the input quoted safely: in place of the library's own quote
  // of it, or in front.
  std::string QuotingInput(std::string_view text, std::string_view number, const std::string& message) const {
    const std::string quote = Quote(text, IsUtf8(encoding_));
    const std::string own = "'" + std::string(number) + "'";
    const std::size_t at = message.find(own);
    if (at == std::string::npos) return quote + ": " + External(message);
    return External(message.substr(0, at)) + quote + External(message.substr(at + own.size()));
  }

  // Why UTF-8 text has no Windows-1251 form, counting characters of the whole input.
  static std::string EncodingProblem(std::string_view input, std::string_view text) {
    if (const auto at = InvalidUtf8At(input)) return "has invalid UTF-8 at character " + std::to_string(*at);
    std::size_t character = 1 + static_cast<std::size_t>(text.data() - input.data());
    for (std::size_t i = 0; i < text.size(); ++character) {
      const std::size_t length = Utf8SequenceLength(text.substr(i));
      try {
        platform::Utf8ToAnsi(text.substr(i, length));
      } catch (const platform::Exception&) {
        return "has a character that Windows-1251 lacks at character " + std::to_string(character);
      }
      i += length;
    }
    return "cannot be read";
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
  platform::AnsiString scratch_;
  bool allConverted_ = true;
};

}  // namespace

bool ConvertArguments(const Converter& converter, Encoding encoding, std::span<const Operand> operands,
                      Output& out, Messages& messages) {
  Batch batch(converter, encoding, out, messages);
  for (const Operand& operand : operands) batch.Convert(operand.text, false, "argument", operand.position);
  return batch.AllConverted();
}

bool ConvertLines(const Converter& converter, Encoding encoding, LineReader& in, Output& out,
                  Messages& messages) {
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
