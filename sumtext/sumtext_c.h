/* sumtext/sumtext_c.h — numbers in Russian words, in UTF-8, from C.
 *
 *   #include <sumtext/sumtext_c.h>
 *   char text[256];
 *   sumtext_cardinal_options gen = {.grammatical_case = SUMTEXT_GENITIVE, .unit = "рубль"};
 *   sumtext_cardinal(21, &gen, text, sizeof text);        // 40, text "двадцати одного рубля"
 *   sumtext_ordinal(3, NULL, text, sizeof text);          // 12, text "третий"
 *   sumtext_money("1234.56", NULL, text, sizeof text);
 *                           // text "Одна тысяча двести тридцать четыре рубля 56 копеек."
 *   sumtext_money_options usd = {.currency = "USD", .format = SUMTEXT_WORDS};
 *   sumtext_money("2.01", &usd, text, sizeof text);       // text "Два доллара США один цент."
 *   sumtext_fraction("12,5", NULL, text, sizeof text);    // text "двенадцать целых пять десятых"
 *   sumtext_date("2026-12-21", NULL, text, sizeof text);
 *                           // text "двадцать первое декабря две тысячи двадцать шестого года"
 *   sumtext_cardinal(-5, NULL, text, sizeof text);        // text "минус пять"
 *   if (sumtext_ordinal(-1, NULL, text, sizeof text) < 0)
 *     puts(sumtext_last_error());  // "-1 is below zero; a negative number has no ordinal"
 *
 * Every function writes its text and a terminating NUL into buffer when it fits in size bytes,
 * and returns the length of the text in bytes, without the NUL: a result of size or more means
 * that nothing but an empty string was written, and a buffer of result + 1 bytes will hold it.
 * buffer may be NULL when size is 0. A negative result is one of the SUMTEXT_E… codes, and
 * sumtext_last_error() then says what was wrong in the calling thread.
 *
 * An options pointer may be NULL, and a zeroed options struct means the defaults: nominative,
 * masculine, inanimate, no unit; roubles in the accounting format. All text is UTF-8. No
 * function keeps a pointer it was given; every function may be called from any thread.
 *
 * A unit is a noun of the dictionary by its nominative singular, in either letter case
 * ("рубль", "процент", "рабочий день", "студент"); it agrees with the number and brings its
 * own gender and animacy, so a non-zero gender or animate with it is SUMTEXT_EINVAL.
 */
#ifndef SUMTEXT_SUMTEXT_C_H
#define SUMTEXT_SUMTEXT_C_H

#include <stddef.h>
#include <stdint.h>

#include "sumtext/export.h"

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

/* How an amount is written; 1234.56 in the nominative: */
enum {
  SUMTEXT_ACCOUNTING = 0, /* "Одна тысяча двести тридцать четыре рубля 56 копеек." */
  SUMTEXT_WORDS = 1, /* "... рубля пятьдесят шесть копеек." */
  SUMTEXT_CONTRACT = 2, /* "1 234 (одна тысяча двести тридцать четыре) рубля 56 копеек" */
  SUMTEXT_CONTRACT_FULL = 3, /* "1 234,56 (Одна тысяча двести тридцать четыре рубля 56 копеек)" */
  SUMTEXT_CONTRACT_MINOR = 4 /* "1 234 (одна тысяча …) рубля 56 (пятьдесят шесть) копеек" */
};

/* What an amount below zero does. */
enum {
  SUMTEXT_REFUSE = 0, /* SUMTEXT_ERANGE */
  SUMTEXT_MINUS = 1   /* "Минус один рубль 50 копеек." */
};

/* The negative results. */
enum {
  SUMTEXT_EINVAL = -1, /* an option that is none of its values, an unknown unit or currency, a NULL text */
  SUMTEXT_EINPUT = -2, /* the number, amount or date text does not read as one */
  SUMTEXT_ERANGE = -3, /* the value reads, but has no words: negative, or too large */
  SUMTEXT_ENOMEM = -4  /* out of memory */
};

