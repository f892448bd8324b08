/*
 * Cuts fuzz input into fields, tests text for spacing, alphabet and encoding, and ends the process
 * when a stated property fails. The text checks only return a bool; a target passes it to Require,
 * which does the reporting. Fields are views into the target's input bytes, so those must outlive
 * them.
 */
#include "fuzz/check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/text.h"

namespace fuzz {
namespace {

// Without the cast, a signed char would make bytes from 0x80 up negative and so blank.
bool IsBlank(char c) noexcept { return static_cast<unsigned char>(c) <= ' '; }

// The text as UTF-8 with its control bytes escaped, so the report prints on one line.
std::string Printable(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (IsBlank(c) && c != ' ') {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(c));
      out += code;
    } else {
      out += platform::AnsiToUtf8(std::string_view(&c, 1));
    }
  }
  return out;
}

}  // namespace

std::vector<std::string_view> Input::Fields(std::size_t count) const {
  std::vector<std::string_view> fields;
  std::string_view rest = rest_;
  // With count 2, "a\0b\0c" gives "a" and "b\0c"; count 0 still gives one field.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const std::size_t nul = rest.find('\0');
    fields.push_back(rest.substr(0, nul));
    rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
  }
  fields.push_back(rest);
  return fields;
}

void Require(bool holds, std::string_view property, std::string_view text) {
  if (holds) return;
  std::fprintf(stderr, "\n*** property broken: %.*s\n*** text: \"%s\"\n", static_cast<int>(property.size()),
               property.data(), Printable(text).c_str());
  std::abort();
}

bool IsSingleSpaced(std::string_view text) noexcept {
  if (!text.empty() && (IsBlank(text.front()) || IsBlank(text.back()))) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsBlank(text[i])) continue;
    if (text[i] != ' ' || (i > 0 && text[i - 1] == ' ')) return false;
  }
  return true;
}

bool IsCyrillicLowerAndSpaces(std::string_view text) noexcept {
  for (const char c : text) {
    // In Windows-1251 а..я are 0xE0 to 0xFF; ё is 0xB8, so it fails.
    if (c != ' ' && static_cast<unsigned char>(c) < 0xE0) return false;
  }
  return true;
}

bool IsUtf8(std::string_view text) noexcept {
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t cp = 0;
    const std::size_t length = platform::detail::DecodeUtf8(text, pos, cp);
    // Zero means malformed bytes; going on would leave pos unmoved and loop forever.
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

}  // namespace fuzz
