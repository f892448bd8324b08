#include "words.h"

#include "encoding.h"
#include "failure.h"
#include "mb/pg_wchar.h"
#include "miscadmin.h"
#include "sumtext/sumtext_c.h"

/* Enough for nearly every text, so that one call usually does, and the room in which the words
 * of a cardinal are written straight into the value with no copy. */
#define kFirstCapacity SUMTEXT_WORDS_ROOM

/* Runs the conversion into a text value of capacity bytes; its length, which is capacity or
 * more when the text did not fit. */
static ptrdiff_t Convert(sumtext_pg_conversion convert, const void* request, text* result, size_t capacity) {
  ptrdiff_t length = convert(request, VARDATA(result), capacity);
  if (length < 0) sumtext_pg_fail(length);
  return length;
}

text* sumtext_pg_words(sumtext_pg_conversion convert, const void* request) {
  /* A cancel or a statement timeout ends a query between two conversions: each is short, as
   * its arguments are (see arguments.h). */
  CHECK_FOR_INTERRUPTS();
  size_t capacity = kFirstCapacity;
  text* result = palloc(VARHDRSZ + capacity);
  ptrdiff_t length = Convert(convert, request, result, capacity);
  if ((size_t)length >= capacity) {
    pfree(result);
    capacity = (size_t)length + 1;
    result = palloc(VARHDRSZ + capacity);
    length = Convert(convert, request, result, capacity);
    if ((size_t)length >= capacity) elog(ERROR, "sumtext: the text grew between two conversions of one value");
  }
  if (GetDatabaseEncoding() != PG_UTF8) {
    text* converted = sumtext_pg_from_utf8(VARDATA(result), (size_t)length);
    pfree(result);
    return converted;
  }
  SET_VARSIZE(result, VARHDRSZ + length);
  return result;
}