typedef struct sumtext_cardinal_options {
  int grammatical_case; /* SUMTEXT_NOMINATIVE .. SUMTEXT_PREPOSITIONAL */
  int gender;           /* of the units: "один", "одна", "одно" */
  int animate;          /* non-zero: the accusative of living beings, "двух", not "два" */
  const char* unit;     /* NULL or "": no noun */
} sumtext_cardinal_options;

typedef struct sumtext_ordinal_options {
  int grammatical_case;
  int gender;
  int animate;      /* non-zero: the masculine accusative of a living being, "второго" */
  const char* unit; /* a noun after the ordinal, in the singular of the case: "пятой странице" */
} sumtext_ordinal_options;

typedef struct sumtext_money_options {
  int grammatical_case;
  int format;            /* SUMTEXT_ACCOUNTING, SUMTEXT_WORDS, SUMTEXT_CONTRACT … */
  const char* currency;  /* a code, RUB USD EUR CNY GBP CHF JPY KZT BYN UAH TRY INR AED, or the
                            name of the whole unit ("доллар США"); NULL or "": RUB */
  const char* separator; /* between groups of three digits in SUMTEXT_CONTRACT; NULL or "": a
                            no-break space */
  int lower;             /* non-zero: no capital first letter; 0: as the format has it */
  int period;            /* a closing full stop: 0 after accounting and words only, > 0 always,
                            < 0 never */
  int omit_zero_minor;   /* non-zero: "Сорок пять рублей." instead of "... 00 копеек." */
  int negative;          /* SUMTEXT_REFUSE or SUMTEXT_MINUS */
} sumtext_money_options;

typedef struct sumtext_fraction_options {
  int grammatical_case;
  const char* unit; /* in the genitive singular after a fraction: "процента" */
} sumtext_fraction_options;

typedef struct sumtext_date_options {
  int grammatical_case;
} sumtext_date_options;

/* A whole number in words, below zero with «минус» ("минус пять"); the other options, as
 * "negative" "refuse", through sumtext_cardinal_with. */
SUMTEXT_API ptrdiff_t sumtext_cardinal(int64_t value, const sumtext_cardinal_options* options, char* buffer,
                                       size_t size);

/* A whole number 0 .. 2^63-1 as an ordinal. */
SUMTEXT_API ptrdiff_t sumtext_ordinal(int64_t value, const sumtext_ordinal_options* options, char* buffer, size_t size);

/* An amount given as NUL-terminated decimal text ("1234.56", "1234,56", "1 234 567,89"), read
 * exactly: decimals beyond the currency's are rounded half away from zero on the digits. */
SUMTEXT_API ptrdiff_t sumtext_money(const char* amount, const sumtext_money_options* options, char* buffer,
                                    size_t size);

/* A decimal fraction as written, up to six decimals ("12,5", "0.125"). */
SUMTEXT_API ptrdiff_t sumtext_fraction(const char* value, const sumtext_fraction_options* options, char* buffer,
                                       size_t size);

/* A date "2026-12-21" or "21.12.2026", or a year alone "2026". */
SUMTEXT_API ptrdiff_t sumtext_date(const char* value, const sumtext_date_options* options, char* buffer, size_t size);

/* Options by name. Every option of every conversion has a name, the same in every front
 * (<sumtext/options.h> lists them; sumtext_option_at gives them here), and reads its value
 * from text as the C++ set_option does:
 *
 *   sumtext_option o[] = {{"case", "gen"}, {"zero_minor", "omit"}, {"negative", "minus"}};
 *   sumtext_money_with("-45", o, 3, text, sizeof text);   // text "Минус сорока пяти рублей."
 *   sumtext_option m[] = {{"gender", "m"}, {"unit", "рубль"}};
 *   sumtext_cardinal_with(1, m, 2, text, sizeof text);    // SUMTEXT_EINVAL: the unit has its gender
 *
 * Later entries win over earlier ones; an entry whose value is NULL is left at its default. A
 * name that is no option of the conversion, or a value that is none of the option's, is
 * SUMTEXT_EINVAL with a message naming it; options may be NULL when count is 0. */
typedef struct sumtext_option {
  const char* name;
  const char* value;
} sumtext_option;

SUMTEXT_API ptrdiff_t sumtext_cardinal_with(int64_t value, const sumtext_option* options, size_t count, char* buffer,
                                            size_t size);
