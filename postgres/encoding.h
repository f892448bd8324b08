/* postgres/encoding.h — the library speaks UTF-8; the database may not.
 *
 *   sumtext_pg_check_encoding();                        // ERROR if the database cannot hold Russian
 *   char* noun = sumtext_pg_to_utf8(PG_GETARG_TEXT_PP(3));   // palloc'd, NUL-terminated UTF-8
 *   char* unit = sumtext_pg_cstring_to_utf8(server, length);   // the same, or server itself
 *   PG_RETURN_TEXT_P(sumtext_pg_from_utf8(words, length));  // text in the database encoding
 *
 * In a UTF-8 database nothing is converted. Any other database encoding that can hold the
 * Russian alphabet (WIN1251, KOI8R, ISO_8859_5 …) is converted through the server's own
 * conversion routines; SQL_ASCII and encodings without Cyrillic letters are refused with
 * SQLSTATE 22021 (character_not_in_repertoire) and a hint.
 */
#ifndef SUMTEXT_PG_ENCODING_H
#define SUMTEXT_PG_ENCODING_H

#include <stddef.h>

#include "postgres.h"

void sumtext_pg_check_encoding(void);
char* sumtext_pg_to_utf8(const text* value);
char* sumtext_pg_cstring_to_utf8(char* server, int length);
text* sumtext_pg_from_utf8(const char* utf8, size_t length);

#endif
