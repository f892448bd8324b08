/* postgres/names.h — the names that SQL callers give to cases, genders and money formats.
 *
 *   int c = sumtext_pg_case(PG_GETARG_TEXT_PP(1));    // 'gen', 'родительный' or 'род': SUMTEXT_GENITIVE
 *   int g = sumtext_pg_gender(PG_GETARG_TEXT_PP(2));  // 'f' or 'fem': SUMTEXT_FEMININE
 *
 * The names are those of the sumtext command: English, Russian and short Russian for cases,
 * letters and abbreviations for genders, upper and lower case alike. An unknown name is an
 * ERROR with SQLSTATE 22023 that lists the names there are.
 */
#ifndef SUMTEXT_PG_NAMES_H
#define SUMTEXT_PG_NAMES_H

#include "postgres.h"

int sumtext_pg_case(const text* name);
int sumtext_pg_gender(const text* name);

#endif
