// sumtext/internal/parse_reading.h — what a number's words say besides the value, with the
// noun after them. Internal.
//
//   parse::Words words("двадцати одного рубля");
//   const parse::Number n = parse::ReadNumber(words.all(), words.text(), false);
//   Reading r = parse::ReadingOf(n, n.forms, words.all().subspan(n.words), 21, words.text(), {});
//   // r.cases: genitive; r.unit_name "рубль"
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "sumtext/internal/parse_number.h"
#include "sumtext/parse.h"

namespace sumtext::parse {

// The reading of a number of these forms with the words after it, which must be a noun that
// may follow countedAs (1 after an ordinal, whose noun is in the singular); words that are none
// raise Error quoting text and naming the first of them. A noun that does not agree raises
// Error when strict; otherwise the reading says so.
Reading ReadingOf(const Number& number, Forms forms, std::span<const Token> rest, int64_t countedAs,
                  std::string_view text, const ParseOptions& options);

// The words after a number that are not a noun: names the first one.
[[noreturn]] void RefuseAfterNumber(std::span<const Token> all, std::size_t taken, std::string_view text);

}  // namespace sumtext::parse
