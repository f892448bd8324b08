/*
 * Runs the server's date lexer, then its decoder on the fields found; a nonzero code from either
 * becomes false.
 */
#include "server_date.h"

#include "postgres.h"

#include "utils/datetime.h"

bool sumtext_pg_server_reads_date(const char* value) {
  /* The entries of field point into this buffer, so it must last until decoding ends. */
  char workbuf[MAXDATELEN + 1];
  char* field[MAXDATEFIELDS];
  int ftype[MAXDATEFIELDS];
  int fields = 0;
  if (ParseDateTime(value, workbuf, sizeof workbuf, field, ftype, MAXDATEFIELDS, &fields) != 0) return false;
  int dtype = 0;
  struct pg_tm tm;
  fsec_t fsec = 0;
  int tz = 0;
#if PG_VERSION_NUM >= 160000
  DateTimeErrorExtra extra;
  return DecodeDateTime(field, ftype, fields, &dtype, &tm, &fsec, &tz, &extra) == 0;
#else
  return DecodeDateTime(field, ftype, fields, &dtype, &tm, &fsec, &tz) == 0;
#endif
}
