// Texts cut into words, lower-cased, and the parser's errors.
#include "sumtext/internal/parse_text.h"

#include "sumtext/quote.h"
#include "sumtext/sumtext.h"

namespace sumtext::parse {
namespace {

// The length of a blank at the start of text, 0 for none.
std::size_t BlankAt(std::string_view text) noexcept {
  if (text.empty()) return 0;
  const char c = text[0];
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') return 1;
  // The no-break space, two bytes in UTF-8, which must be skipped together.
  if (text.size() >= 2 && c == '\xC2' && text[1] == '\xA0') return 2;
  return 0;
}

// Appends the lower case of the character at text's start and returns its length in bytes.
std::size_t AppendLowerChar(std::string& out, std::string_view text) {
  // char may be signed, and then a byte such as 0xD0 would compare as negative.
  const auto b0 = static_cast<unsigned char>(text[0]);
  if (b0 >= 'A' && b0 <= 'Z') {
    out += static_cast<char>(b0 + ('a' - 'A'));
    return 1;
  }
  // Bytes outside the two Cyrillic lead bytes are copied one at a time, so a longer character
  // passes unchanged over several calls.
  if (text.size() < 2 || (b0 != 0xD0 && b0 != 0xD1)) {
    out += text[0];
    return 1;
  }
  const auto b1 = static_cast<unsigned char>(text[1]);
  // Both become «е», also two bytes, so the tables need only the spelling with «е».
  if ((b0 == 0xD0 && b1 == 0x81) || (b0 == 0xD1 && b1 == 0x91)) {
    out += "е";                                         // Ё and ё
  } else if (b0 == 0xD0 && b1 >= 0x90 && b1 <= 0x9F) {  // А..П
    out += '\xD0';
    // «А», D0 90, becomes «а», D0 B0.
    out += static_cast<char>(b1 + 0x20);
  } else if (b0 == 0xD0 && b1 >= 0xA0 && b1 <= 0xAF) {  // Р..Я
    out += '\xD1';
    // From «Р» on the small letters lie under the other lead byte: D0 A0 becomes D1 80.
    out += static_cast<char>(b1 - 0x20);
  } else {
    out += text.substr(0, 2);
  }
  return 2;
}

}  // namespace

// Adds to what out already holds.
void AppendLower(std::string& out, std::string_view text) {
  while (!text.empty()) text.remove_prefix(AppendLowerChar(out, text));
}

Words::Words(std::string_view text) : text_(text) {
  // Comes first, so an overlong text is refused before anything is reserved or cut.
  RefuseLongText(text);
  lower_.reserve(text.size());  // lower case keeps every length, so no view moves
  std::string_view rest = text;
  while (!rest.empty()) {
    if (const std::size_t blank = BlankAt(rest); blank != 0) {
      rest.remove_prefix(blank);
      continue;
    }
    const std::size_t start = static_cast<std::size_t>(rest.data() - text.data());
    // lower_ holds no blanks, so its offsets fall behind those of text: in «два сто» the second
    // word starts at byte 7 of text but byte 6 of lower_.
    const std::size_t lowerStart = lower_.size();
    std::size_t length = 0;
    // rest does not begin with a blank here, so length ends above 0 and the outer loop moves on.
    while (length < rest.size() && BlankAt(rest.substr(length)) == 0) {
      length += AppendLowerChar(lower_, rest.substr(length));
    }
    tokens_.push_back({text.substr(start, length), std::string_view(lower_).substr(lowerStart, length)});
    rest.remove_prefix(length);
  }
}

// Callers rely on this not returning: ReadOrdinal, for one, indexes tokens right after its checks.
void Refuse(std::string_view text, std::string_view why) {
  std::string message = quote(text);
  message += ": ";
  message += why;
  throw Error(ErrorKind::invalid_input, std::move(message));
}

void RefuseTooLarge(std::string_view text) {
  throw Error(ErrorKind::out_of_range, quote(text) + ": the number is beyond 9223372036854775807");
}

void RefuseTooSmall(std::string_view text) {
  throw Error(ErrorKind::out_of_range, quote(text) + ": the number is below -9223372036854775808");
}

void RefuseLongText(std::string_view text) {
  // Counted in bytes, so a Cyrillic letter counts twice; a text of exactly kMaxText is accepted.
  if (text.size() > kMaxText) {
    Refuse(text, "is longer than " + std::to_string(kMaxText) + " bytes, more than any number's words");
  }
}

std::string QuotedWord(std::string_view word) { return quote(word); }

}  // namespace sumtext::parse
