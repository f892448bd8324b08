/* postgres/failure.h — a failure of the library, or a refusal of the extension's own, as an
 * ERROR of the server.
 *
 *   ptrdiff_t length = sumtext_cardinal(value, &options, buffer, size);
 *   if (length < 0) sumtext_pg_fail(length);   // does not return
 *   sumtext_pg_refuse(ERRCODE_INVALID_PARAMETER_VALUE, "unit 'a…' is too long");   // nor this
 *
 * The message is the library's (sumtext_last_error()), in the database encoding. The SQLSTATE
 * follows the code: 22003 (numeric_value_out_of_range) for a value that has no words, 53200
 * (out_of_memory) when memory ran out, 22023 (invalid_parameter_value) for any other bad
 * argument. sumtext_pg_refuse() raises a message of the extension's, given in UTF-8, with the
 * SQLSTATE given, through the same conversion.
 */
#ifndef SUMTEXT_PG_FAILURE_H
#define SUMTEXT_PG_FAILURE_H

#include <stddef.h>

#include "postgres.h"

pg_attribute_noreturn() void sumtext_pg_fail(ptrdiff_t code);
pg_attribute_noreturn() void sumtext_pg_refuse(int sqlstate, const char* utf8);

#endif