SUMTEXT_API ptrdiff_t sumtext_ordinal_with(int64_t value, const sumtext_option* options, size_t count, char* buffer,
                                           size_t size);
SUMTEXT_API ptrdiff_t sumtext_money_with(const char* amount, const sumtext_option* options, size_t count, char* buffer,
                                         size_t size);
SUMTEXT_API ptrdiff_t sumtext_fraction_with(const char* value, const sumtext_option* options, size_t count,
                                            char* buffer, size_t size);
SUMTEXT_API ptrdiff_t sumtext_date_with(const char* value, const sumtext_option* options, size_t count, char* buffer,
                                        size_t size);

/* Options read once, for a caller that converts many values with the same options: the
 * names and values are read, and their texts copied, when the set is made, and each
 * conversion then takes them as they are.
 *
 *   sumtext_option gen[] = {{"case", "gen"}, {"zero_minor", "omit"}};
 *   sumtext_prepared* p;
 *   if (sumtext_prepare(SUMTEXT_CONVERSION_MONEY, gen, 2, &p) == 0) {
 *     sumtext_money_prepared("45", 2, p, text, sizeof text);   // text "Сорока пяти рублей."
 *     sumtext_prepared_free(p);
 *   }
 *
 * sumtext_prepare() returns 0 and sets *prepared, or returns a SUMTEXT_E… code, sets it to
 * NULL, and sumtext_last_error() says why, where the same options would make a
 * sumtext_…_with() call fail before it reads its value (a name that is no option of the
 * conversion, a value that is none of the option's). A set serves only the conversion
 * it was made for: another's function returns SUMTEXT_EINVAL. The text functions take the
 * text's length, so it need not end in a NUL. A set may be used from many threads at once. */
typedef struct sumtext_prepared sumtext_prepared;

SUMTEXT_API int sumtext_prepare(int conversion, const sumtext_option* options, size_t count,
                                sumtext_prepared** prepared);
SUMTEXT_API void sumtext_prepared_free(sumtext_prepared* prepared);

SUMTEXT_API ptrdiff_t sumtext_cardinal_prepared(int64_t value, const sumtext_prepared* options, char* buffer,
                                                size_t size);
SUMTEXT_API ptrdiff_t sumtext_ordinal_prepared(int64_t value, const sumtext_prepared* options, char* buffer,
                                               size_t size);
SUMTEXT_API ptrdiff_t sumtext_money_prepared(const char* amount, size_t length, const sumtext_prepared* options,
                                             char* buffer, size_t size);
SUMTEXT_API ptrdiff_t sumtext_fraction_prepared(const char* value, size_t length, const sumtext_prepared* options,
                                                char* buffer, size_t size);
SUMTEXT_API ptrdiff_t sumtext_date_prepared(const char* value, size_t length, const sumtext_prepared* options,
                                            char* buffer, size_t size);
/* The time of day "17:30", "5:07" or "17:30:15" in words, with the options of
 * SUMTEXT_CONVERSION_TIME: "семнадцать часов тридцать минут". */
SUMTEXT_API ptrdiff_t sumtext_time_with(const char* value, const sumtext_option* options, size_t count, char* buffer,
                                        size_t size);
SUMTEXT_API ptrdiff_t sumtext_time_prepared(const char* value, size_t length, const sumtext_prepared* options,
                                            char* buffer, size_t size);

/* Russian words read back as numbers: in any case, gender and letter case, «минус» first for
 * a number below zero. options are the options of reading by name ("strict"), as
 * sumtext_option_at(SUMTEXT_PARSE_OPTIONS, i) lists them; text is length bytes of UTF-8. Each
 * returns 0 and sets its result, or a SUMTEXT_E… code: SUMTEXT_EINPUT for words that are not
 * a number, naming the first word that does not fit, SUMTEXT_ERANGE for a value beyond 2^63-1.
 *
 *   int64_t n;
 *   sumtext_parse_cardinal("двадцати одного", strlen("двадцати одного"), NULL, 0, &n);   // 0, n 21
 *   sumtext_option strict[] = {{"strict", "true"}};
 *   sumtext_parse_cardinal("два тысячи", strlen("два тысячи"), strict, 1, &n);   // SUMTEXT_EINPUT
 */
