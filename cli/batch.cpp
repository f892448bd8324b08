#include "cli/batch.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/sysutils.h"

namespace sumtext {
namespace {

// Converts numbers into lines of out, keeping the buffers of one line for the next.
class Batch {
 public:
  Batch(const Converter& converter, Encoding encoding, LineWriter& out)
      : converter_(converter), encoding_(encoding), out_(out) {}

  // where names the number in a message: "line 3", "argument 2".
  void Convert(std::string_view input, std::string_view where, long long index) {
    const std::string_view text = platform::TrimView(input);
    std::string_view number;
    try {
      number = Decode(encoding_, text, scratch_);
    } catch (const platform::Exception& e) {
      return Fail(where, index, e.Message());
    }
    try {
      AppendExternal(encoding_, converter_.Convert(number), out_.Line());
    } catch (const platform::Exception& e) {
      return Fail(where, index, QuotingInput(number, e.Message()));
    }
    out_.EndLine();
  }

  bool AllConverted() const noexcept { return allConverted_; }

 private:
  // The library's message, with the input in front unless the message already quotes it.
  static std::string QuotingInput(std::string_view number, const std::string& message) {
    std::string quoted(1, '\'');
    quoted += number;
    quoted += '\'';
    if (message.find(quoted) != std::string::npos) return message;
    quoted += ": ";
    return quoted + message;
  }

  // Reports the failure on standard error after everything converted before it, and leaves
  // an empty line in its place so that output lines still match input lines.
  void Fail(std::string_view where, long long index, const std::string& ansiMessage) {
    allConverted_ = false;
    out_.Flush();
    message_ = "sumtext: ";
    message_ += where;
    message_ += ' ';
    message_ += std::to_string(index);
    message_ += ": ";
    AppendExternal(encoding_, ansiMessage, message_);
    message_ += '\n';
    std::fwrite(message_.data(), 1, message_.size(), stderr);
    out_.EndLine();
  }

  const Converter& converter_;
  Encoding encoding_;
  LineWriter& out_;
  platform::AnsiString scratch_;
  std::string message_;
  bool allConverted_ = true;
};

}  // namespace

bool ConvertArguments(const Converter& converter, Encoding encoding, std::span<const Operand> operands,
                      LineWriter& out) {
  Batch batch(converter, encoding, out);
  for (const Operand& operand : operands) batch.Convert(operand.text, "argument", operand.position);
  return batch.AllConverted();
}

bool ConvertLines(const Converter& converter, Encoding encoding, std::istream& in, LineWriter& out) {
  Batch batch(converter, encoding, out);
  std::string line;
  for (long long number = 1; std::getline(in, line); ++number) batch.Convert(line, "line", number);
  return batch.AllConverted();
}

}  // namespace sumtext
