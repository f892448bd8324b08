#include "arguments.h"

#include "access/detoast.h"
#include "encoding.h"
#include "failure.h"
#include "mb/pg_wchar.h"
#include "quote.h"
#include "utils/builtins.h"

/* Enough of the start of a text for any quote of it (see quote.h). */
#define kQuotedStart (40 * MAX_MULTIBYTE_CHAR_LEN)

/* Refuses a text of length bytes, quoting its start, which alone is fetched. */
pg_attribute_noreturn() static void RefuseLong(Datum value, Size length, const char* what, Size limit) {
  const text* start = DatumGetTextPSlice(value, 0, kQuotedStart);
  int bytes = (int)VARSIZE_ANY_EXHDR(start);
  int whole = pg_mbcliplen(VARDATA_ANY(start), bytes, bytes);
  char* server = pnstrdup(VARDATA_ANY(start), whole);
  const char* utf8 = pg_server_to_any(server, whole, PG_UTF8);
  sumtext_pg_refuse(ERRCODE_INVALID_PARAMETER_VALUE,
                    psprintf("%s %s is too long: %llu bytes, where at most %d are read", what,
                             sumtext_pg_quote(utf8, strlen(utf8), true), (unsigned long long)length, (int)limit));
}

const text* sumtext_pg_short_text(FunctionCallInfo fcinfo, int argument, const char* what) {
  return sumtext_pg_text_within(fcinfo, argument, what, SUMTEXT_PG_LONGEST_TEXT);
}

const text* sumtext_pg_text_within(FunctionCallInfo fcinfo, int argument, const char* what, Size limit) {
  Datum value = PG_GETARG_DATUM(argument);
  Size length = toast_raw_datum_size(value) - VARHDRSZ;
  if (length > limit) RefuseLong(value, length, what, limit);
  return PG_GETARG_TEXT_PP(argument);
}
