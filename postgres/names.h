/* postgres/names.h — the names that SQL callers give to cases, genders and money formats.
 *
 *   int c = sumtext_pg_case(fcinfo, 1);      // 'gen', 'genitive', 'родительный', 'р': SUMTEXT_GENITIVE
 *   int g = sumtext_pg_gender(fcinfo, 2);    // 'f', 'fem', 'ж' or 'жен': SUMTEXT_FEMININE
 *   int f = sumtext_pg_money_format(fcinfo, 3);   // 'words': SUMTEXT_WORDS
 *
 * Each reads the text argument of that number with the library's own parser, so the names are
 * those of the library's one table, the same in every front ('genitive', 'р', 'ж' ...), in any
 * letter case; an unknown name is an ERROR with SQLSTATE 22023 and the library's message,
 * which lists the names and suggests a close one, and one longer than any name is refused
 * unread (see arguments.h). A query gives the same name row after row, so
 * every argument of a call site remembers the last name it read and what it meant.
 */
#ifndef SUMTEXT_PG_NAMES_H
#define SUMTEXT_PG_NAMES_H

#include "postgres.h"

#include "fmgr.h"

int sumtext_pg_case(FunctionCallInfo fcinfo, int argument);
int sumtext_pg_gender(FunctionCallInfo fcinfo, int argument);
int sumtext_pg_money_format(FunctionCallInfo fcinfo, int argument);

#endif
