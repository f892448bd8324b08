/*
 * Turns a library code or a message of the extension's into a server ERROR: the code picks the
 * SQLSTATE, the text is converted to the database encoding, and ereport leaves without returning.
 */
#include "failure.h"

#include "catalog/namespace.h"
#include "lib/stringinfo.h"
#include "mb/pg_wchar.h"
#include "sumtext/sumtext_c.h"

static int SqlState(ptrdiff_t code) {
  switch (code) {
    case SUMTEXT_ERANGE: return ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE;
    case SUMTEXT_ENOMEM: return ERRCODE_OUT_OF_MEMORY;
    default: return ERRCODE_INVALID_PARAMETER_VALUE;
  }
}

/* The message in the database encoding. A character that the encoding lacks (KOI8R has no
 * «») becomes '?', so that the message is never lost to an error of its conversion. */
static const char* ServerMessage(const char* utf8) {
  int encoding = GetDatabaseEncoding();
  Oid proc = encoding == PG_UTF8 ? InvalidOid : FindDefaultConversionProc(PG_UTF8, encoding);
  if (!OidIsValid(proc)) return utf8;

  StringInfoData out;
  initStringInfo(&out);
  const unsigned char* rest = (const unsigned char*)utf8;
  int left = (int)strlen(utf8);
  while (left > 0) {
    enlargeStringInfo(&out, left * MAX_CONVERSION_GROWTH + 1);
    int done = pg_do_encoding_conversion_buf(proc, PG_UTF8, encoding, (unsigned char*)rest, left,
                                             (unsigned char*)out.data + out.len, out.maxlen - out.len, true);
    /* The routine returns source bytes consumed, not bytes written, so the growth of the output is
       measured up to its NUL. */
    out.len += (int)strlen(out.data + out.len);
    rest += done;
    left -= done;
    if (left > 0) {
      /* In KOI8R, «a» stops at « with nothing done, adds '?' and skips its two bytes, then
         converts a and stops again, giving ?a?. The minimum keeps left from falling below zero
         when the text ends inside a character. */
      int skipped = Min(pg_utf_mblen(rest), left);
      appendStringInfoChar(&out, '?');
      rest += skipped;
      left -= skipped;
    }
  }
  return out.data;
}

void sumtext_pg_refuse(int sqlstate, const char* utf8) {
  ereport(ERROR, (errcode(sqlstate), errmsg("%s", ServerMessage(utf8))));
  pg_unreachable();
}

void sumtext_pg_fail(ptrdiff_t code) { sumtext_pg_refuse(SqlState(code), sumtext_last_error()); }
