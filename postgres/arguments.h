/* postgres/arguments.h — the text and numeric arguments of the SQL functions, refused by their
 * size before any work is done on them.
 *
 *   const text* name = sumtext_pg_short_text(fcinfo, 1, "case");   // in the database encoding
 *   const char* unit = sumtext_pg_text(fcinfo, 3, "unit");          // UTF-8; NULL for a NULL
 *   const char* amount = sumtext_pg_numeric(fcinfo, 0, "the amount");   // "1234.56"
 *
 * No name, unit or currency comes near 256 bytes, so a longer text argument is refused with
 * SQLSTATE 22023 by the size the server records for it, before it is fetched, decompressed or
 * converted; the message quotes only its start (see quote.h). A numeric is written out as its
 * exact decimal text only when it has at most 100 digits before the point (else 22003) and
 * at most 100 after it (else 22023); NaN and the infinities pass, for the library to refuse.
 */
#ifndef SUMTEXT_PG_ARGUMENTS_H
#define SUMTEXT_PG_ARGUMENTS_H

#include "postgres.h"

#include "fmgr.h"

const text* sumtext_pg_short_text(FunctionCallInfo fcinfo, int argument, const char* what);
const char* sumtext_pg_text(FunctionCallInfo fcinfo, int argument, const char* what);
const char* sumtext_pg_numeric(FunctionCallInfo fcinfo, int argument, const char* what);

#endif
