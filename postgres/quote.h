/* postgres/quote.h — a piece of a caller's text, fit to stand in a message.
 *
 *   sumtext_pg_quote("рубль\n", 7, false);            // "'рубль\x0a'"
 *   sumtext_pg_quote(long_text, 256, true);            // "'aaaa…'": 40 characters, then «…»
 *
 * The text is UTF-8. A control character is written as \xNN, so that a message stays on one
 * line and sends nothing to a terminal; after 40 characters of the quote, or where the text
 * given is only the start of a longer one, the quote ends in «…». The result is palloc'd.
 */
#ifndef SUMTEXT_PG_QUOTE_H
#define SUMTEXT_PG_QUOTE_H

#include <stdbool.h>
#include <stddef.h>

char* sumtext_pg_quote(const char* utf8, size_t length, bool more);

#endif
