/* postgres/numeric_text.h — a numeric's exact decimal text, written from its stored digits.
 *
 *   char amount[SUMTEXT_PG_NUMERIC_ROOM];
 *   size_t length = sumtext_pg_numeric_text(PG_GETARG_NUMERIC(0), amount, "the amount");
 *   // "1234.56", as numeric_out writes it
 *
 * The text is the one numeric_out gives: a minus for a value below zero, the whole part
 * without leading zeros ("0" when it is zero), and exactly the numeric's display scale of
 * decimals after a point. It is read from the value's digits in base 10000 as the server
 * stores them, without the server's conversions, and only when it is short: a value with more
 * than 100 digits before the point is refused with SQLSTATE 22003, one with more than 100
 * decimals with 22023, each from the value's weight and scale alone. NaN and the infinities
 * are written as the server writes them, for the library to refuse.
 */
#ifndef SUMTEXT_PG_NUMERIC_TEXT_H
#define SUMTEXT_PG_NUMERIC_TEXT_H

#include <stddef.h>

#include "postgres.h"

#include "utils/numeric.h"

/* The most digits read on either side of a numeric's point. */
#define SUMTEXT_PG_MOST_DIGITS 100
/* Room for the longest text: a sign, the digits either side, a point and a NUL, and the three
 * decimals past the scale that writing four at a time may reach. */
#define SUMTEXT_PG_NUMERIC_ROOM (2 * SUMTEXT_PG_MOST_DIGITS + 6)

size_t sumtext_pg_numeric_text(Numeric value, char* out, const char* what);

#endif
