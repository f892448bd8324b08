#include "failure.h"

#include "mb/pg_wchar.h"
#include "sumtext/sumtext_c.h"

static int SqlState(ptrdiff_t code) {
  switch (code) {
    case SUMTEXT_ERANGE:
      return ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE;
    case SUMTEXT_ENOMEM:
      return ERRCODE_OUT_OF_MEMORY;
    default:
      return ERRCODE_INVALID_PARAMETER_VALUE;
  }
}

void sumtext_pg_fail(ptrdiff_t code) {
  const char* message = sumtext_last_error();
  if (GetDatabaseEncoding() != PG_UTF8) message = pg_any_to_server(message, (int)strlen(message), PG_UTF8);
  ereport(ERROR, (errcode(SqlState(code)), errmsg("%s", message)));
  pg_unreachable();
}