typedef struct sumtext_parsed_money {
  int64_t units; /* with the amount's sign, as are the minor units */
  int64_t minor;
  char currency[4]; /* the code, "RUB", with its NUL */
} sumtext_parsed_money;

typedef struct sumtext_parsed_fraction {
  int64_t whole; /* whole + fraction / 10^decimals, both with the sign */
  int64_t fraction;
  int decimals;
} sumtext_parsed_fraction;

typedef struct sumtext_parsed_date {
  int year;
  int month; /* 0 for a year alone, as is the day */
  int day;
} sumtext_parsed_date;

SUMTEXT_API int sumtext_parse_cardinal(const char* text, size_t length, const sumtext_option* options, size_t count,
                                       int64_t* value);
SUMTEXT_API int sumtext_parse_ordinal(const char* text, size_t length, const sumtext_option* options, size_t count,
                                      int64_t* value);
SUMTEXT_API int sumtext_parse_money(const char* text, size_t length, const sumtext_option* options, size_t count,
                                    sumtext_parsed_money* money);
SUMTEXT_API int sumtext_parse_fraction(const char* text, size_t length, const sumtext_option* options, size_t count,
                                       sumtext_parsed_fraction* fraction);
SUMTEXT_API int sumtext_parse_date(const char* text, size_t length, const sumtext_option* options, size_t count,
                                   sumtext_parsed_date* date);

/* A whole number typed in digits, as every front reads one: an optional sign, digits grouped
 * by spaces, no-break spaces or apostrophes; text is length bytes of UTF-8. Returns 0 and sets
 * value, SUMTEXT_EINPUT for text that is no whole number, SUMTEXT_ERANGE for one beyond
 * -2^63 .. 2^63-1, whose message names the range.
 *
 *   int64_t n;
 *   sumtext_read_whole_number("5'000", strlen("5'000"), &n);   // 0, n 5000
 */
SUMTEXT_API int sumtext_read_whole_number(const char* text, size_t length, int64_t* value);

/* The value the words of a conversion (SUMTEXT_CONVERSION_…) say, as text written into buffer as
 * every text is: "21", "-5", "1234.56 RUB", "12.5", "2026-12-21", "2026".
 *
 *   sumtext_parse(SUMTEXT_CONVERSION_MONEY, "Сорок пять рублей.", strlen("Сорок пять рублей."), NULL, 0,
 *                 text, sizeof text);                  // 9, text "45.00 RUB"
 */
SUMTEXT_API ptrdiff_t sumtext_parse(int conversion, const char* text, size_t length, const sumtext_option* options,
                                    size_t count, char* buffer, size_t size);

/* Whether words say the amount, in the currency and case of the money options given: 0 when
 * they do, with "" in buffer; otherwise the length of a line saying what differs and giving
 * the correct words, written into buffer as every text is; or a SUMTEXT_E… code for an amount or
 * an option that sumtext_money_with refuses.
 *
 *   sumtext_check_money("1234.56", "Одна тысяча двести тридцать четыре рубля", NULL, 0, text, sizeof text);
 *   // text "the minor units are missing: the amount is 1234.56; in words: Одна тысяча … 56 копеек."
 */
SUMTEXT_API ptrdiff_t sumtext_check_money(const char* amount, const char* words, const sumtext_option* options,
                                          size_t count, char* buffer, size_t size);

/* The conversions, for the lists of their options. */
enum {
  SUMTEXT_CONVERSION_CARDINAL = 0,
  SUMTEXT_CONVERSION_ORDINAL = 1,
  SUMTEXT_CONVERSION_MONEY = 2,
  SUMTEXT_CONVERSION_FRACTION = 3,
  SUMTEXT_CONVERSION_DATE = 4,
  SUMTEXT_CONVERSION_TIME = 5
};

/* The options of reading words back, for sumtext_option_count and sumtext_option_at. */
enum { SUMTEXT_PARSE_OPTIONS = 6 }; /* the table after those of the conversions */

