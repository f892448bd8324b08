/*
 * Checks that the database encoding can hold Russian and moves text between it and UTF-8. The
 * check converts the whole alphabet and remembers only success, once per backend. The converters
 * do not repeat it, so it belongs before them; in a UTF-8 database they convert nothing.
 */
#include "encoding.h"

#include "catalog/namespace.h"
#include "mb/pg_wchar.h"
#include "utils/builtins.h"

/* The Russian alphabet in both cases, in UTF-8. */
static const char kRussianAlphabet[] = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";

/* Whether the server can convert every Russian letter from UTF-8 into encoding. */
static bool HoldsRussian(int encoding) {
  if (encoding == PG_UTF8) return true;
  if (encoding == PG_SQL_ASCII) return false;
  Oid proc = FindDefaultConversionProc(PG_UTF8, encoding);
  if (!OidIsValid(proc)) return false;
  int length = (int)strlen(kRussianAlphabet);
  unsigned char converted[sizeof kRussianAlphabet * MAX_CONVERSION_GROWTH];
  /* With errors suppressed, the routine stops at the first letter it cannot convert and returns
     the source bytes consumed, so less than all 132 (66 letters of two bytes) means one is
     missing. */
  int done = pg_do_encoding_conversion_buf(proc, PG_UTF8, encoding, (unsigned char*)kRussianAlphabet, length, converted,
                                           (int)sizeof converted, true);
  return done == length;
}

void sumtext_pg_check_encoding(void) {
  /* The database encoding of a backend never changes, so one answer serves every call. */
  static bool checked = false;
  if (checked) return;
  int encoding = GetDatabaseEncoding();
  if (!HoldsRussian(encoding))
    ereport(ERROR,
            (errcode(ERRCODE_CHARACTER_NOT_IN_REPERTOIRE),
             errmsg("sumtext cannot write Russian words in a database with encoding %s", GetDatabaseEncodingName()),
             errhint("Use a database with encoding UTF8, or one with Cyrillic letters such as WIN1251.")));
  checked = true;
}

char* sumtext_pg_to_utf8(const text* value) {
  char* server = text_to_cstring(value);
  return sumtext_pg_cstring_to_utf8(server, (int)strlen(server));
}

char* sumtext_pg_cstring_to_utf8(char* server, int length) {
  if (GetDatabaseEncoding() == PG_UTF8) return server;
  return pg_server_to_any(server, length, PG_UTF8);
}

text* sumtext_pg_from_utf8(const char* utf8, size_t length) {
  if (GetDatabaseEncoding() == PG_UTF8) return cstring_to_text_with_len(utf8, (int)length);
  char* server = pg_any_to_server(utf8, (int)length, PG_UTF8);
  /* The converted length differs from the given one, as a Cyrillic letter of two UTF-8 bytes takes
     one in WIN1251, so the text is measured by its NUL. */
  return cstring_to_text(server);
}
