#include "arguments.h"

#include "access/detoast.h"
#include "encoding.h"
#include "failure.h"
#include "mb/pg_wchar.h"
#include "quote.h"
#include "utils/builtins.h"
#include "utils/memutils.h"
#include "utils/numeric.h"

/* Longer than any name, unit or currency by far. */
#define kLongestText 256
/* Enough of the start of a text for any quote of it (see quote.h). */
#define kQuotedStart (40 * MAX_MULTIBYTE_CHAR_LEN)
/* The most digits read on either side of a numeric's point. */
#define kMostDigits 100

/* Refuses a text of length bytes, quoting its start, which alone is fetched. */
pg_attribute_noreturn() static void RefuseLong(Datum value, Size length, const char* what) {
  const text* start = DatumGetTextPSlice(value, 0, kQuotedStart);
  int bytes = (int)VARSIZE_ANY_EXHDR(start);
  int whole = pg_mbcliplen(VARDATA_ANY(start), bytes, bytes);
  char* server = pnstrdup(VARDATA_ANY(start), whole);
  const char* utf8 = pg_server_to_any(server, whole, PG_UTF8);
  sumtext_pg_refuse(ERRCODE_INVALID_PARAMETER_VALUE,
                    psprintf("%s %s is too long: %llu bytes, where at most %d are read", what,
                             sumtext_pg_quote(utf8, strlen(utf8), true), (unsigned long long)length, kLongestText));
}

const text* sumtext_pg_short_text(FunctionCallInfo fcinfo, int argument, const char* what) {
  Datum value = PG_GETARG_DATUM(argument);
  Size length = toast_raw_datum_size(value) - VARHDRSZ;
  if (length > kLongestText) RefuseLong(value, length, what);
  return PG_GETARG_TEXT_PP(argument);
}

const char* sumtext_pg_text(FunctionCallInfo fcinfo, int argument, const char* what) {
  return PG_ARGISNULL(argument) ? NULL : sumtext_pg_to_utf8(sumtext_pg_short_text(fcinfo, argument, what));
}

/* A numeric constant that lives as long as the backend. */
static Numeric Constant(const char* digits) {
  MemoryContext caller = MemoryContextSwitchTo(TopMemoryContext);
  Datum value = DirectFunctionCall3(numeric_in, CStringGetDatum(digits), ObjectIdGetDatum(InvalidOid),
                                    Int32GetDatum(-1));
  MemoryContextSwitchTo(caller);
  return DatumGetNumeric(value);
}

static int Compare(Numeric a, Numeric b) {
  return DatumGetInt32(DirectFunctionCall2(numeric_cmp, NumericGetDatum(a), NumericGetDatum(b)));
}

/* Refuses a finite numeric whose text would be long, from its value and scale alone. */
static void CheckDigits(Numeric value, const char* what) {
  static Numeric above, below; /* 10^100 and -10^100 */
  if (above == NULL) {
    above = Constant("1e100");
    below = Constant("-1e100");
  }
  if (Compare(value, above) >= 0 || Compare(value, below) <= 0)
    sumtext_pg_refuse(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE,
                      psprintf("%s is out of range: it has more than %d digits before the point", what, kMostDigits));
  int scale = DatumGetInt32(DirectFunctionCall1(numeric_scale, NumericGetDatum(value)));
  if (scale > kMostDigits)
    sumtext_pg_refuse(ERRCODE_INVALID_PARAMETER_VALUE,
                      psprintf("%s has %d decimals, where at most %d are read", what, scale, kMostDigits));
}

const char* sumtext_pg_numeric(FunctionCallInfo fcinfo, int argument, const char* what) {
  Numeric value = PG_GETARG_NUMERIC(argument);
  if (!numeric_is_nan(value) && !numeric_is_inf(value)) CheckDigits(value, what);
  return DatumGetCString(DirectFunctionCall1(numeric_out, NumericGetDatum(value)));
}
