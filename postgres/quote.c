/*
 * Builds the quote one character at a time, stopping before whichever would pass the limit or the
 * end of the text, so that neither an escape nor a UTF-8 character is cut in half.
 */
#include "postgres.h"

#include "quote.h"

#include "lib/stringinfo.h"
#include "mb/pg_wchar.h"

/* The characters of a quote, an escape counting as the four it shows. */
#define kQuotedCharacters 40

static bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

char* sumtext_pg_quote(const char* utf8, size_t length, bool more) {
  static const char kHex[] = "0123456789abcdef";
  StringInfoData out;
  initStringInfo(&out);
  appendStringInfoChar(&out, '\'');
  size_t pos = 0;
  int shown = 0;
  while (pos < length) {
    unsigned char c = (unsigned char)utf8[pos];
    int width = IsControl(c) ? 4 : 1;
    size_t bytes = IsControl(c) ? 1 : (size_t)pg_utf_mblen((const unsigned char*)utf8 + pos);
    /* With 38 shown, a letter still fits as the 39th, but a newline would make 42 and ends the
       quote; so does a character whose bytes run past length. */
    if (shown + width > kQuotedCharacters || pos + bytes > length) break;
    if (IsControl(c)) {
      appendStringInfoString(&out, "\\x");
      appendStringInfoChar(&out, kHex[c >> 4]);
      appendStringInfoChar(&out, kHex[c & 15]);
    } else {
      appendBinaryStringInfo(&out, utf8 + pos, (int)bytes);
    }
    pos += bytes;
    shown += width;
  }
  if (more || pos < length) appendStringInfoString(&out, "…");
  appendStringInfoChar(&out, '\'');
  return out.data;
}
