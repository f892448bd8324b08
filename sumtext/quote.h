// sumtext/quote.h — a text shown safely inside a message, as every message of the library
// and of its fronts shows the input it refuses.
//
//   sumtext::quote("12\r");                       // "'12\r'", the CR written as backslash and r
//   sumtext::quote(std::string(100, '7'));        // "'7777…'": 40 sevens and an ellipsis
//   sumtext::quote("1\xFF");                      // "'1\xff'": a byte that is not UTF-8, escaped
//   sumtext::quote("\xC0", sumtext::QuoteEncoding::windows1251);  // "'\xC0'": the letter А kept
//
//   std::string message = "line 3: ";
//   sumtext::append_escaped(message, "a\tb");     // "line 3: a\tb", the tab escaped
//
// A message must not let its input move the cursor, clear the screen or run on for
// megabytes, so control characters become escapes and the text is cut. In UTF-8 a byte that
// is not part of a well-formed sequence is escaped too, so the message stays valid UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "sumtext/export.h"

namespace sumtext {

// How many characters of a text a quote shows before its ellipsis.
inline constexpr std::size_t kQuotedCharacters = 40;

// The encoding of a text to quote, which the quote keeps.
enum class QuoteEncoding : unsigned char { utf8, windows1251 };

// The text between single quotes, escaped, and cut to kQuotedCharacters characters with "…".
// Escapes are \t \n \r by name and \xNN for any other control byte (C0, DEL, and in UTF-8 the
// C1 controls U+0080 to U+009F; in Windows-1251 the unassigned 0x98) and, in UTF-8, for each
// byte outside a well-formed sequence (overlong forms and surrogates included).
SUMTEXT_API std::string quote(std::string_view text, QuoteEncoding encoding = QuoteEncoding::utf8);

// Appends the whole text, escaped as quote() escapes it, but neither quoted nor cut.
SUMTEXT_API void append_escaped(std::string& out, std::string_view text, QuoteEncoding encoding = QuoteEncoding::utf8);

}  // namespace sumtext
