/* postgres/read_back.c — the SQL functions that read Russian words back as numbers, and the
 * check of an amount against its words.
 *
 *   SELECT sumtext_parse_cardinal('двадцати одного рубля');            -- 21
 *   SELECT * FROM sumtext_parse_money('Одна тысяча двести тридцать четыре рубля 56 копеек.');
 *                                                                      -- 1234.56 | RUB
 *   SELECT sumtext_check(1234.56, 'Одна тысяча двести тридцать четыре рубля');
 *                          -- the minor units are missing: … in words: Одна тысяча … 56 копеек.
 *
 * Each reader takes the words, then the options of reading ("strict"); the library gives the
 * value as text, which the server's own input functions make a bigint or a numeric. The check
 * takes the amount, the words and the options of money, and gives '' when the words say the
 * amount. A NULL input, or a NULL for an option with a default, gives NULL.
 */
#include "postgres.h"

#include "access/detoast.h"
#include "access/htup_details.h"
#include "call_site.h"
#include "encoding.h"
#include "failure.h"
#include "fmgr.h"
#include "funcapi.h"
#include "numeric_text.h"
#include "sumtext/sumtext_c.h"
#include "utils/builtins.h"

/* The words of argument 0 in UTF-8, refused before they are fetched when longer than the
 * library reads. */
static char* WordsOf(FunctionCallInfo fcinfo, int argument, size_t* length) {
  if (toast_raw_datum_size(PG_GETARG_DATUM(argument)) - VARHDRSZ > SUMTEXT_MAX_TEXT) {
    sumtext_pg_refuse(ERRCODE_INVALID_PARAMETER_VALUE, "the words are too long: more than 65536 bytes");
  }
  char* words = sumtext_pg_to_utf8(PG_GETARG_TEXT_PP(argument));
  *length = strlen(words);
  return words;
}

/* The value the words of argument 0 say, as the library writes it; NULL when an option with a
 * default is NULL. */
static char* ValueOf(FunctionCallInfo fcinfo, int conversion) {
  OptionArguments arguments;
  sumtext_option pairs[kMostOptions];
  if (!sumtext_pg_option_arguments(fcinfo, SUMTEXT_PARSE_OPTIONS, &arguments)) return NULL;
  const size_t count = sumtext_pg_option_pairs(&arguments, pairs);
  size_t length;
  const char* words = WordsOf(fcinfo, 0, &length);
  char value[64];
  const ptrdiff_t size = sumtext_parse(conversion, words, length, pairs, count, value, sizeof value);
  if (size < 0) sumtext_pg_fail(size);
  return pstrdup(value);
}

/* Reads the words of the first argument as CONVERSION, giving NULL for NULL. */
#define READ_VALUE(CONVERSION)               \
  if (PG_ARGISNULL(0)) PG_RETURN_NULL();     \
  sumtext_pg_check_encoding();               \
  char* value = ValueOf(fcinfo, CONVERSION); \
  if (value == NULL) PG_RETURN_NULL()

PG_FUNCTION_INFO_V1(sumtext_parse_cardinal_sql);
Datum sumtext_parse_cardinal_sql(PG_FUNCTION_ARGS) {
  READ_VALUE(SUMTEXT_CONVERSION_CARDINAL);
  return DirectFunctionCall1(int8in, CStringGetDatum(value));
}

PG_FUNCTION_INFO_V1(sumtext_parse_ordinal_sql);
Datum sumtext_parse_ordinal_sql(PG_FUNCTION_ARGS) {
  READ_VALUE(SUMTEXT_CONVERSION_ORDINAL);
  return DirectFunctionCall1(int8in, CStringGetDatum(value));
}

static Datum NumericOf(const char* digits) {
  return DirectFunctionCall3(numeric_in, CStringGetDatum(digits), ObjectIdGetDatum(InvalidOid), Int32GetDatum(-1));
}

/* The amount and the currency's code, from "1234.56 RUB". */
PG_FUNCTION_INFO_V1(sumtext_parse_money_sql);
Datum sumtext_parse_money_sql(PG_FUNCTION_ARGS) {
  READ_VALUE(SUMTEXT_CONVERSION_MONEY);
  TupleDesc row;
  if (get_call_result_type(fcinfo, NULL, &row) != TYPEFUNC_COMPOSITE) elog(ERROR, "sumtext: a record is expected");
  char* code = strchr(value, ' ');
  *code++ = '\0';
  Datum columns[2] = {NumericOf(value), CStringGetTextDatum(code)};
  bool nulls[2] = {false, false};
  PG_RETURN_DATUM(HeapTupleGetDatum(heap_form_tuple(BlessTupleDesc(row), columns, nulls)));
}

PG_FUNCTION_INFO_V1(sumtext_parse_fraction_sql);
Datum sumtext_parse_fraction_sql(PG_FUNCTION_ARGS) {
  READ_VALUE(SUMTEXT_CONVERSION_FRACTION);
  return NumericOf(value);
}

PG_FUNCTION_INFO_V1(sumtext_parse_date_sql);
Datum sumtext_parse_date_sql(PG_FUNCTION_ARGS) {
  READ_VALUE(SUMTEXT_CONVERSION_DATE);
  PG_RETURN_TEXT_P(cstring_to_text(value));
}

PG_FUNCTION_INFO_V1(sumtext_check_sql);
Datum sumtext_check_sql(PG_FUNCTION_ARGS) {
  if (PG_ARGISNULL(0) || PG_ARGISNULL(1)) PG_RETURN_NULL();
  sumtext_pg_check_encoding();
  OptionArguments arguments;
  sumtext_option pairs[kMostOptions];
  if (!sumtext_pg_option_arguments_from(fcinfo, SUMTEXT_CONVERSION_MONEY, 2, &arguments)) PG_RETURN_NULL();
  const size_t count = sumtext_pg_option_pairs(&arguments, pairs);
  char amount[SUMTEXT_PG_NUMERIC_ROOM];
  sumtext_pg_numeric_text(PG_GETARG_NUMERIC(0), amount, "the amount");
  size_t length;
  const char* words = WordsOf(fcinfo, 1, &length);
  ptrdiff_t size = sumtext_check_money(amount, words, pairs, count, NULL, 0);
  if (size < 0) sumtext_pg_fail(size);
  char* report = palloc((size_t)size + 1);
  size = sumtext_check_money(amount, words, pairs, count, report, (size_t)size + 1);
  if (size < 0) sumtext_pg_fail(size);
  PG_RETURN_TEXT_P(sumtext_pg_from_utf8(report, (size_t)size));
}
