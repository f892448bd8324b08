/* sumtext/sumtext_c.h — numbers in Russian words, in UTF-8, from C.
 *
 *   #include <sumtext/sumtext_c.h>
 *   char text[256];
 *   sumtext_cardinal_options gen = {.grammatical_case = SUMTEXT_GENITIVE};
 *   sumtext_cardinal(21, &gen, text, sizeof text);          // 29, text "двадцати одного"
 *   sumtext_ordinal(3, NULL, text, sizeof text);            // 12, text "третий"
 *   sumtext_money("1234.56", NULL, text, sizeof text);
 *                             // text "Одна тысяча двести тридцать четыре рубля 56 копеек."
 *   if (sumtext_cardinal(-1, NULL, text, sizeof text) < 0)
 *     puts(sumtext_last_error());  // "Invalid floating point operation: a negative number has no words"
 *
 * Every function writes its text and a terminating NUL into buffer when it fits in size bytes,
 * and returns the length of the text in bytes, without the NUL: a result of size or more means
 * that nothing but an empty string was written, and a buffer of result + 1 bytes will hold it.
 * buffer may be NULL when size is 0. A negative result is one of the SUMTEXT_E… codes, and
 * sumtext_last_error() then says what was wrong in the calling thread.
 *
 * An options pointer may be NULL, and a zeroed options struct means the defaults: nominative,
 * masculine, inanimate, the accounting format. All text is UTF-8. No function keeps a pointer it
 * was given; every function may be called from any thread.
 */
#ifndef SUMTEXT_SUMTEXT_C_H
#define SUMTEXT_SUMTEXT_C_H

#include <stddef.h>
#include <stdint.h>

#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The grammatical case (падеж). */
enum {
  SUMTEXT_NOMINATIVE = 0,
  SUMTEXT_GENITIVE = 1,
  SUMTEXT_ACCUSATIVE = 2,
  SUMTEXT_DATIVE = 3,
  SUMTEXT_INSTRUMENTAL = 4,
  SUMTEXT_PREPOSITIONAL = 5
};

/* The grammatical gender (род). */
enum { SUMTEXT_MASCULINE = 0, SUMTEXT_FEMININE = 1, SUMTEXT_NEUTER = 2 };

/* How an amount is written. */
enum {
  SUMTEXT_ACCOUNTING = 0, /* the kopecks in digits: "Один рубль 01 копейка." */
  SUMTEXT_WORDS = 1       /* the kopecks in words too: "Один рубль одна копейка." */
};

/* The negative results. */
enum {
  SUMTEXT_EINVAL = -1, /* an option out of its range, or a NULL text */
  SUMTEXT_EINPUT = -2, /* the number, amount or date text does not read as one */
  SUMTEXT_ERANGE = -3, /* the value reads, but has no words: negative, or too large */
  SUMTEXT_ENOMEM = -4  /* out of memory */
};

typedef struct sumtext_cardinal_options {
  int grammatical_case; /* SUMTEXT_NOMINATIVE .. SUMTEXT_PREPOSITIONAL */
  int gender;           /* of the units: "один", "одна", "одно" */
} sumtext_cardinal_options;

typedef struct sumtext_ordinal_options {
  int grammatical_case;
  int gender;
  int animate; /* non-zero: the accusative of a living being, "второго" */
} sumtext_ordinal_options;

typedef struct sumtext_money_options {
  int grammatical_case;
  int format; /* SUMTEXT_ACCOUNTING or SUMTEXT_WORDS */
} sumtext_money_options;

/* A whole number 0 .. 2^63-1 in words. */
SUMTEXT_API ptrdiff_t sumtext_cardinal(int64_t value, const sumtext_cardinal_options* options, char* buffer,
                                       size_t size);

/* A whole number 0 .. 2^63-1 as an ordinal. */
SUMTEXT_API ptrdiff_t sumtext_ordinal(int64_t value, const sumtext_ordinal_options* options, char* buffer,
                                      size_t size);

/* An amount of roubles given as NUL-terminated decimal text ("1234.56", "1234,56"), read
 * exactly: the kopecks are rounded half away from zero on the digits as written. */
SUMTEXT_API ptrdiff_t sumtext_money(const char* amount, const sumtext_money_options* options, char* buffer,
                                    size_t size);

/* The member of a name, as the command takes it, in either letter case: cases "nom" "gen"
 * "acc" "dat" "ins" "pre" or Russian ("родительный", "род"); genders "m" "f" "n", "masc" "fem"
 * "neut" or Russian ("муж" "жен" "ср"); money formats "accounting" "words". SUMTEXT_EINVAL for
 * any other name or NULL. */
SUMTEXT_API int sumtext_parse_case(const char* name);
SUMTEXT_API int sumtext_parse_gender(const char* name);
SUMTEXT_API int sumtext_parse_money_format(const char* name);

/* The message of the last failure in the calling thread, UTF-8; "" when none has failed. It
 * stays valid until the next failure in the same thread. */
SUMTEXT_API const char* sumtext_last_error(void);

#ifdef __cplusplus
}
#endif

#endif