/* What an option's value is, so that a front can offer it in its own type. */
enum {
  SUMTEXT_VALUE_CASE = 0,         /* a case's name: "gen" */
  SUMTEXT_VALUE_GENDER = 1,       /* a gender's name: "f" */
  SUMTEXT_VALUE_MONEY_FORMAT = 2, /* "accounting", "words", "contract" */
  SUMTEXT_VALUE_NEGATIVE = 3,     /* "refuse", "minus" */
  SUMTEXT_VALUE_CURRENCY = 4,     /* a code or a unit's name */
  SUMTEXT_VALUE_BOOLEAN = 5,      /* "true" or "false" (also yes/no, on/off, 1/0) */
  SUMTEXT_VALUE_KEEP_OMIT = 6,    /* "keep" or "omit", or a boolean's */
  SUMTEXT_VALUE_AUTOMATIC = 7,    /* "auto", or a boolean's */
  SUMTEXT_VALUE_TEXT = 8,         /* any text */
  SUMTEXT_VALUE_NUMBER_FORMAT = 9 /* "words", "contract" */
};

/* One option: its name, the kind of its value, its default as text ("" for none), a value it
 * takes, and what it does, all static UTF-8 text. */
typedef struct sumtext_option_about {
  const char* name;
  int kind;
  const char* default_value;
  const char* example;
  const char* help;
} sumtext_option_about;

/* How many options the conversion has (0 for a number that is no conversion), and the one at
 * index, in the order of the conversion's table; NULL beyond the last. */
SUMTEXT_API size_t sumtext_option_count(int conversion);
SUMTEXT_API const sumtext_option_about* sumtext_option_at(int conversion, size_t index);

/* The member of a name, in any letter case (ё read as е): cases "nom" "gen" "acc" "dat" "ins"
 * "pre", "genitive" …, Russian "родительный", "род", "р" …; genders "m" "f" "n", "masc" …,
 * "feminine" …, Russian "м" "ж" "с", "жен", "женский" …; money formats "accounting" "words"
 * "contract"; ways with amounts below zero "refuse" "minus". SUMTEXT_EINVAL for any other name
 * or NULL, with a message that lists the names and suggests a close one. */
SUMTEXT_API int sumtext_parse_case(const char* name);
SUMTEXT_API int sumtext_parse_gender(const char* name);
SUMTEXT_API int sumtext_parse_money_format(const char* name);
SUMTEXT_API int sumtext_parse_negative(const char* name);

/* The code of a currency named by its code or by its whole unit's name, in any letter case:
 * "usd" and "доллар США" give "USD", static text that is never freed. NULL for any other name
 * or NULL, and sumtext_last_error() says why. */
SUMTEXT_API const char* sumtext_parse_currency(const char* name);

/* The longest text sumtext_money, sumtext_fraction and sumtext_date read, in bytes: a longer
 * one is SUMTEXT_EINPUT before any of it is read. */
#define SUMTEXT_MAX_TEXT 65536

/* A buffer of at least this many bytes takes the words of a cardinal written straight into it,
 * with no copy, when no option but the case and the gender is given; the bytes after the NUL
 * are then scratch. Any buffer that holds the text gets the same text. */
#define SUMTEXT_WORDS_ROOM 1153

/* The text of length bytes (NULs included; text may be NULL when length is 0) as every
 * message quotes it: between single quotes, with control characters and bytes that are not
 * UTF-8 written as escapes (\t \n \r, \xNN), cut after 40 characters with "…". Only as much
 * of the text is read as is shown. For a program's own messages about its input:
 *
 *   char quoted[256];
 *   sumtext_quote("12\r", 3, quoted, sizeof quoted);   // 6, quoted "'12\r'"
 */
SUMTEXT_API ptrdiff_t sumtext_quote(const char* text, size_t length, char* buffer, size_t size);

/* The message of the last failure in the calling thread, UTF-8 and at most 1024 bytes, with
 * the input it names quoted as sumtext_quote does; "" when none has failed. It stays valid
 * until the next failure in the same thread. */
SUMTEXT_API const char* sumtext_last_error(void);

#ifdef __cplusplus
}
#endif

#endif
