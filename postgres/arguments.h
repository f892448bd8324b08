/* postgres/arguments.h — the text arguments of the SQL functions, refused by their size before
 * any work is done on them.
 *
 *   const text* name = sumtext_pg_short_text(fcinfo, 1, "case");   // in the database encoding
 *
 * No name, unit or currency comes near 256 bytes, so a longer text argument is refused with
 * SQLSTATE 22023 by the size the server records for it, before it is fetched, decompressed or
 * converted; the message quotes only its start (see quote.h). numeric_text.h does the same
 * for a numeric.
 */
#ifndef SUMTEXT_PG_ARGUMENTS_H
#define SUMTEXT_PG_ARGUMENTS_H

#include "postgres.h"

#include "fmgr.h"

/* The longest text argument read, in bytes: longer than any name, unit or currency by far. */
#define SUMTEXT_PG_LONGEST_TEXT 256

const text* sumtext_pg_short_text(FunctionCallInfo fcinfo, int argument, const char* what);
/* The same with a limit of its own, for an input read as text. */
const text* sumtext_pg_text_within(FunctionCallInfo fcinfo, int argument, const char* what, Size limit);

#endif
