/* postgres/sumtext.c — the SQL functions of the sumtext extension.
 *
 *   CREATE EXTENSION sumtext;
 *   SELECT sumtext_cardinal(21, 'dat', unit => 'рубль');   -- двадцати одному рублю
 *   SELECT sumtext_ordinal(3, gender => 'f');               -- третья
 *   SELECT sumtext_money(1234.56, 'gen');      -- Одной тысячи двухсот тридцати четырех рублей 56 копеек.
 *   SELECT sumtext_fraction(12.5, unit => 'процент');      -- двенадцать целых пять десятых процента
 *   SELECT sumtext_date('2026-12-21', 'gen');  -- двадцать первого декабря две тысячи двадцать шестого года
 *
 * Each function takes its input and then one argument for every option of the library's table
 * of options, in the table's order and under the same names (the script declares them so, and
 * a test holds it to the table); it passes them by name to the C interface and lets words.c
 * run the conversion. No function is STRICT: an option without a default left NULL is not
 * given, while a NULL input, or a NULL for an option with a default, gives NULL.
 */
#include "postgres.h"

#include "arguments.h"
#include "datatype/timestamp.h"
#include "encoding.h"
#include "fmgr.h"
#include "sumtext/sumtext_c.h"
#include "utils/builtins.h"
#include "utils/date.h"
#include "utils/datetime.h"
#include "words.h"

PG_MODULE_MAGIC;

/* The most options of any conversion. */
#define kMostOptions 16

/* The options of a call: the arguments after the first, one for each row of the
 * conversion's table of options in its order, as the script declares them. */
typedef struct Options {
  sumtext_option given[kMostOptions];
  size_t count;
} Options;

/* Reads the option arguments of a call; false when one that has a default is NULL, for the
 * call to give NULL, as SQL's functions do. A NULL option without a default is not given. A
 * switch is a boolean, every other option text in the database encoding. */
static bool ReadOptions(FunctionCallInfo fcinfo, int conversion, Options* options) {
  size_t count = sumtext_option_count(conversion);
  options->count = 0;
  for (size_t i = 0; i < count && i < kMostOptions && (int)i + 1 < PG_NARGS(); ++i) {
    const sumtext_option_about* about = sumtext_option_at(conversion, i);
    int argument = (int)i + 1;
    if (PG_ARGISNULL(argument)) {
      if (about->default_value[0] != '\0' && about->kind != SUMTEXT_VALUE_AUTOMATIC) return false;
      continue;
    }
    sumtext_option* option = &options->given[options->count++];
    option->name = about->name;
    if (about->kind == SUMTEXT_VALUE_BOOLEAN || about->kind == SUMTEXT_VALUE_KEEP_OMIT ||
        about->kind == SUMTEXT_VALUE_AUTOMATIC) {
      option->value = PG_GETARG_BOOL(argument) ? "true" : "false";
    } else {
      option->value = sumtext_pg_text(fcinfo, argument, about->name);
    }
  }
  return true;
}

typedef struct WholeRequest {
  int64 value;
  Options options;
} WholeRequest;

static ptrdiff_t Cardinal(const void* request, char* buffer, size_t size) {
  const WholeRequest* r = request;
  return sumtext_cardinal_with(r->value, r->options.given, r->options.count, buffer, size);
}

static ptrdiff_t Ordinal(const void* request, char* buffer, size_t size) {
  const WholeRequest* r = request;
  return sumtext_ordinal_with(r->value, r->options.given, r->options.count, buffer, size);
}

PG_FUNCTION_INFO_V1(sumtext_cardinal_sql);
Datum sumtext_cardinal_sql(PG_FUNCTION_ARGS) {
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  WholeRequest request = {.value = PG_GETARG_INT64(0)};
  if (!ReadOptions(fcinfo, SUMTEXT_CONVERSION_CARDINAL, &request.options)) PG_RETURN_NULL();
  PG_RETURN_TEXT_P(sumtext_pg_words(Cardinal, &request));
}

PG_FUNCTION_INFO_V1(sumtext_ordinal_sql);
Datum sumtext_ordinal_sql(PG_FUNCTION_ARGS) {
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  WholeRequest request = {.value = PG_GETARG_INT64(0)};
  if (!ReadOptions(fcinfo, SUMTEXT_CONVERSION_ORDINAL, &request.options)) PG_RETURN_NULL();
  PG_RETURN_TEXT_P(sumtext_pg_words(Ordinal, &request));
}

typedef struct TextRequest {
  const char* text;
  Options options;
} TextRequest;

static ptrdiff_t Money(const void* request, char* buffer, size_t size) {
  const TextRequest* r = request;
  return sumtext_money_with(r->text, r->options.given, r->options.count, buffer, size);
}

PG_FUNCTION_INFO_V1(sumtext_money_sql);
Datum sumtext_money_sql(PG_FUNCTION_ARGS) {
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  TextRequest request = {.text = NULL};
  if (!ReadOptions(fcinfo, SUMTEXT_CONVERSION_MONEY, &request.options)) PG_RETURN_NULL();
  request.text = sumtext_pg_numeric(fcinfo, 0, "the amount");
  PG_RETURN_TEXT_P(sumtext_pg_words(Money, &request));
}

static ptrdiff_t Fraction(const void* request, char* buffer, size_t size) {
  const TextRequest* r = request;
  return sumtext_fraction_with(r->text, r->options.given, r->options.count, buffer, size);
}

PG_FUNCTION_INFO_V1(sumtext_fraction_sql);
Datum sumtext_fraction_sql(PG_FUNCTION_ARGS) {
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  TextRequest request = {.text = NULL};
  if (!ReadOptions(fcinfo, SUMTEXT_CONVERSION_FRACTION, &request.options)) PG_RETURN_NULL();
  request.text = sumtext_pg_numeric(fcinfo, 0, "the value");
  PG_RETURN_TEXT_P(sumtext_pg_words(Fraction, &request));
}

static ptrdiff_t Date(const void* request, char* buffer, size_t size) {
  const TextRequest* r = request;
  return sumtext_date_with(r->text, r->options.given, r->options.count, buffer, size);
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
  TextRequest request = {.text = NULL};
  if (!ReadOptions(fcinfo, SUMTEXT_CONVERSION_DATE, &request.options)) PG_RETURN_NULL();
  request.text = IsoDate(fcinfo, 0);
  PG_RETURN_TEXT_P(sumtext_pg_words(Date, &request));
}
