/* postgres/server_date.h — whether the server's date type reads a text, asked without an ERROR.
 *
 *   if (sumtext_pg_server_reads_date(value)) date = DatumGetDateADT(DirectFunctionCall1(date_in, ...));
 *
 * The answer is the server's own: its lexer and decoder of dates and times, under the
 * session's DateStyle, as date_in runs them, stopping where date_in would raise its error of
 * syntax or of a field out of range. A text it reads may still be a date out of the type's
 * range, which date_in then refuses as it always has.
 */
#ifndef SUMTEXT_PG_SERVER_DATE_H
#define SUMTEXT_PG_SERVER_DATE_H

#include <stdbool.h>

bool sumtext_pg_server_reads_date(const char* value);

#endif
