// cli/quote.h — a user's input shown safely inside a message.
//
//   sumtext::cli::Quote("12\r", true);                // "'12\r'" with the CR written as \r
//   sumtext::cli::Quote(std::string(100, '7'), true);  // "'7777…'": 40 sevens and an ellipsis
//   sumtext::cli::InvalidUtf8At("ab\xFF");              // 3: the third character is not UTF-8
//
// The command quotes and escapes as the library's own messages do (sumtext/quote.h), so a
// text reads the same in every message; utf8 says whether the text is UTF-8 or Windows-1251.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "sumtext/quote.h"

namespace sumtext::cli {

// How many characters of the input a quote shows before the ellipsis.
inline constexpr std::size_t kQuotedCharacters = sumtext::kQuotedCharacters;

// The text between single quotes, escaped and cut to kQuotedCharacters characters with "…".
// utf8: the text and the result are UTF-8; otherwise Windows-1251.
std::string Quote(std::string_view text, bool utf8);

// Appends text with its control bytes (and, for UTF-8, its malformed bytes) escaped:
// \t \n \r by name, any other as \xNN.
void AppendEscaped(std::string& out, std::string_view text, bool utf8);

// The number of the first character, counted from 1, that does not start a well-formed
// UTF-8 sequence; nullopt when the whole text is well-formed.
std::optional<std::size_t> InvalidUtf8At(std::string_view text) noexcept;

// The length of the well-formed UTF-8 sequence at the start of text: 1 to 4, or 0 when the
// bytes there are not one (overlong forms, surrogates and values above U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text) noexcept;

}  // namespace sumtext::cli
