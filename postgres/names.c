#include "names.h"

#include <string.h>

#include "encoding.h"
#include "sumtext/sumtext_c.h"
#include "utils/builtins.h"

/* Longer than any name; a longer argument is unknown without being read. */
#define kLongestName 64

/* The names of one member, lower case UTF-8; unused slots are NULL. */
typedef struct Names {
  int value;
  const char* names[3];
} Names;

/* Cases: English, Russian, short Russian. */
static const Names kCases[] = {
    {SUMTEXT_NOMINATIVE, {"nom", "именительный", "им"}},
    {SUMTEXT_GENITIVE, {"gen", "родительный", "род"}},
    {SUMTEXT_ACCUSATIVE, {"acc", "винительный", "вин"}},
    {SUMTEXT_DATIVE, {"dat", "дательный", "дат"}},
    {SUMTEXT_INSTRUMENTAL, {"ins", "творительный", "твор"}},
    {SUMTEXT_PREPOSITIONAL, {"pre", "предложный", "пред"}},
};

static const Names kGenders[] = {
    {SUMTEXT_MASCULINE, {"m", "masc"}},
    {SUMTEXT_FEMININE, {"f", "fem"}},
    {SUMTEXT_NEUTER, {"n", "neut"}},
};

/* Lowers the ASCII and the Russian capitals of UTF-8 text in place: А–П are D0 90–9F and
 * а–п D0 B0–BF; Р–Я are D0 A0–AF and р–я D1 80–8F; Ё is D0 81 and ё D1 91. */
static void LowerInPlace(char* s) {
  unsigned char* p = (unsigned char*)s;
  for (; *p != '\0'; ++p) {
    if (*p >= 'A' && *p <= 'Z') {
      *p += 'a' - 'A';
    } else if (p[0] == 0xD0 && p[1] >= 0x90 && p[1] <= 0x9F) {
      p[1] += 0x20;
      ++p;
    } else if (p[0] == 0xD0 && p[1] >= 0xA0 && p[1] <= 0xAF) {
      p[0] = 0xD1;
      p[1] -= 0x20;
      ++p;
    } else if (p[0] == 0xD0 && p[1] == 0x81) {
      p[0] = 0xD1;
      p[1] = 0x91;
      ++p;
    }
  }
}

/* The value of the entry named by the argument, or -1. */
static int Find(const text* argument, const Names* table, size_t count) {
  if (VARSIZE_ANY_EXHDR(argument) > kLongestName) return -1;
  char* name = sumtext_pg_to_utf8(argument);
  LowerInPlace(name);
  for (size_t i = 0; i < count; ++i)
    for (size_t j = 0; j < lengthof(table[i].names) && table[i].names[j] != NULL; ++j)
      if (strcmp(name, table[i].names[j]) == 0) return table[i].value;
  return -1;
}

static int Lookup(const text* argument, const Names* table, size_t count, const char* why) {
  int value = Find(argument, table, count);
  if (value < 0)
    ereport(ERROR, (errcode(ERRCODE_INVALID_PARAMETER_VALUE), errmsg("'%s' %s", text_to_cstring(argument), why)));
  return value;
}

int sumtext_pg_case(const text* name) {
  return Lookup(name, kCases, lengthof(kCases), "is not a case; use nom gen acc dat ins pre or a Russian name");
}

int sumtext_pg_gender(const text* name) {
  return Lookup(name, kGenders, lengthof(kGenders), "is not a gender; use m f n or masc fem neut");
}
