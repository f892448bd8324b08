// Fuzzes platform::StrToInt64 and platform::StrToInt against their own definition.
//
// Input: the text to read.
//
// A text is accepted exactly when it is decimal digits with an optional sign and its value
// fits the type. Then IntToStr writes the value in its shortest form, which reads back to
// the same value; otherwise the error is EConvertError quoting the text.
#include <cstdint>
#include <string>

#include "fuzz/check.h"
#include "platform/errors.h"
#include "platform/sysutils.h"

namespace {

struct Decimal {
  bool valid = false;  // an optional sign, then at least one digit, nothing else
  bool negative = false;
  std::string digits;  // without leading zeros; "0" for zero
};

Decimal Parse(std::string_view text) {
  Decimal d;
  std::string_view rest = text;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    d.negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  if (rest.empty() || rest.find_first_not_of("0123456789") != std::string_view::npos) return d;
  d.valid = true;
  const std::size_t first = rest.find_first_not_of('0');
  d.digits = first == std::string_view::npos ? "0" : std::string(rest.substr(first));
  return d;
}

// Whether the decimal is within [-limit - 1, limit], limit given by its digits.
bool Fits(const Decimal& d, std::string_view limit) {
  const std::string bound = d.negative ? std::to_string(std::stoull(std::string(limit)) + 1) : std::string(limit);
  if (d.digits.size() != bound.size()) return d.digits.size() < bound.size();
  return d.digits <= bound;
}

// The shortest decimal text of the value: no '+', no leading zeros, no "-0".
std::string Canonical(const Decimal& d) { return (d.negative && d.digits != "0" ? "-" : "") + d.digits; }

template <class Read>
void Check(std::string_view text, std::string_view limit, Read read) {
  const Decimal d = Parse(text);
  const bool accepted = d.valid && Fits(d, limit);
  try {
    const int64_t value = read(text);
    fuzz::Require(accepted, "only a decimal in range is accepted", text);
    const platform::AnsiString written = platform::IntToStr(value);
    fuzz::Require(written == Canonical(d), "IntToStr writes the value that was read", written);
    fuzz::Require(read(written) == value, "IntToStr reads back to the same value", written);
  } catch (const platform::EConvertError& e) {
    fuzz::Require(!accepted, "a decimal in range is accepted", text);
    const std::string expected = "'" + std::string(text) + "' is not a valid integer value";
    fuzz::Require(e.Message() == expected, "the error quotes the text", e.Message());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Input(data, size).Rest();
  Check(text, "9223372036854775807", [](std::string_view s) { return platform::StrToInt64(s); });
  Check(text, "2147483647", [](std::string_view s) { return static_cast<int64_t>(platform::StrToInt(s)); });
  return 0;
}
