// Fuzzes the C interface: every conversion, the reading of words back, the check of an amount
// against its words and name lookup with arbitrary options, inputs and buffer sizes. A
// currency named gives a three-letter code that gives itself.
//
// Input: the function byte, the buffer size byte, six option ints (case, gender or format,
// animate or lower, period, omit zero minor units, negative), then four NUL-separated texts:
// the number, amount or date text (a whole number's value is read from its first 8 bytes),
// the unit or name, the currency and the separator.
//
// Every call returns either the length of a text, which is then in the buffer exactly when it
// fits, valid UTF-8 without a NUL, and the same when asked again into a buffer of its size
// (and, for a cardinal, into a buffer of SUMTEXT_WORDS_ROOM and more);
// or one of the four error codes, with a message in the thread's last error that is valid
// UTF-8, not empty and short, however long the input. A quote of the input (sumtext_quote) is
// the input's first characters between single quotes, valid UTF-8 with no control byte, and
// short. Nothing escapes as an exception, nothing crashes.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "platform/text.h"
#include "sumtext/sumtext_c.h"

namespace {

// UTF-8 with no NUL: what a C string of text holds.
bool IsUtf8(std::string_view text) { return text.find('\0') == std::string_view::npos && fuzz::IsUtf8(text); }

// UTF-8 with no control character, C0, DEL or C1: what a quote shows as it is.
bool IsPlain(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t cp = 0;
    const std::size_t len = platform::detail::DecodeUtf8(text, pos, cp);
    if (len == 0 || cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return false;
    pos += len;
  }
  return true;
}

// A text field as C sees it: NULL for an empty field when asked, cut at its first NUL anyway.
struct CText {
  std::string text;
  bool null;
  const char* get() const { return null ? nullptr : text.c_str(); }
};

struct Call {
  int function;
  int64_t value;
  int options[6];
  CText input, unit, currency, separator;
};

ptrdiff_t Run(const Call& c, char* buffer, size_t size) {
  switch (c.function) {
    case 0: {
      const sumtext_cardinal_options o = {c.options[0], c.options[1], c.options[2], c.unit.get()};
      return sumtext_cardinal(c.value, &o, buffer, size);
    }
    case 1: {
      const sumtext_ordinal_options o = {c.options[0], c.options[1], c.options[2], c.unit.get()};
      return sumtext_ordinal(c.value, &o, buffer, size);
    }
    case 2: {
      const sumtext_money_options o = {c.options[0], c.options[1], c.currency.get(), c.separator.get(),
                                       c.options[2], c.options[3], c.options[4],     c.options[5]};
      return sumtext_money(c.input.get(), &o, buffer, size);
    }
    case 3: {
      const sumtext_fraction_options o = {c.options[0], c.unit.get()};
      return sumtext_fraction(c.input.get(), &o, buffer, size);
    }
    case 4: {
      const sumtext_date_options o = {c.options[0]};
      return sumtext_date(c.input.get(), &o, buffer, size);
    }
    case 5: return sumtext_cardinal(c.value, nullptr, buffer, size);
    case 6: return sumtext_money(c.input.get(), nullptr, buffer, size);
    case 13: {
      // The words in the input read back as the conversion of the first option, or none.
      const sumtext_option strict = {"strict", c.options[2] % 2 == 0 ? "false" : "true"};
      return sumtext_parse(c.options[0] % 6, c.input.get(), c.input.text.size(), &strict, 1, buffer, size);
    }
    case 14: {
      const sumtext_option currency = {"currency", c.currency.get()};
      return sumtext_check_money(c.unit.get(), c.input.get(), &currency, c.currency.null ? 0 : 1, buffer, size);
    }
    default: return 0;
  }
}

void CheckError(ptrdiff_t code) {
  fuzz::Require(code == SUMTEXT_EINVAL || code == SUMTEXT_EINPUT || code == SUMTEXT_ERANGE || code == SUMTEXT_ENOMEM,
                "a negative result is one of the error codes");
  const std::string_view message = sumtext_last_error();
  fuzz::Require(!message.empty() && IsUtf8(message), "the last error is a UTF-8 message", message);
  // Forty characters of the input, each at most two escaped bytes, and the reason.
  fuzz::Require(message.size() <= 512, "the last error is short", message);
}

void CheckQuote(std::string_view input) {
  char quote[512];
  const ptrdiff_t length = sumtext_quote(input.data(), input.size(), quote, sizeof quote);
  fuzz::Require(length >= 2 && static_cast<std::size_t>(length) <= 2 + 8 * 40 + 3, "a quote is short");
  const std::string_view text(quote, static_cast<std::size_t>(length));
  fuzz::Require(text.front() == '\'' && text.back() == '\'' && IsUtf8(text), "a quote is UTF-8 in quotes", text);
  const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
  fuzz::Require(std::none_of(text.begin(), text.end(), control), "a quote holds no control byte", text);
  if (input.size() <= 40 && IsPlain(input)) {
    fuzz::Require(text.substr(1, text.size() - 2) == input, "a short plain text is quoted as it is", text);
  }
}

void CheckName(int member) {
  if (member < 0) return CheckError(member);
  fuzz::Require(member <= 5, "a name gives a member of its enumeration");
}

// A currency's name gives its code, which gives itself; anything else NULL and a message.
void CheckCurrency(const char* name) {
  const char* code = sumtext_parse_currency(name);
  if (code == nullptr) return CheckError(SUMTEXT_EINVAL);
  fuzz::Require(std::strlen(code) == 3, "a currency code is three letters", code);
  const char* again = sumtext_parse_currency(code);
  fuzz::Require(again != nullptr && std::strcmp(again, code) == 0, "a code gives itself", code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  Call c{};
  c.function = in.Take<uint8_t>() % 15;
  const std::size_t bufferSize = in.Take<uint8_t>();
  for (int& option : c.options) option = in.Take<int8_t>();  // small values reach every member and beyond
  const std::vector<std::string_view> fields = in.Fields(4);
  CText* texts[] = {&c.input, &c.unit, &c.currency, &c.separator};
  for (std::size_t i = 0; i < 4; ++i) {
    texts[i]->text = std::string(fields[i].substr(0, fields[i].find('\0')));
    texts[i]->null = fields[i] == "\x01";  // one byte 1 stands for NULL
  }
  std::memcpy(&c.value, c.input.text.data(), std::min<std::size_t>(c.input.text.size(), sizeof c.value));

  if (c.function == 11) {
    CheckCurrency(c.unit.get());
    return 0;
  }
  if (c.function == 12) {
    CheckQuote(fields[0]);
    return 0;
  }
  if (c.function >= 7 && c.function <= 10) {
    const char* name = c.unit.get();
    CheckName(c.function == 7   ? sumtext_parse_case(name)
              : c.function == 8 ? sumtext_parse_gender(name)
              : c.function == 9 ? sumtext_parse_money_format(name)
                                : sumtext_parse_negative(name));
    return 0;
  }

  std::vector<char> buffer(bufferSize + 1, '\x7f');
  const ptrdiff_t result = Run(c, bufferSize == 0 ? nullptr : buffer.data(), bufferSize);
  if (result < 0) {
    CheckError(result);
    return 0;
  }
  fuzz::Require(buffer[bufferSize] == '\x7f', "nothing is written past the buffer");
  const auto length = static_cast<std::size_t>(result);
  if (length >= bufferSize) {
    fuzz::Require(bufferSize == 0 || buffer[0] == '\0', "a text that does not fit leaves an empty string");
    buffer.assign(length + 1, '\x7f');
    fuzz::Require(Run(c, buffer.data(), length + 1) == result, "the same call gives the same length");
  }
  const std::string_view text(buffer.data(), length);
  fuzz::Require(buffer[length] == '\0', "the text ends with a NUL", text);
  fuzz::Require(text.find('\0') == std::string_view::npos && IsUtf8(text), "the text is valid UTF-8", text);
  // A check gives nothing when the words say the amount.
  fuzz::Require(!text.empty() || c.function == 14, "a conversion gives words", text);
  if (c.function == 0 || c.function == 5) {
    // A buffer with the room of the writer itself has the words written straight into it.
    std::vector<char> large(SUMTEXT_WORDS_ROOM + bufferSize, '\x7f');
    fuzz::Require(Run(c, large.data(), large.size()) == result && large[length] == '\0' &&
                      std::string_view(large.data(), length) == text,
                  "a buffer with the writer's room gets the same text", text);
  }
  return 0;
}
