/* postgres/sumtext.c — the SQL functions of the sumtext extension.
 *
 *   CREATE EXTENSION sumtext;
 *   SELECT sumtext_cardinal(21, 'gen');          -- двадцати одного
 *   SELECT sumtext_ordinal(3, gender => 'f');    -- третья
 *   SELECT sumtext_money(1234.56, 'gen');        -- Одной тысячи двухсот тридцати четырех рублей 56 копеек.
 *
 * Each function reads its arguments, fills the options of the C interface and lets words.c run
 * the conversion. The functions with a unit are not STRICT, so that a unit left NULL means no
 * unit; a NULL in any other argument still gives NULL.
 */
#include "postgres.h"

#include "encoding.h"
#include "fmgr.h"
#include "names.h"
#include "sumtext/sumtext_c.h"
#include "utils/builtins.h"
#include "utils/numeric.h"
#include "words.h"

PG_MODULE_MAGIC;

/* The library has no noun dictionary yet, so a unit can only be refused. */
static void RefuseUnit(FunctionCallInfo fcinfo, int argument) {
  if (PG_ARGISNULL(argument)) return;
  ereport(ERROR, (errcode(ERRCODE_FEATURE_NOT_SUPPORTED),
                  errmsg("'%s': units are not available in this version of sumtext",
                         text_to_cstring(PG_GETARG_TEXT_PP(argument)))));
}

/* Roubles are the one currency the library writes. */
static void CheckCurrency(FunctionCallInfo fcinfo, int argument) {
  char* currency = text_to_cstring(PG_GETARG_TEXT_PP(argument));
  if (pg_strcasecmp(currency, "RUB") != 0)
    ereport(ERROR, (errcode(ERRCODE_INVALID_PARAMETER_VALUE), errmsg("'%s' is not a currency; use RUB", currency)));
}

/* Whether any of the first count arguments is NULL. */
static bool AnyNull(FunctionCallInfo fcinfo, int count) {
  for (int i = 0; i < count; ++i)
    if (PG_ARGISNULL(i)) return true;
  return false;
}

typedef struct CardinalRequest {
  int64 value;
  sumtext_cardinal_options options;
} CardinalRequest;

static ptrdiff_t Cardinal(const void* request, char* buffer, size_t size) {
  const CardinalRequest* r = request;
  return sumtext_cardinal(r->value, &r->options, buffer, size);
}

PG_FUNCTION_INFO_V1(sumtext_cardinal_sql);
Datum sumtext_cardinal_sql(PG_FUNCTION_ARGS) {
  if (AnyNull(fcinfo, 3)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  CardinalRequest request = {.value = PG_GETARG_INT64(0)};
  request.options.grammatical_case = sumtext_pg_case(fcinfo, 1);
  request.options.gender = sumtext_pg_gender(fcinfo, 2);
  RefuseUnit(fcinfo, 3);
  PG_RETURN_TEXT_P(sumtext_pg_words(Cardinal, &request));
}

typedef struct OrdinalRequest {
  int64 value;
  sumtext_ordinal_options options;
} OrdinalRequest;

static ptrdiff_t Ordinal(const void* request, char* buffer, size_t size) {
  const OrdinalRequest* r = request;
  return sumtext_ordinal(r->value, &r->options, buffer, size);
}

PG_FUNCTION_INFO_V1(sumtext_ordinal_sql);
Datum sumtext_ordinal_sql(PG_FUNCTION_ARGS) {
  if (AnyNull(fcinfo, 4)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  OrdinalRequest request = {.value = PG_GETARG_INT64(0)};
  request.options.grammatical_case = sumtext_pg_case(fcinfo, 1);
  request.options.gender = sumtext_pg_gender(fcinfo, 2);
  request.options.animate = PG_GETARG_BOOL(3);
  RefuseUnit(fcinfo, 4);
  PG_RETURN_TEXT_P(sumtext_pg_words(Ordinal, &request));
}

typedef struct MoneyRequest {
  const char* amount;
  sumtext_money_options options;
} MoneyRequest;

static ptrdiff_t Money(const void* request, char* buffer, size_t size) {
  const MoneyRequest* r = request;
  return sumtext_money(r->amount, &r->options, buffer, size);
}

PG_FUNCTION_INFO_V1(sumtext_money_sql);
Datum sumtext_money_sql(PG_FUNCTION_ARGS) {
  sumtext_pg_check_encoding();
  /* The decimal text of the numeric, so that the amount is read exactly as stored. */
  MoneyRequest request = {.amount = DatumGetCString(DirectFunctionCall1(numeric_out, PG_GETARG_DATUM(0)))};
  request.options.grammatical_case = sumtext_pg_case(fcinfo, 1);
  CheckCurrency(fcinfo, 2);
  request.options.format = sumtext_pg_money_format(fcinfo, 3);
  PG_RETURN_TEXT_P(sumtext_pg_words(Money, &request));
}
