/* postgres/words.h — one conversion of the library, made into a text value or an ERROR.
 *
 *   static ptrdiff_t Cardinal(const void* request, char* buffer, size_t size) {
 *     const CardinalRequest* r = request;
 *     return sumtext_cardinal(r->value, &r->options, buffer, size);
 *   }
 *   PG_RETURN_TEXT_P(sumtext_pg_words(Cardinal, &request));
 *
 * The conversion writes UTF-8 into a palloc'd buffer, first of a size that holds most texts,
 * again with the exact size when it did not fit, and is made text in the database encoding. A
 * failure becomes an ERROR through sumtext_pg_fail().
 */
#ifndef SUMTEXT_PG_WORDS_H
#define SUMTEXT_PG_WORDS_H

#include <stddef.h>

#include "postgres.h"

typedef ptrdiff_t (*sumtext_pg_conversion)(const void* request, char* buffer, size_t size);

text* sumtext_pg_words(sumtext_pg_conversion convert, const void* request);

#endif
