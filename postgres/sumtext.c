/* postgres/sumtext.c — the SQL functions of the sumtext extension.
 *
 *   CREATE EXTENSION sumtext;
 *   SELECT sumtext_cardinal(21, 'dat', unit => 'рубль');   -- двадцати одному рублю
 *   SELECT sumtext_ordinal(3, gender => 'f');               -- третья
 *   SELECT sumtext_money(1234.56, 'gen');      -- Одной тысячи двухсот тридцати четырех рублей 56 копеек.
 *   SELECT sumtext_fraction(12.5, unit => 'процент');      -- двенадцать целых пять десятых процента
 *   SELECT sumtext_date('2026-12-21', 'gen');  -- двадцать первого декабря две тысячи двадцать шестого года
 *   SELECT sumtext_date('2026-12', 'pre');     -- декабре две тысячи двадцать шестого года
 *   SELECT sumtext_fraction('2/3', 'dat');     -- двум третьим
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
#include "server_date.h"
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

/* The words of a numeric, read through its exact decimal text. */
static text* FractionWords(FunctionCallInfo fcinfo, Numeric value, const OptionArguments* arguments) {
  char digits[SUMTEXT_PG_NUMERIC_ROOM];
  TextRequest request = {.text = digits, .length = sumtext_pg_numeric_text(value, digits, "the value")};
  request.options = sumtext_pg_prepared(fcinfo, arguments);
  return sumtext_pg_words(Fraction, &request);
}

PG_FUNCTION_INFO_V1(sumtext_fraction_sql);
Datum sumtext_fraction_sql(PG_FUNCTION_ARGS) {
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  OptionArguments arguments;
  if (!sumtext_pg_option_arguments(fcinfo, SUMTEXT_CONVERSION_FRACTION, &arguments)) PG_RETURN_NULL();
  PG_RETURN_TEXT_P(FractionWords(fcinfo, PG_GETARG_NUMERIC(0), &arguments));
}

static ptrdiff_t Date(const void* request, char* buffer, size_t size) {
  const TextRequest* r = request;
  return sumtext_date_prepared(r->text, r->length, r->options, buffer, size);
}

/* The date as YYYY-MM-DD whatever the DateStyle; the library writes the years 1 to 9999, so
 * infinity, the years before Christ and those after 9999 are refused here, quoted as the
 * server shows them. */
static char* IsoDate(DateADT date) {
  int year = 0, month = 0, day = 0;
  if (!DATE_NOT_FINITE(date)) j2date(date + POSTGRES_EPOCH_JDATE, &year, &month, &day);
  if (year < 1 || year > 9999) {
    const char* shown = DatumGetCString(DirectFunctionCall1(date_out, DateADTGetDatum(date)));
    ereport(ERROR, (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE),
                    errmsg("'%s' is out of range: only the years 1 to 9999 have words", shown)));
  }
  return psprintf("%04d-%02d-%02d", year, month, day);
}

/* The words of a text the library reads as it is, in UTF-8. */
static text* TextWords(FunctionCallInfo fcinfo, sumtext_pg_conversion convert, char* server,
                       const OptionArguments* arguments) {
  const int length = (int)strlen(server);
  TextRequest request = {.text = sumtext_pg_cstring_to_utf8(server, length)};
  request.length = strlen(request.text);
  request.options = sumtext_pg_prepared(fcinfo, arguments);
  return sumtext_pg_words(convert, &request);
}

PG_FUNCTION_INFO_V1(sumtext_date_sql);
Datum sumtext_date_sql(PG_FUNCTION_ARGS) {
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  OptionArguments arguments;
  if (!sumtext_pg_option_arguments(fcinfo, SUMTEXT_CONVERSION_DATE, &arguments)) PG_RETURN_NULL();
  PG_RETURN_TEXT_P(TextWords(fcinfo, Date, IsoDate(PG_GETARG_DATEADT(0)), &arguments));
}

/* The text input of the date and fraction functions, in the database encoding; a text longer
 * than the library reads is refused by its size. */
static char* InputText(FunctionCallInfo fcinfo, const char* what) {
  return text_to_cstring(sumtext_pg_text_within(fcinfo, 0, what, SUMTEXT_MAX_TEXT));
}

/* A text the date type reads is that date, under the session's DateStyle, exactly as a quoted
 * literal reached the function on a date; what it refuses, such as a month of a year
 * (2026-12) or a day of a month (--12-21, 21.12), is read by the library. */
PG_FUNCTION_INFO_V1(sumtext_date_text_sql);
Datum sumtext_date_text_sql(PG_FUNCTION_ARGS) {
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  OptionArguments arguments;
  if (!sumtext_pg_option_arguments(fcinfo, SUMTEXT_CONVERSION_DATE, &arguments)) PG_RETURN_NULL();
  char* value = InputText(fcinfo, "the date");
  if (sumtext_pg_server_reads_date(value)) {
    const DateADT date = DatumGetDateADT(DirectFunctionCall1(date_in, CStringGetDatum(value)));
    value = IsoDate(date);
  }
  PG_RETURN_TEXT_P(TextWords(fcinfo, Date, value, &arguments));
}

/* A common fraction (2/3, 1 1/2) is read by the library; every other text is a numeric, read
 * by the numeric type exactly as a quoted literal reached the function on a numeric. No text
 * the numeric type reads has a slash. */
PG_FUNCTION_INFO_V1(sumtext_fraction_text_sql);
Datum sumtext_fraction_text_sql(PG_FUNCTION_ARGS) {
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  OptionArguments arguments;
  if (!sumtext_pg_option_arguments(fcinfo, SUMTEXT_CONVERSION_FRACTION, &arguments)) PG_RETURN_NULL();
  char* value = InputText(fcinfo, "the value");
  if (strchr(value, '/') != NULL) PG_RETURN_TEXT_P(TextWords(fcinfo, Fraction, value, &arguments));
  const Datum number =
      DirectFunctionCall3(numeric_in, CStringGetDatum(value), ObjectIdGetDatum(InvalidOid), Int32GetDatum(-1));
  PG_RETURN_TEXT_P(FractionWords(fcinfo, DatumGetNumeric(number), &arguments));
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
