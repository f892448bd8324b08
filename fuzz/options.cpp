// Fuzzes options set by name through the C interface: every conversion with arbitrary names
// and values.
//
// Input: a byte choosing the conversion (taken modulo five), then NUL-separated fields: the
// input text (a number for cardinals and ordinals, read with strtoll), then up to three pairs
// of an option's name and its value.
//
// Properties:
// - A call either writes UTF-8 text of the length it returns, or fails with one of the
//   SUMTEXT_E… codes and a last error that is UTF-8 and at most 1024 bytes.
// - A name that is no option of the conversion (in any letter case) always fails, with
//   SUMTEXT_EINVAL.
// - A call whose options all fail to name an option never succeeds.
// - The same options made once (sumtext_prepare) give the same text, or the same code, as
//   the call by name; their texts are copies, so clearing the caller's does not change them.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "platform/text.h"
#include "sumtext/options.h"
#include "sumtext/sumtext_c.h"

namespace {

bool IsOptionOf(int conversion, std::string_view name) {
  for (const sumtext::OptionAbout& row : sumtext::options_of(static_cast<sumtext::Conversion>(conversion))) {
    if (row.name.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) {
      const char c = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
      same = c == row.name[i];
    }
    if (same) return true;
  }
  return false;
}

ptrdiff_t Convert(int conversion, const std::string& input, const sumtext_option* options, size_t count, char* buffer,
                  size_t size) {
  const int64_t value = std::strtoll(input.c_str(), nullptr, 10);
  switch (conversion) {
    case 0: return sumtext_cardinal_with(value, options, count, buffer, size);
    case 1: return sumtext_ordinal_with(value, options, count, buffer, size);
    case 2: return sumtext_money_with(input.c_str(), options, count, buffer, size);
    case 3: return sumtext_fraction_with(input.c_str(), options, count, buffer, size);
    default: return sumtext_date_with(input.c_str(), options, count, buffer, size);
  }
}

ptrdiff_t ConvertPrepared(int conversion, const std::string& input, const sumtext_prepared* options, char* buffer,
                          size_t size) {
  const int64_t value = std::strtoll(input.c_str(), nullptr, 10);
  switch (conversion) {
    case 0: return sumtext_cardinal_prepared(value, options, buffer, size);
    case 1: return sumtext_ordinal_prepared(value, options, buffer, size);
    case 2: return sumtext_money_prepared(input.data(), input.size(), options, buffer, size);
    case 3: return sumtext_fraction_prepared(input.data(), input.size(), options, buffer, size);
    default: return sumtext_date_prepared(input.data(), input.size(), options, buffer, size);
  }
}

// The call with options made once, after the caller's texts are cleared.
ptrdiff_t Prepared(int conversion, const std::string& input, std::vector<std::string>& texts,
                   const std::vector<sumtext_option>& options, std::string& buffer) {
  sumtext_prepared* prepared = nullptr;
  const int code = sumtext_prepare(conversion, options.data(), options.size(), &prepared);
  if (code < 0) return code;
  for (std::string& text : texts) std::fill(text.begin(), text.end(), '\x01');
  const ptrdiff_t length = ConvertPrepared(conversion, input, prepared, buffer.data(), buffer.size());
  sumtext_prepared_free(prepared);
  return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const int conversion = in.Take<uint8_t>() % 5;
  const std::vector<std::string_view> fields = in.Fields(7);
  const std::string input(fields[0]);
  std::vector<std::string> texts;
  for (std::size_t i = 1; i < fields.size(); ++i) texts.emplace_back(fields[i]);
  std::vector<sumtext_option> options;
  bool unknown = false;
  for (std::size_t i = 0; i + 1 < texts.size(); i += 2) {
    if (texts[i].empty()) continue;
    options.push_back({texts[i].c_str(), texts[i + 1].c_str()});
    unknown = unknown || !IsOptionOf(conversion, texts[i]);
  }
  std::string buffer(512, '\0');
  const ptrdiff_t length = Convert(conversion, input, options.data(), options.size(), buffer.data(), buffer.size());
  const std::string byName = buffer;
  const ptrdiff_t prepared = Prepared(conversion, input, texts, options, buffer);
  fuzz::Require(
      prepared == length && (length < 0 || static_cast<std::size_t>(length) >= buffer.size() || buffer == byName),
      "options made once give what the call by name gives", input);
  if (length < 0) {
    const std::string_view message = sumtext_last_error();
    fuzz::Require(length >= SUMTEXT_ENOMEM, "a failure is one of the codes", message);
    fuzz::Require(fuzz::IsUtf8(message) && message.size() <= 1024, "the message is bounded UTF-8", message);
    fuzz::Require(!unknown || length == SUMTEXT_EINVAL, "an unknown option is SUMTEXT_EINVAL", message);
    return 0;
  }
  fuzz::Require(!unknown, "an unknown option never passes", input);
  if (static_cast<std::size_t>(length) < buffer.size()) {
    const std::string_view text(buffer.data(), static_cast<std::size_t>(length));
    fuzz::Require(fuzz::IsUtf8(text) && text.find('\0') == std::string_view::npos, "the text is UTF-8 without NULs",
                  text);
  }
  return 0;
}
