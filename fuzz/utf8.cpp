// Fuzzes the conversions between UTF-8 and Windows-1251.
//
// Input: bytes, read once as UTF-8 and once as Windows-1251.
//
// Whatever Utf8ToAnsi accepts comes back unchanged through AnsiToUtf8, one byte for each
// character; what it refuses raises EConvertError naming a byte inside the input. Every
// Windows-1251 text survives the trip the other way.
#include <string>

#include "fuzz/check.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace {

// The byte position (from 1) that the error message names after "at byte ".
std::size_t NamedByte(const std::string& message) {
  const std::size_t at = message.find(" at byte ");
  fuzz::Require(at != std::string::npos, "the error names the byte", message);
  return std::stoul(message.substr(at + 9));
}

void CheckFromUtf8(std::string_view utf8) {
  try {
    const platform::AnsiString ansi = platform::Utf8ToAnsi(utf8);
    fuzz::Require(platform::AnsiToUtf8(ansi) == utf8, "accepted UTF-8 comes back unchanged", ansi);
  } catch (const platform::EConvertError& e) {
    const std::size_t byte = NamedByte(e.Message());
    fuzz::Require(byte >= 1 && byte <= utf8.size(), "the byte named is inside the input", e.Message());
  }
}

void CheckFromAnsi(std::string_view ansi) {
  const std::string utf8 = platform::AnsiToUtf8(ansi);
  try {
    fuzz::Require(platform::Utf8ToAnsi(utf8) == ansi, "Windows-1251 text comes back unchanged", utf8);
  } catch (const platform::Exception& e) {
    fuzz::Require(false, "what AnsiToUtf8 writes is accepted by Utf8ToAnsi", e.Message());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Input(data, size).Rest();
  CheckFromUtf8(bytes);
  CheckFromAnsi(bytes);
  return 0;
}
