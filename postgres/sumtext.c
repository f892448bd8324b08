/* postgres/sumtext.c — the SQL functions of the sumtext extension.
 *
 *   CREATE EXTENSION sumtext;
 *   SELECT sumtext_cardinal(21, 'dat', unit => 'рубль');   -- двадцати одному рублю
 *   SELECT sumtext_ordinal(3, gender => 'f');               -- третья
 *   SELECT sumtext_money(1234.56, 'gen');      -- Одной тысячи двухсот тридцати четырех рублей 56 копеек.
 *   SELECT sumtext_fraction(12.5, unit => 'процент');      -- двенадцать целых пять десятых процента
 *   SELECT sumtext_date('2026-12-21', 'gen');  -- двадцать первого декабря две тысячи двадцать шестого года
 *   SELECT sumtext_time('17:30', 'dat');       -- семнадцати часам тридцати минутам
 *
 * Each function takes its input and then one argument for every option of the library's table
 * of options, in the table's order and under the same names (the script declares them so, and
 * a test holds it to the table); call_site.c has the library read them once for each call
 * site, and words.c runs the conversion. No function is STRICT: an option without a default left NULL is not
 * given, while a NULL input, or a NULL for an option with a default, gives NULL.
 */
#include "postgres.h"

#include "arguments.h"
#include "call_site.h"
#include "datatype/timestamp.h"
#include "encoding.h"
#include "fmgr.h"
#include "numeric_text.h"
#include "sumtext/sumtext_c.h"
#include "utils/builtins.h"
#include "utils/date.h"
#include "utils/datetime.h"
#include "words.h"

PG_MODULE_MAGIC;

typedef struct WholeRequest {
  int64 value;
  const sumtext_prepared* options;
} WholeRequest;

static ptrdiff_t Cardinal(const void* request, char* buffer, size_t size) {
  const WholeRequest* r = request;
  return sumtext_cardinal_prepared(r->value, r->options, buffer, size);
}

static ptrdiff_t Ordinal(const void* request, char* buffer, size_t size) {
  const WholeRequest* r = request;
  return sumtext_ordinal_prepared(r->value, r->options, buffer, size);
}

PG_FUNCTION_INFO_V1(sumtext_cardinal_sql);
Datum sumtext_cardinal_sql(PG_FUNCTION_ARGS) {
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  OptionArguments arguments;
  if (!sumtext_pg_option_arguments(fcinfo, SUMTEXT_CONVERSION_CARDINAL, &arguments)) PG_RETURN_NULL();
  WholeRequest request = {.value = PG_GETARG_INT64(0), .options = sumtext_pg_prepared(fcinfo, &arguments)};
  PG_RETURN_TEXT_P(sumtext_pg_words(Cardinal, &request));
}

PG_FUNCTION_INFO_V1(sumtext_ordinal_sql);
Datum sumtext_ordinal_sql(PG_FUNCTION_ARGS) {
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  OptionArguments arguments;
  if (!sumtext_pg_option_arguments(fcinfo, SUMTEXT_CONVERSION_ORDINAL, &arguments)) PG_RETURN_NULL();
  WholeRequest request = {.value = PG_GETARG_INT64(0), .options = sumtext_pg_prepared(fcinfo, &arguments)};
  PG_RETURN_TEXT_P(sumtext_pg_words(Ordinal, &request));
}

typedef struct TextRequest {
  const char* text;
  size_t length;
  const sumtext_prepared* options;
} TextRequest;

static ptrdiff_t Money(const void* request, char* buffer, size_t size) {
  const TextRequest* r = request;
  return sumtext_money_prepared(r->text, r->length, r->options, buffer, size);
}

PG_FUNCTION_INFO_V1(sumtext_money_sql);
Datum sumtext_money_sql(PG_FUNCTION_ARGS) {
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  OptionArguments arguments;
  if (!sumtext_pg_option_arguments(fcinfo, SUMTEXT_CONVERSION_MONEY, &arguments)) PG_RETURN_NULL();
  char amount[SUMTEXT_PG_NUMERIC_ROOM];
  TextRequest request = {.text = amount, .length = sumtext_pg_numeric_text(PG_GETARG_NUMERIC(0), amount, "the amount")};
  request.options = sumtext_pg_prepared(fcinfo, &arguments);
  PG_RETURN_TEXT_P(sumtext_pg_words(Money, &request));
}

static ptrdiff_t Fraction(const void* request, char* buffer, size_t size) {
  const TextRequest* r = request;
  return sumtext_fraction_prepared(r->text, r->length, r->options, buffer, size);
}

PG_FUNCTION_INFO_V1(sumtext_fraction_sql);
Datum sumtext_fraction_sql(PG_FUNCTION_ARGS) {
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  OptionArguments arguments;
  if (!sumtext_pg_option_arguments(fcinfo, SUMTEXT_CONVERSION_FRACTION, &arguments)) PG_RETURN_NULL();
  char value[SUMTEXT_PG_NUMERIC_ROOM];
  TextRequest request = {.text = value, .length = sumtext_pg_numeric_text(PG_GETARG_NUMERIC(0), value, "the value")};
  request.options = sumtext_pg_prepared(fcinfo, &arguments);
  PG_RETURN_TEXT_P(sumtext_pg_words(Fraction, &request));
}

static ptrdiff_t Date(const void* request, char* buffer, size_t size) {
  const TextRequest* r = request;
  return sumtext_date_prepared(r->text, r->length, r->options, buffer, size);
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
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  OptionArguments arguments;
  if (!sumtext_pg_option_arguments(fcinfo, SUMTEXT_CONVERSION_DATE, &arguments)) PG_RETURN_NULL();
  TextRequest request = {.text = IsoDate(fcinfo, 0)};
  request.length = strlen(request.text);
  request.options = sumtext_pg_prepared(fcinfo, &arguments);
  PG_RETURN_TEXT_P(sumtext_pg_words(Date, &request));
}

static ptrdiff_t Time(const void* request, char* buffer, size_t size) {
  const TextRequest* r = request;
  return sumtext_time_prepared(r->text, r->length, r->options, buffer, size);
}

/* The time as HH:MM, or HH:MM:SS when it has seconds; a fraction of a second has no words. */
static const char* ClockTime(FunctionCallInfo fcinfo, int argument) {
  const TimeADT time = PG_GETARG_TIMEADT(argument);
  const int64 seconds = time / USECS_PER_SEC;
  if (time % USECS_PER_SEC != 0) {
    const char* shown = DatumGetCString(DirectFunctionCall1(time_out, TimeADTGetDatum(time)));
    ereport(ERROR, (errcode(ERRCODE_INVALID_DATETIME_FORMAT),
                    errmsg("'%s' has a fraction of a second, which the time of day in words has not", shown)));
  }
  const int hours = (int)(seconds / 3600), minutes = (int)(seconds / 60 % 60), rest = (int)(seconds % 60);
  return rest == 0 ? psprintf("%02d:%02d", hours, minutes) : psprintf("%02d:%02d:%02d", hours, minutes, rest);
}

PG_FUNCTION_INFO_V1(sumtext_time_sql);
Datum sumtext_time_sql(PG_FUNCTION_ARGS) {
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  OptionArguments arguments;
  if (!sumtext_pg_option_arguments(fcinfo, SUMTEXT_CONVERSION_TIME, &arguments)) PG_RETURN_NULL();
  TextRequest request = {.text = ClockTime(fcinfo, 0)};
  request.length = strlen(request.text);
  request.options = sumtext_pg_prepared(fcinfo, &arguments);
  PG_RETURN_TEXT_P(sumtext_pg_words(Time, &request));
}
