#include "names.h"

#include <string.h>

#include "arguments.h"
#include "encoding.h"
#include "failure.h"
#include "sumtext/sumtext_c.h"

/* Longer than any name there is: a longer argument is read, and refused, without being remembered. */
#define kLongestName 64
/* More than the arguments of any function of the extension. */
#define kArguments 8

typedef int (*Parser)(const char* name);

/* The last name read for one argument, in the database encoding; length -1 when none. */
typedef struct LastName {
  int length;
  int value;
  char bytes[kLongestName];
} LastName;

/* The names of a call site, kept in fn_extra for as long as the call site lives. */
static LastName* LastNames(FunctionCallInfo fcinfo) {
  if (fcinfo->flinfo->fn_extra == NULL) {
    LastName* names = MemoryContextAlloc(fcinfo->flinfo->fn_mcxt, sizeof(LastName) * kArguments);
    for (int i = 0; i < kArguments; ++i) names[i].length = -1;
    fcinfo->flinfo->fn_extra = names;
  }
  return fcinfo->flinfo->fn_extra;
}

static int Read(FunctionCallInfo fcinfo, int argument, const char* what, Parser parse) {
  const text* name = sumtext_pg_short_text(fcinfo, argument, what);
  int length = (int)VARSIZE_ANY_EXHDR(name);
  LastName* last = argument < kArguments ? &LastNames(fcinfo)[argument] : NULL;
  if (last != NULL && last->length == length && memcmp(last->bytes, VARDATA_ANY(name), length) == 0)
    return last->value;

  int value = parse(sumtext_pg_to_utf8(name));
  if (value < 0) sumtext_pg_fail(value);
  if (last != NULL && length <= kLongestName) {
    memcpy(last->bytes, VARDATA_ANY(name), length);
    last->length = length;
    last->value = value;
  }
  return value;
}

int sumtext_pg_case(FunctionCallInfo fcinfo, int argument) { return Read(fcinfo, argument, "case", sumtext_parse_case); }

int sumtext_pg_gender(FunctionCallInfo fcinfo, int argument) {
  return Read(fcinfo, argument, "gender", sumtext_parse_gender);
}

int sumtext_pg_money_format(FunctionCallInfo fcinfo, int argument) {
  return Read(fcinfo, argument, "format", sumtext_parse_money_format);
}
