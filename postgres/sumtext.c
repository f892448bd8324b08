/* postgres/sumtext.c — the SQL functions of the sumtext extension.
 *
 *   CREATE EXTENSION sumtext;
 *   SELECT sumtext_cardinal(21, 'dat', unit => 'рубль');   -- двадцати одному рублю
 *   SELECT sumtext_ordinal(3, gender => 'f');               -- третья
 *   SELECT sumtext_money(1234.56, 'gen');      -- Одной тысячи двухсот тридцати четырех рублей 56 копеек.
 *   SELECT sumtext_fraction(12.5, unit => 'процент');      -- двенадцать целых пять десятых процента
 *   SELECT sumtext_date('2026-12-21', 'gen');  -- двадцать первого декабря две тысячи двадцать шестого года
 *
 * Each function reads its arguments, fills the options of the C interface and lets words.c run
 * the conversion. The functions with a unit are not STRICT, so that a unit left NULL means no
 * unit; a NULL in any other argument still gives NULL.
 */
#include "postgres.h"

#include "arguments.h"
#include "datatype/timestamp.h"
#include "encoding.h"
#include "fmgr.h"
#include "names.h"
#include "sumtext/sumtext_c.h"
#include "utils/builtins.h"
#include "utils/date.h"
#include "utils/datetime.h"
#include "words.h"

PG_MODULE_MAGIC;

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
  request.options.unit = sumtext_pg_text(fcinfo, 3, "unit");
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
  request.options.unit = sumtext_pg_text(fcinfo, 4, "unit");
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
  MoneyRequest request = {.amount = sumtext_pg_numeric(fcinfo, 0, "the amount")};
  request.options.grammatical_case = sumtext_pg_case(fcinfo, 1);
  request.options.currency = sumtext_pg_text(fcinfo, 2, "currency");
  request.options.format = sumtext_pg_money_format(fcinfo, 3);
  PG_RETURN_TEXT_P(sumtext_pg_words(Money, &request));
}

typedef struct FractionRequest {
  const char* value;
  sumtext_fraction_options options;
} FractionRequest;

static ptrdiff_t Fraction(const void* request, char* buffer, size_t size) {
  const FractionRequest* r = request;
  return sumtext_fraction(r->value, &r->options, buffer, size);
}

PG_FUNCTION_INFO_V1(sumtext_fraction_sql);
Datum sumtext_fraction_sql(PG_FUNCTION_ARGS) {
  if (AnyNull(fcinfo, 2)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  FractionRequest request = {.value = sumtext_pg_numeric(fcinfo, 0, "the value")};
  request.options.grammatical_case = sumtext_pg_case(fcinfo, 1);
  request.options.unit = sumtext_pg_text(fcinfo, 2, "unit");
  PG_RETURN_TEXT_P(sumtext_pg_words(Fraction, &request));
}

typedef struct DateRequest {
  const char* date;
  sumtext_date_options options;
} DateRequest;

static ptrdiff_t Date(const void* request, char* buffer, size_t size) {
  const DateRequest* r = request;
  return sumtext_date(r->date, &r->options, buffer, size);
}

/* The date as YYYY-MM-DD whatever the DateStyle; the library writes the years 1 to 9999, so
 * infinity, the years before Christ and those after 9999 are refused here, quoted as the
 * server shows them. */
static const char* IsoDate(FunctionCallInfo fcinfo, int argument) {
  DateADT date = PG_GETARG_DATEADT(argument);
  int year = 0, month = 0, day = 0;
  if (!DATE_NOT_FINITE(date)) j2date(date + POSTGRES_EPOCH_JDATE, &year, &month, &day);
  if (year < 1 || year > 9999) {
    const char* shown = DatumGetCString(DirectFunctionCall1(date_out, DateADTGetDatum(date)));
    ereport(ERROR, (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE),
                    errmsg("'%s' is out of range: only the years 1 to 9999 have words", shown)));
  }
  return psprintf("%04d-%02d-%02d", year, month, day);
}

PG_FUNCTION_INFO_V1(sumtext_date_sql);
Datum sumtext_date_sql(PG_FUNCTION_ARGS) {
  sumtext_pg_check_encoding();
  DateRequest request = {.date = IsoDate(fcinfo, 0)};
  request.options.grammatical_case = sumtext_pg_case(fcinfo, 1);
  PG_RETURN_TEXT_P(sumtext_pg_words(Date, &request));
}
