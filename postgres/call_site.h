/* postgres/call_site.h — the options of a call site, read by the library once and kept while
 * the rows bring the same ones.
 *
 *   OptionArguments arguments;
 *   if (!sumtext_pg_option_arguments(fcinfo, SUMTEXT_CONVERSION_MONEY, &arguments)) PG_RETURN_NULL();
 *   ... the first argument read and checked ...
 *   const sumtext_prepared* options = sumtext_pg_prepared(fcinfo, &arguments);
 *   sumtext_money_prepared(amount, length, options, buffer, size);
 *
 * The options are the arguments after the first, one for each row of the conversion's table
 * of options in its order, as the script declares them. A NULL option that has a default
 * makes the call give NULL, as SQL's functions do; one without a default is not given. A
 * switch is a boolean, every other option text in the database encoding, refused when long
 * (see arguments.h).
 *
 * The arguments are read first, so that a NULL or a long text is answered before the input is
 * looked at, and the options only then, as a call by name reads them with the value.
 * Each row's option arguments are compared with those the kept set was made from, byte for
 * byte; only when they differ are they converted to UTF-8 and read again. When every option
 * argument is a constant of the query (a literal or a default), the set made on the first row
 * that reaches sumtext_pg_prepared serves every later row, whose option arguments are then
 * not read at all. A bad option is an
 * ERROR through sumtext_pg_fail(). The set lives in the call site's memory context
 * (fn_extra) and is freed with it.
 */
#ifndef SUMTEXT_PG_CALL_SITE_H
#define SUMTEXT_PG_CALL_SITE_H

#include "postgres.h"

#include "arguments.h"
#include "fmgr.h"
#include "sumtext/sumtext_c.h"

/* Room for the options of any conversion; a conversion with more is refused with an ERROR. */
#define kMostOptions 32

/* One option argument as a row gives it: NULL, a boolean, or text in the database encoding. */
typedef struct Argument {
  bool given;
  bool switched;
  const char* text;
  int length;
} Argument;

typedef struct OptionArguments {
  struct CallSite* site; /* what the call site keeps, found once a row */
  int conversion;
  int first; /* the argument of the first option */
  int count;
  Argument given[kMostOptions];
} OptionArguments;

bool sumtext_pg_option_arguments(FunctionCallInfo fcinfo, int conversion, OptionArguments* arguments);
/* The same for options that start at argument first, after inputs of two arguments or more. */
bool sumtext_pg_option_arguments_from(FunctionCallInfo fcinfo, int conversion, int first, OptionArguments* arguments);
/* The options given in a row as the library's (name, value) pairs, for a call that takes them
 * by name rather than as a prepared set: texts palloc'd in UTF-8. Returns how many. */
size_t sumtext_pg_option_pairs(const OptionArguments* arguments, sumtext_option* pairs);
const sumtext_prepared* sumtext_pg_prepared(FunctionCallInfo fcinfo, const OptionArguments* arguments);

#endif
