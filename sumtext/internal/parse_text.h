// sumtext/internal/parse_text.h — a text cut into words for the parser: each word as written
// and in lower case with е for ё, and the parser's one way of refusing a text. Internal.
//
//   parse::Words words("Двадцать  Одно");   // words[1].text "Одно", words[1].word "одно"
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sumtext::parse {

struct Token {
  std::string_view text;  // as written
  std::string_view word;  // lower case, е for ё
};

// The words of a text parted by blanks (spaces, tabs, line ends, no-break spaces). The views
// of `word` live in the object, those of `text` in the text given.
class Words {
 public:
  explicit Words(std::string_view text);
  Words(const Words&) = delete;
  Words& operator=(const Words&) = delete;

  std::span<const Token> all() const noexcept { return tokens_; }
  std::string_view text() const noexcept { return text_; }

 private:
  std::string_view text_;
  std::string lower_;
  std::vector<Token> tokens_;
};

// Text lower-cased as Words does it, appended to out.
void AppendLower(std::string& out, std::string_view text);

// Raises Error (invalid_input): "'text': why".
[[noreturn]] void Refuse(std::string_view text, std::string_view why);
// Raises Error (out_of_range) for a number beyond 2^63-1.
[[noreturn]] void RefuseTooLarge(std::string_view text);
// Raises Error (out_of_range) for a number below -2^63.
[[noreturn]] void RefuseTooSmall(std::string_view text);
// Refuses a text longer than kMaxText before anything of it is read.
void RefuseLongText(std::string_view text);

// "'word'", as messages quote a word.
std::string QuotedWord(std::string_view word);

}  // namespace sumtext::parse
