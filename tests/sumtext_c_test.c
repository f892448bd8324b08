/* The C interface, compiled as C99: every function, the buffer protocol and every error. */
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "sumtext/sumtext_c.h"

/* A failed check adds one here and the run goes on, so one run reports each failure; main turns
   the count into the exit status. It is a plain int because the second thread, in fail_in_thread,
   makes no checks. */
static int failures = 0;

/* The do-while makes the macro one statement, so it can stand with a semicolon after an if without
   braces. The condition is evaluated once, which matters because most conditions call the library
   and write to a buffer. */
#define CHECK(cond)                                                            \
  do {                                                                         \
    if (!(cond)) {                                                             \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                              \
    }                                                                          \
  } while (0)

/* The result is the text's length and the buffer holds the text. */
static void expect_text(ptrdiff_t result, const char* buffer, const char* want, int line) {
  /* Lengths are bytes of UTF-8, not letters: "двум" has four letters and a length of 8. Comparing
     the length as well as the text catches a call that fills the buffer correctly but returns a
     wrong count. */
  if (result != (ptrdiff_t)strlen(want) || strcmp(buffer, want) != 0) {
    fprintf(stderr, "%s:%d: got %ld \"%s\", want \"%s\"\n", __FILE__, line, (long)result, buffer, want);
    ++failures;
  }
}

/* The result is the code and the thread's last error holds the message. */
static void expect_error(ptrdiff_t result, ptrdiff_t code, const char* message, int line) {
  /* The expected message need only be a part of the last error. An empty one is found in any
     string, so passing "" checks the code alone. */
  if (result != code || strstr(sumtext_last_error(), message) == NULL) {
    fprintf(stderr, "%s:%d: got %ld \"%s\", want %ld \"%s\"\n", __FILE__, line, (long)result, sumtext_last_error(),
            (long)code, message);
    ++failures;
  }
}

/* The call is an argument, so it has finished before expect_text starts reading the buffer. The
   macro passes the shared buffer by name, so a call that writes elsewhere needs expect_text
   itself. */
#define EXPECT_TEXT(call, want) expect_text((call), text, (want), __LINE__)
#define EXPECT_ERROR(call, code, message) expect_error((call), (code), (message), __LINE__)

/* Shared by the checks of the main thread and overwritten by the next call, so a result has to be
   checked before another call is made. Code on a second thread needs its own buffer. */
static char text[512];

/* Fields not named in an initialiser are zero, and zero means the default, as does NULL in place
   of the options. So .gender alone gives a nominative, "третья", and a zero gender beside a unit
   counts as not given. */
static void conversions(void) {
  sumtext_cardinal_options gen = {.grammatical_case = SUMTEXT_GENITIVE};
  sumtext_cardinal_options fem_dat = {.grammatical_case = SUMTEXT_DATIVE, .gender = SUMTEXT_FEMININE};
  sumtext_cardinal_options animate_acc = {.grammatical_case = SUMTEXT_ACCUSATIVE, .animate = 1};
  sumtext_cardinal_options rouble_gen = {.grammatical_case = SUMTEXT_GENITIVE, .unit = "рубль"};
  /* The noun brings its animacy with it: the accusative is "одного студента" though .animate is
     not set. */
  sumtext_cardinal_options student_acc = {.grammatical_case = SUMTEXT_ACCUSATIVE, .unit = "студент"};
  sumtext_ordinal_options fem = {.gender = SUMTEXT_FEMININE};
  sumtext_ordinal_options ordinal_animate_acc = {.grammatical_case = SUMTEXT_ACCUSATIVE, .animate = 1};
  sumtext_ordinal_options page_pre = {.grammatical_case = SUMTEXT_PREPOSITIONAL, .unit = "страница"};
  sumtext_money_options words_ins = {.grammatical_case = SUMTEXT_INSTRUMENTAL, .format = SUMTEXT_WORDS};
  sumtext_money_options usd = {.currency = "USD", .format = SUMTEXT_WORDS};
  sumtext_money_options usd_by_unit = {.currency = "доллар США"};
  /* The period field has three states. Zero follows the format, with a full stop after the
     accounting text and none after the contract one; 1 adds it to the contract text, and -1 takes
     it away from the accounting text. */
  sumtext_money_options contract = {.format = SUMTEXT_CONTRACT, .separator = " "};
  sumtext_money_options contract_period = {.format = SUMTEXT_CONTRACT, .separator = " ", .period = 1};
  sumtext_money_options plain = {.lower = 1, .period = -1, .omit_zero_minor = 1};
  sumtext_money_options minus = {.negative = SUMTEXT_MINUS};
  sumtext_fraction_options percent_gen = {.grammatical_case = SUMTEXT_GENITIVE, .unit = "процент"};
  sumtext_date_options date_gen = {.grammatical_case = SUMTEXT_GENITIVE};

  EXPECT_TEXT(sumtext_cardinal(21, &gen, text, sizeof text), "двадцати одного");
  EXPECT_TEXT(sumtext_cardinal(-21, &gen, text, sizeof text), "минус двадцати одного");
  EXPECT_TEXT(sumtext_cardinal(2, &fem_dat, text, sizeof text), "двум");
  EXPECT_TEXT(sumtext_cardinal(2, &animate_acc, text, sizeof text), "двух");
  EXPECT_TEXT(sumtext_cardinal(21, &rouble_gen, text, sizeof text), "двадцати одного рубля");
  EXPECT_TEXT(sumtext_cardinal(21, &student_acc, text, sizeof text), "двадцать одного студента");
  EXPECT_TEXT(sumtext_cardinal(0, NULL, text, sizeof text), "ноль");
  EXPECT_TEXT(sumtext_ordinal(3, &fem, text, sizeof text), "третья");
  EXPECT_TEXT(sumtext_ordinal(2, &ordinal_animate_acc, text, sizeof text), "второго");
  EXPECT_TEXT(sumtext_ordinal(5, &page_pre, text, sizeof text), "пятой странице");
  EXPECT_TEXT(sumtext_ordinal(2000, NULL, text, sizeof text), "двухтысячный");
  EXPECT_TEXT(sumtext_money("1234.56", NULL, text, sizeof text), "Одна тысяча двести тридцать четыре рубля 56 копеек.");
  /* Amounts take a comma or a point before the minor units, so "2,01" and "2.01" both mean two
     units and one hundredth. */
  EXPECT_TEXT(sumtext_money("2,01", &words_ins, text, sizeof text), "Двумя рублями одной копейкой.");
  /* The unit noun finds the same currency as the code USD. The two results differ only by the
     format: 01 in digits by default, "один" with SUMTEXT_WORDS. */
  EXPECT_TEXT(sumtext_money("2.01", &usd_by_unit, text, sizeof text), "Два доллара США 01 цент.");
  EXPECT_TEXT(sumtext_money("2.01", &usd, text, sizeof text), "Два доллара США один цент.");
  EXPECT_TEXT(sumtext_money("85000", &contract, text, sizeof text), "85 000 (восемьдесят пять тысяч) рублей 00 копеек");
  EXPECT_TEXT(sumtext_money("5", &contract_period, text, sizeof text), "5 (пять) рублей 00 копеек.");
  EXPECT_TEXT(sumtext_money("45", &plain, text, sizeof text), "сорок пять рублей");
  EXPECT_TEXT(sumtext_money("-1.5", &minus, text, sizeof text), "Минус один рубль 50 копеек.");
  EXPECT_TEXT(sumtext_fraction("12,5", NULL, text, sizeof text), "двенадцать целых пять десятых");
  EXPECT_TEXT(sumtext_fraction("12,5", &percent_gen, text, sizeof text), "двенадцати целых пяти десятых процента");
  /* The case applies to the day alone: the nominative "двадцать первое" becomes "двадцать первого"
     in the genitive, while the month and the year stay genitive in both. The date may be written
     year first with hyphens or day first with points. */
  EXPECT_TEXT(sumtext_date("2026-12-21", NULL, text, sizeof text),
              "двадцать первое декабря две тысячи двадцать шестого года");
  EXPECT_TEXT(sumtext_date("21.12.2026", &date_gen, text, sizeof text),
              "двадцать первого декабря две тысячи двадцать шестого года");
}

/* A short buffer gets an empty string and the length to allocate; NULL with size 0 asks only. */
static void buffer_protocol(void) {
  const char* want = "двадцать один";
  /* Twelve Cyrillic letters of two bytes and one space make 25 bytes, without the terminating NUL. */
  const ptrdiff_t length = (ptrdiff_t)strlen(want);
  /* The buffer starts with text in it, so an empty string found afterwards was put there by the
     call. */
  char small[8] = "junk";
  char exact[64];

  CHECK(sumtext_cardinal(21, NULL, NULL, 0) == length);
  CHECK(sumtext_cardinal(21, NULL, small, sizeof small) == length);
  CHECK(small[0] == '\0');
  /* The filler shows which bytes the next calls write, including one written past the size they
     are given. */
  memset(exact, 'x', sizeof exact);
  /* A size of 25 has no room for the NUL, so the text does not fit and the buffer gets an empty
     string rather than a cut one. The return value is the same as on success, so a caller must
     compare it with the size to know whether the text was written. */
  CHECK(sumtext_cardinal(21, NULL, exact, (size_t)length) == length);
  CHECK(exact[0] == '\0');
  CHECK(sumtext_cardinal(21, NULL, exact, (size_t)length + 1) == length);
  CHECK(strcmp(exact, want) == 0);
  /* With size 26 the text takes bytes 0 to 24 and the NUL byte 25. Byte 26 is the first beyond the
     size and must still hold the filler. */
  CHECK(exact[length + 1] == 'x');
}

/* A name may be a short or a full English word, a Russian word or a single Russian letter, in
   upper or lower case, Cyrillic capitals included. */
static void names(void) {
  CHECK(sumtext_parse_case("gen") == SUMTEXT_GENITIVE);
  CHECK(sumtext_parse_case("Творительный") == SUMTEXT_INSTRUMENTAL);
  CHECK(sumtext_parse_gender("FEM") == SUMTEXT_FEMININE);
  CHECK(sumtext_parse_money_format("words") == SUMTEXT_WORDS);
  CHECK(sumtext_parse_money_format("CONTRACT") == SUMTEXT_CONTRACT);
  CHECK(sumtext_parse_case("genitive") == SUMTEXT_GENITIVE);
  CHECK(sumtext_parse_case("р") == SUMTEXT_GENITIVE);
  CHECK(sumtext_parse_gender("ж") == SUMTEXT_FEMININE);
  CHECK(sumtext_parse_negative("Minus") == SUMTEXT_MINUS);
  /* The parser returns NULL for an unknown currency, so that is tested before strcmp, which must
     not be given NULL. What comes back is the code in capitals, whether the input was a noun or a
     code. */
  CHECK(sumtext_parse_currency("доллар США") != NULL && strcmp(sumtext_parse_currency("доллар США"), "USD") == 0);
  CHECK(sumtext_parse_currency("eur") != NULL && strcmp(sumtext_parse_currency("eur"), "EUR") == 0);
}

/* The codes sort the failures here: SUMTEXT_EINVAL for a bad argument, option or name,
   SUMTEXT_EINPUT for a text that cannot be read as a value, and SUMTEXT_ERANGE for a value that is
   read but has no words, such as "-1.50" under the default options. */
static void errors(void) {
  sumtext_cardinal_options bad_case = {.grammatical_case = 6};
  sumtext_cardinal_options negative_case = {.grammatical_case = -1};
  sumtext_cardinal_options bad_gender = {.gender = 3};
  sumtext_cardinal_options bad_unit = {.unit = "рупь"};
  sumtext_cardinal_options unit_and_gender = {.gender = SUMTEXT_FEMININE, .unit = "рубль"};
  sumtext_ordinal_options ordinal_bad_case = {.grammatical_case = 7};
  sumtext_ordinal_options ordinal_bad_gender = {.gender = -2};
  sumtext_ordinal_options unit_and_animate = {.animate = 1, .unit = "день"};
  sumtext_money_options money_bad_case = {.grammatical_case = 100};
  sumtext_money_options money_bad_format = {.format = 5};
  sumtext_money_options money_bad_currency = {.currency = "XXX"};
  /* The byte 0xff occurs nowhere in UTF-8. The message shows it escaped, as a backslash, x and ff,
     so that the error text itself stays valid UTF-8. */
  sumtext_money_options money_bad_separator = {.format = SUMTEXT_CONTRACT, .separator = "\xff"};
  sumtext_money_options money_bad_negative = {.negative = 2};
  sumtext_fraction_options fraction_bad_unit = {.unit = "рупь"};
  sumtext_fraction_options fraction_bad_case = {.grammatical_case = 6};
  sumtext_date_options date_bad_case = {.grammatical_case = 6};

  EXPECT_ERROR(sumtext_ordinal(-1, NULL, text, sizeof text), SUMTEXT_ERANGE, "a negative number has no ordinal");
  EXPECT_ERROR(sumtext_cardinal(1, &bad_case, text, sizeof text), SUMTEXT_EINVAL, "6 is not a case");
  EXPECT_ERROR(sumtext_cardinal(1, &negative_case, text, sizeof text), SUMTEXT_EINVAL, "-1 is not a case");
  EXPECT_ERROR(sumtext_cardinal(1, &bad_gender, text, sizeof text), SUMTEXT_EINVAL, "3 is not a gender");
  EXPECT_ERROR(sumtext_cardinal(1, &bad_unit, text, sizeof text), SUMTEXT_EINVAL, "unit 'рупь' is not a noun");
  EXPECT_ERROR(sumtext_cardinal(1, &unit_and_gender, text, sizeof text), SUMTEXT_EINVAL, "has its own gender");
  /* NULL is accepted as a buffer only with size 0, when the caller asks for the length; with any
     other size it is refused before anything is written. */
  EXPECT_ERROR(sumtext_cardinal(1, NULL, NULL, 10), SUMTEXT_EINVAL, "the buffer is NULL");
  EXPECT_ERROR(sumtext_ordinal(-3, NULL, text, sizeof text), SUMTEXT_ERANGE, "a negative number has no ordinal");
  EXPECT_ERROR(sumtext_ordinal(1, &ordinal_bad_case, text, sizeof text), SUMTEXT_EINVAL, "7 is not a case");
  EXPECT_ERROR(sumtext_ordinal(1, &ordinal_bad_gender, text, sizeof text), SUMTEXT_EINVAL, "-2 is not a gender");
  EXPECT_ERROR(sumtext_ordinal(1, &unit_and_animate, text, sizeof text), SUMTEXT_EINVAL, "has its own animacy");
  EXPECT_ERROR(sumtext_money("12a", NULL, text, sizeof text), SUMTEXT_EINPUT, "'12a' is not a valid amount");
  EXPECT_ERROR(sumtext_money("-1.50", NULL, text, sizeof text), SUMTEXT_ERANGE, "'-1.50' is below zero");
  /* Twenty nines exceed the int64_t limit, which has 19 digits. The text is a well-formed number,
     so the code is the one for range and not for input. */
  EXPECT_ERROR(sumtext_money("99999999999999999999", NULL, text, sizeof text), SUMTEXT_ERANGE, "is out of range");
  EXPECT_ERROR(sumtext_money(NULL, NULL, text, sizeof text), SUMTEXT_EINVAL, "the amount is NULL");
  EXPECT_ERROR(sumtext_money("1", &money_bad_format, text, sizeof text), SUMTEXT_EINVAL, "5 is not a money format");
  EXPECT_ERROR(sumtext_money("1", &money_bad_currency, text, sizeof text), SUMTEXT_EINVAL, "'XXX' is not a currency");
  EXPECT_ERROR(sumtext_money("1", &money_bad_separator, text, sizeof text), SUMTEXT_EINVAL,
               "separator '\\xff' is not UTF-8");
  EXPECT_ERROR(sumtext_money("-1", &money_bad_negative, text, sizeof text), SUMTEXT_EINVAL,
               "2 is not a way to write amounts below zero");
  /* Seven decimals are one more than the fraction reader takes. The value is refused rather than
     rounded, as its words would otherwise name another number. */
  EXPECT_ERROR(sumtext_fraction("1,1234567", NULL, text, sizeof text), SUMTEXT_EINPUT, "more than six decimals");
  EXPECT_ERROR(sumtext_fraction("99999999999999999999", NULL, text, sizeof text), SUMTEXT_ERANGE, "is out of range");
  EXPECT_ERROR(sumtext_fraction("1,5", &fraction_bad_unit, text, sizeof text), SUMTEXT_EINVAL, "unit 'рупь'");
  EXPECT_ERROR(sumtext_fraction("1,5", &fraction_bad_case, text, sizeof text), SUMTEXT_EINVAL, "6 is not a case");
  EXPECT_ERROR(sumtext_fraction(NULL, NULL, text, sizeof text), SUMTEXT_EINVAL, "the value is NULL");
  EXPECT_ERROR(sumtext_date("2026-02-30", NULL, text, sizeof text), SUMTEXT_EINPUT, "'2026-02-30' is not a valid date");
  EXPECT_ERROR(sumtext_date("2026", &date_bad_case, text, sizeof text), SUMTEXT_EINVAL, "6 is not a case");
  EXPECT_ERROR(sumtext_date(NULL, NULL, text, sizeof text), SUMTEXT_EINVAL, "the date is NULL");
  EXPECT_ERROR(sumtext_parse_case("genitiv"), SUMTEXT_EINVAL, "'genitiv' is not a case; did you mean 'genitive'?");
  EXPECT_ERROR(sumtext_parse_case(NULL), SUMTEXT_EINVAL, "the name is NULL");
  EXPECT_ERROR(sumtext_parse_gender("x"), SUMTEXT_EINVAL, "'x' is not a gender");
  EXPECT_ERROR(sumtext_parse_money_format("contract!"), SUMTEXT_EINVAL, "'contract!' is not a money format");
  EXPECT_ERROR(sumtext_parse_negative("minuz"), SUMTEXT_EINVAL, "'minuz' is not a way to write amounts below zero");
  /* This parser returns a pointer, so it has no error code to give: NULL marks the failure and the
     last error holds the reason. */
  CHECK(sumtext_parse_currency("долар") == NULL && strstr(sumtext_last_error(), "'долар' is not a currency") != NULL);
  CHECK(sumtext_parse_currency(NULL) == NULL && strcmp(sumtext_last_error(), "the name is NULL") == 0);
  /* This has to stay the last failure in the function, because the check at the end looks for its
     message after a successful call. */
  EXPECT_ERROR(sumtext_money("1", &money_bad_case, text, sizeof text), SUMTEXT_EINVAL, "100 is not a case");

  /* A success leaves the message of the last failure in place. */
  EXPECT_TEXT(sumtext_cardinal(5, NULL, text, sizeof text), "пять");
  CHECK(strstr(sumtext_last_error(), "100 is not a case") != NULL);
}

/* Quotes escape control bytes and bytes that are not UTF-8, read NULs as bytes, and cut. */
static void quotes(void) {
  /* The length is given beside the text because a text may hold a NUL: strlen would stop after the
     "a" of the second row and miss two of its three bytes. */
  static const struct {
    const char* text;
    size_t length;
    const char* want;
  } rows[] = {
      {"12\r", 3, "'12\\r'"},
      {"a\0b", 3, "'a\\x00b'"},
      {"\x1b[2J", 4, "'\\x1b[2J'"},
      {"р\xd1", 3, "'р\\xd1'"},
      {"", 0, "''"},
      {"12345678901234567890123456789012345678901", 41, "'1234567890123456789012345678901234567890…'"},
      {"1234567890123456789012345678901234567890", 40, "'1234567890123456789012345678901234567890'"},
  };
  size_t i;
  char small[4] = "xyz";
  for (i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
    /* In the row with a lone 0xd1, that byte begins a two-byte letter which never ends, so it
       alone is escaped and the whole letter before it is kept. The cut comes after forty
       characters: the row of 41 loses its last one and gains an ellipsis, the row of exactly 40
       stays whole. */
    EXPECT_TEXT(sumtext_quote(rows[i].text, rows[i].length, text, sizeof text), rows[i].want);
  }
  /* NULL with length 0 counts as an empty text; with length 1 there would be a byte to read, so it
     is refused. */
  EXPECT_TEXT(sumtext_quote(NULL, 0, text, sizeof text), "''");
  /* The quoted text 'abcd' has 6 bytes with its quotes and does not fit in 4, so the buffer
     protocol applies here too: the needed length comes back and the buffer is emptied. */
  CHECK(sumtext_quote("abcd", 4, small, sizeof small) == 6 && small[0] == '\0');
  EXPECT_ERROR(sumtext_quote(NULL, 1, text, sizeof text), SUMTEXT_EINVAL, "the text is NULL");
}

/* However long the input, the last error quotes forty characters of it. */
static void long_inputs(void) {
  /* One mebibyte, 1048576 bytes, is sixteen times the 65536 that the library takes as a value. */
  const size_t size = (size_t)1 << 20;
  char* digits = malloc(size + 1);
  char* name = malloc(size + 1);
  sumtext_cardinal_options unit = {0};
  sumtext_money_options currency = {0};
  CHECK(digits != NULL && name != NULL);
  /* CHECK records the failure but does not leave the function, so the return is needed to keep
     memset away from a null pointer. */
  if (digits == NULL || name == NULL) return;
  memset(digits, '1', size);
  digits[size] = '\0';
  memset(name, 'x', size);
  name[size] = '\0';
  /* The option structs hold the pointer and not a copy, so name must stay allocated until the last
     call that uses them. */
  unit.unit = name;
  currency.currency = name;

  EXPECT_ERROR(sumtext_money(digits, NULL, text, sizeof text), SUMTEXT_EINPUT,
               "'1111111111111111111111111111111111111111…' is too long: more than 65536 bytes");
  EXPECT_ERROR(sumtext_fraction(digits, NULL, text, sizeof text), SUMTEXT_EINPUT, "is too long");
  EXPECT_ERROR(sumtext_date(digits, NULL, text, sizeof text), SUMTEXT_EINPUT, "is too long");
  /* This shortens the text to exactly the limit. It now passes the check of length and is read as
     a number, so the error changes from "too long" to "out of range". */
  digits[SUMTEXT_MAX_TEXT] = '\0';
  EXPECT_ERROR(sumtext_money(digits, NULL, text, sizeof text), SUMTEXT_ERANGE,
               "'1111111111111111111111111111111111111111…' is out of range");
  /* The search inside the message would also accept one that went on to quote the whole input, so
     its length is bounded as well. */
  CHECK(strlen(sumtext_last_error()) < 100);
  EXPECT_ERROR(sumtext_cardinal(1, &unit, text, sizeof text), SUMTEXT_EINVAL,
               "unit 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…' is not a noun");
  CHECK(strlen(sumtext_last_error()) < 100);
  EXPECT_ERROR(sumtext_money("1", &currency, text, sizeof text), SUMTEXT_EINVAL,
               "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…' is not a currency");
  EXPECT_ERROR(sumtext_parse_gender(name), SUMTEXT_EINVAL,
               "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…' is not a gender");
  CHECK(strlen(sumtext_last_error()) < 150);
  free(digits);
  free(name);
}

/* Options by name: each conversion takes its own, refuses what none of them is, and a NULL
 * value leaves an option at its default. */
static void options_by_name(void) {
  /* The text options are arrays of name and value pairs, and their number is passed apart, since
     no closing entry marks the end. */
  const sumtext_option gen_omit[] = {{"case", "gen"}, {"zero_minor", "omit"}, {"negative", "minus"}};
  const sumtext_option masculine_rouble[] = {{"gender", "m"}, {"unit", "рубль"}};
  const sumtext_option masculine[] = {{"gender", "m"}, {"unit", NULL}};
  /* The four noun forms are parted by commas, and one may be left empty, as the third is here. For
     1000 the fourth is used: after a round thousand the noun is a genitive plural, "рублей",
     whatever the case of the number. */
  const sumtext_option noun_dat[] = {{"case", "dat"}, {"noun", "рублю,рублям,,рублей"}};
  /* The mask has six places, so 123456 fills it as "123 456". The seven digits of 1234567 are
     refused instead of losing one. */
  const sumtext_option mask[] = {{"mask", "000 000;0;_"}};
  const sumtext_option animate_acc[] = {{"case", "acc"}, {"animate", "true"}};
  const sumtext_option percent[] = {{"unit", "процент"}};
  const sumtext_option date_gen[] = {{"case", "gen"}};
  const sumtext_option time_dat[] = {{"case", "dat"}};
  const sumtext_option two_days[] = {{"case", "gen"}, {"unit", "сутки"}};
  const sumtext_option unknown[] = {{"zero_minor", "omit"}};
  const sumtext_option unnamed[] = {{NULL, "gen"}};
  /* When a name is repeated the last value counts, so the result is the dative "двадцати одному"
     and not the genitive. */
  const sumtext_option later_wins[] = {{"case", "gen"}, {"case", "dat"}};
  size_t i;

  EXPECT_TEXT(sumtext_money_with("-45", gen_omit, 3, text, sizeof text), "Минус сорока пяти рублей.");
  /* NULL is accepted for the options when the count is 0 and means the defaults; with a count of 1
     it is refused. */
  EXPECT_TEXT(sumtext_money_with("45", NULL, 0, text, sizeof text), "Сорок пять рублей 00 копеек.");
  /* The unit with a NULL value counts as not given, so the masculine has no noun to clash with.
     The same gender beside a real unit is refused further down. */
  EXPECT_TEXT(sumtext_cardinal_with(1, masculine, 2, text, sizeof text), "один");
  EXPECT_TEXT(sumtext_cardinal_with(1000, noun_dat, 2, text, sizeof text), "одной тысяче рублей");
  EXPECT_TEXT(sumtext_cardinal_with(123456, mask, 1, text, sizeof text), "123 456");
  EXPECT_TEXT(sumtext_cardinal_with(21, later_wins, 2, text, sizeof text), "двадцати одному");
  EXPECT_TEXT(sumtext_ordinal_with(2, animate_acc, 2, text, sizeof text), "второго");
  EXPECT_TEXT(sumtext_fraction_with("12,5", percent, 1, text, sizeof text), "двенадцать целых пять десятых процента");
  EXPECT_TEXT(sumtext_date_with("2026-12-21", date_gen, 1, text, sizeof text),
              "двадцать первого декабря две тысячи двадцать шестого года");
  EXPECT_TEXT(sumtext_time_with("17:30", time_dat, 1, text, sizeof text), "семнадцати часам тридцати минутам");
  EXPECT_ERROR(sumtext_time_with("17:60", NULL, 0, text, sizeof text), SUMTEXT_EINPUT, "has no such minute");
  EXPECT_TEXT(sumtext_cardinal_with(2, two_days, 2, text, sizeof text), "двух суток");

  /* A masculine given explicitly stands against a unit, as every other gender does. */
  EXPECT_ERROR(sumtext_cardinal_with(1, masculine_rouble, 2, text, sizeof text), SUMTEXT_EINVAL,
               "unit 'рубль' has its own gender");
  EXPECT_ERROR(sumtext_ordinal_with(1, masculine_rouble, 2, text, sizeof text), SUMTEXT_EINVAL,
               "unit 'рубль' has its own gender");
  /* Option names are checked against the conversion: zero_minor is known for money and still
     refused for a cardinal. */
  EXPECT_ERROR(sumtext_cardinal_with(1, unknown, 1, text, sizeof text), SUMTEXT_EINVAL,
               "'zero_minor' is not an option of cardinal");
  EXPECT_ERROR(sumtext_cardinal_with(1, unnamed, 1, text, sizeof text), SUMTEXT_EINVAL, "the name of option 0 is NULL");
  EXPECT_ERROR(sumtext_cardinal_with(1, NULL, 1, text, sizeof text), SUMTEXT_EINVAL, "the options are NULL");
  EXPECT_ERROR(sumtext_money_with(NULL, NULL, 0, text, sizeof text), SUMTEXT_EINVAL, "the amount is NULL");
  EXPECT_ERROR(sumtext_cardinal_with(1234567, mask, 1, text, sizeof text), SUMTEXT_EINPUT, "does not fit the mask");

  CHECK(sumtext_option_count(SUMTEXT_CONVERSION_DATE) == 3);
  /* SUMTEXT_PARSE_OPTIONS is the last number that has options. A number beyond it or below zero
     gives a count of 0, so a loop over the options does nothing. */
  CHECK(sumtext_option_count(SUMTEXT_PARSE_OPTIONS + 1) == 0 && sumtext_option_count(-1) == 0);
  /* Valid indexes end at the count less one; the count itself gives NULL and not an entry. */
  CHECK(sumtext_option_at(SUMTEXT_CONVERSION_MONEY, sumtext_option_count(SUMTEXT_CONVERSION_MONEY)) == NULL);
  /* Every option takes its own example and its default. */
  for (i = 0; i < sumtext_option_count(SUMTEXT_CONVERSION_MONEY); ++i) {
    const sumtext_option_about* about = sumtext_option_at(SUMTEXT_CONVERSION_MONEY, i);
    sumtext_option given[2];
    given[0].name = about->name;
    /* An option without a default has an empty string in the table. It is passed as NULL, which
       leaves the option unset, because an empty string would be taken as a value. */
    given[0].value = about->default_value[0] != '\0' ? about->default_value : NULL;
    given[1].name = about->name;
    given[1].value = about->example;
    /* With a count of 1 only the default is passed, and spelling out a default must not change the
       length of the text. */
    CHECK(sumtext_money_with("5", given, 1, text, sizeof text) == (ptrdiff_t)strlen("Пять рублей 00 копеек."));
    /* With a count of 2 the example follows the default and wins over it. Its words depend on the
       option, so the test asks only that the call does not fail. */
    CHECK(sumtext_money_with("5", given, 2, text, sizeof text) >= 0);
  }
  CHECK(strcmp(sumtext_option_at(SUMTEXT_CONVERSION_CARDINAL, 0)->name, "case") == 0);
  /* The index rests on the order of the table: a money option added before this one moves it and
     makes the check fail. */
  CHECK(sumtext_option_at(SUMTEXT_CONVERSION_MONEY, 6)->kind == SUMTEXT_VALUE_KEEP_OMIT);
}

/* Options made once give what the same options by name give, keep their own copies of the
 * texts, and serve only their own conversion. */
static void prepared_options(void) {
  /* An array and not a pointer to a literal, because the test changes it after the set is made and
     writing to a literal is undefined. */
  char unit[] = "процент";
  const sumtext_option gen_omit[] = {{"case", "gen"}, {"zero_minor", "omit"}, {"negative", "minus"}};
  const sumtext_option usd_contract[] = {{"currency", "usd"}, {"format", "contract"}, {"separator", "."}};
  const sumtext_option fem_dat[] = {{"case", "dat"}, {"gender", "f"}};
  const sumtext_option noun_dat[] = {{"case", "dat"}, {"noun", "рублю,рублям,,рублей"}};
  const sumtext_option animate_acc[] = {{"case", "acc"}, {"animate", "true"}};
  const sumtext_option percent[] = {{"unit", unit}};
  const sumtext_option date_gen[] = {{"case", "gen"}};
  const sumtext_option unknown[] = {{"zero_minor", "omit"}};
  const sumtext_option bad_case[] = {{"case", "genitiv"}};
  const sumtext_option rouble_gender[] = {{"gender", "f"}, {"unit", "рубль"}};
  /* The other pointers need no starting value, as sumtext_prepare sets them. This one starts as
     NULL so that the refused calls below can be seen to hand out no set. */
  sumtext_prepared *money, *contract, *cardinal, *noun, *ordinal, *fraction, *date, *defaults, *rouble, *none = NULL;
  CHECK(sumtext_prepare(SUMTEXT_CONVERSION_MONEY, gen_omit, 3, &money) == 0);
  CHECK(sumtext_prepare(SUMTEXT_CONVERSION_MONEY, usd_contract, 3, &contract) == 0);
  CHECK(sumtext_prepare(SUMTEXT_CONVERSION_CARDINAL, fem_dat, 2, &cardinal) == 0);
  CHECK(sumtext_prepare(SUMTEXT_CONVERSION_CARDINAL, noun_dat, 2, &noun) == 0);
  CHECK(sumtext_prepare(SUMTEXT_CONVERSION_ORDINAL, animate_acc, 2, &ordinal) == 0);
  CHECK(sumtext_prepare(SUMTEXT_CONVERSION_FRACTION, percent, 1, &fraction) == 0);
  CHECK(sumtext_prepare(SUMTEXT_CONVERSION_DATE, date_gen, 1, &date) == 0);
  CHECK(sumtext_prepare(SUMTEXT_CONVERSION_MONEY, NULL, 0, &defaults) == 0);
  /* A clash of gender and unit passes here and is refused when the set is used. An unknown name or
     a bad value is refused at once, by sumtext_prepare itself. */
  CHECK(sumtext_prepare(SUMTEXT_CONVERSION_CARDINAL, rouble_gender, 2, &rouble) == 0);
  /* The first byte of the unit is overwritten after the set was made. A set that had kept the
     pointer would now give the fraction a broken noun instead of "процента". */
  unit[0] = 'x'; /* the set holds its own copy */

  EXPECT_TEXT(sumtext_money_prepared("-45", 3, money, text, sizeof text), "Минус сорока пяти рублей.");
  /* The length is 3, so just "-45" is read and ".5" is ignored. The text needs no NUL after it,
     and a caller may pass a piece of a longer string. */
  EXPECT_TEXT(sumtext_money_prepared("-45.5", 3, money, text, sizeof text), "Минус сорока пяти рублей.");
  EXPECT_TEXT(sumtext_money_prepared("1234.5", 6, contract, text, sizeof text),
              "1.234 (одна тысяча двести тридцать четыре) доллара США 50 центов");
  EXPECT_TEXT(sumtext_money_prepared("45", 2, defaults, text, sizeof text), "Сорок пять рублей 00 копеек.");
  EXPECT_TEXT(sumtext_cardinal_prepared(21, cardinal, text, sizeof text), "двадцати одной");
  EXPECT_TEXT(sumtext_cardinal_prepared(1000, noun, text, sizeof text), "одной тысяче рублей");
  EXPECT_TEXT(sumtext_ordinal_prepared(2, ordinal, text, sizeof text), "второго");
  EXPECT_TEXT(sumtext_fraction_prepared("12,5", 4, fraction, text, sizeof text),
              "двенадцать целых пять десятых процента");
  EXPECT_TEXT(sumtext_date_prepared("2026-12-21", 10, date, text, sizeof text),
              "двадцать первого декабря две тысячи двадцать шестого года");

  EXPECT_ERROR(sumtext_cardinal_prepared(1, rouble, text, sizeof text), SUMTEXT_EINVAL,
               "unit 'рубль' has its own gender");
  /* A set remembers the conversion it was made for, so using it with another one is an error and
     not a misreading of its options. */
  EXPECT_ERROR(sumtext_money_prepared("1", 1, cardinal, text, sizeof text), SUMTEXT_EINVAL,
               "the options were made for another conversion");
  EXPECT_ERROR(sumtext_cardinal_prepared(1, NULL, text, sizeof text), SUMTEXT_EINVAL, "the options are NULL");
  EXPECT_ERROR(sumtext_money_prepared(NULL, 0, money, text, sizeof text), SUMTEXT_EINVAL, "the amount is NULL");
  EXPECT_ERROR(sumtext_money_prepared("1x", 2, money, text, sizeof text), SUMTEXT_EINPUT, "'1x' is not");
  CHECK(sumtext_prepare(SUMTEXT_CONVERSION_CARDINAL, unknown, 1, &none) == SUMTEXT_EINVAL && none == NULL);
  CHECK(strstr(sumtext_last_error(), "'zero_minor' is not an option of cardinal") != NULL);
  CHECK(sumtext_prepare(SUMTEXT_CONVERSION_MONEY, bad_case, 1, &none) == SUMTEXT_EINVAL && none == NULL);
  CHECK(strstr(sumtext_last_error(), "'genitiv' is not a case") != NULL);
  CHECK(sumtext_prepare(99, NULL, 0, &none) == SUMTEXT_EINVAL && none == NULL);
  CHECK(sumtext_prepare(SUMTEXT_CONVERSION_MONEY, NULL, 1, &none) == SUMTEXT_EINVAL && none == NULL);
  CHECK(sumtext_prepare(SUMTEXT_CONVERSION_MONEY, NULL, 0, NULL) == SUMTEXT_EINVAL);

  /* The caller owns the sets that sumtext_prepare made and frees them once, after the last call
     that uses them. Freeing NULL is allowed, so clean-up code needs no test for it. */
  sumtext_prepared_free(money);
  sumtext_prepared_free(contract);
  sumtext_prepared_free(cardinal);
  sumtext_prepared_free(noun);
  sumtext_prepared_free(ordinal);
  sumtext_prepared_free(fraction);
  sumtext_prepared_free(date);
  sumtext_prepared_free(defaults);
  sumtext_prepared_free(rouble);
  sumtext_prepared_free(NULL);
}

/* Each thread has its own last error. */
/* Words read back: each reader's value, the value as text, strict reading and the refusals. */
static void reading_back(void) {
  static const char kAmount[] = "Минус одна тысяча двести тридцать четыре рубля 56 копеек.";
  static const char kDate[] = "двадцать первого декабря две тысячи двадцать шестого года";
  /* The masculine "два" does not agree with the feminine "тысячи". Reading is lenient by default
     and gives 2000; with the strict option the same words are refused and the message names the
     word at fault. */
  static const char kMixed[] = "два тысячи";
  const sumtext_option strict[] = {{"strict", "true"}};
  const sumtext_option bogus[] = {{"strikt", "true"}};
  int64_t value = 0;
  sumtext_parsed_money money;
  sumtext_parsed_fraction fraction;
  sumtext_parsed_date date;

  CHECK(sumtext_parse_cardinal("двадцати одного", strlen("двадцати одного"), NULL, 0, &value) == 0 && value == 21);
  CHECK(sumtext_parse_cardinal("минус пяти", strlen("минус пяти"), NULL, 0, &value) == 0 && value == -5);
  CHECK(sumtext_parse_ordinal("двухтысячного", strlen("двухтысячного"), NULL, 0, &value) == 0 && value == 2000);
  /* The sign is on both parts, -1234 and -56, so an amount such as minus 56 kopecks keeps its sign
     even when the units are 0. */
  CHECK(sumtext_parse_money(kAmount, strlen(kAmount), NULL, 0, &money) == 0 && money.units == -1234 &&
        money.minor == -56 && strcmp(money.currency, "RUB") == 0);
  /* Minus five hundredths comes back as whole 0, fraction -5 and decimals 2, that is -5/100. The
     whole part cannot show the sign here, so the fraction has to carry it. */
  CHECK(sumtext_parse_fraction("минус пять сотых", strlen("минус пять сотых"), NULL, 0, &fraction) == 0 &&
        fraction.whole == 0 && fraction.fraction == -5 && fraction.decimals == 2);
  CHECK(sumtext_parse_date(kDate, strlen(kDate), NULL, 0, &date) == 0 && date.year == 2026 && date.month == 12 &&
        date.day == 21);
  /* The length is the text's: the words after it are not read. */
  CHECK(sumtext_parse_cardinal("пять тысяч", strlen("пять"), NULL, 0, &value) == 0 && value == 5);

  /* This form writes the value as text and follows the same buffer protocol as the conversions,
     with the length as its result. */
  EXPECT_TEXT(sumtext_parse(SUMTEXT_CONVERSION_MONEY, kAmount, strlen(kAmount), NULL, 0, text, sizeof text),
              "-1234.56 RUB");
  EXPECT_TEXT(sumtext_parse(SUMTEXT_CONVERSION_DATE, kDate, strlen(kDate), NULL, 0, text, sizeof text), "2026-12-21");
  CHECK(sumtext_parse_cardinal(kMixed, strlen(kMixed), NULL, 0, &value) == 0 && value == 2000);

  EXPECT_ERROR(sumtext_parse_cardinal(kMixed, strlen(kMixed), strict, 1, &value), SUMTEXT_EINPUT,
               "'два' does not agree in gender");
  EXPECT_ERROR(sumtext_parse_cardinal(kMixed, strlen(kMixed), bogus, 1, &value), SUMTEXT_EINVAL,
               "did you mean 'strict'?");
  EXPECT_ERROR(sumtext_parse_cardinal("двадцать одного два", strlen("двадцать одного два"), NULL, 0, &value),
               SUMTEXT_EINPUT, "'два' cannot follow 'одного'");
  /* Ten quintillions are 10^19, above the int64_t limit of about 9.22 * 10^18. The words are
     correct Russian, so the code is SUMTEXT_ERANGE; the empty message leaves the wording
     unchecked. */
  EXPECT_ERROR(sumtext_parse_cardinal("десять квинтиллионов", strlen("десять квинтиллионов"), NULL, 0, &value),
               SUMTEXT_ERANGE, "");
  /* NULL is refused here even with length 0, unlike in sumtext_quote, where it stands for an empty
     text. */
  EXPECT_ERROR(sumtext_parse_cardinal(NULL, 0, NULL, 0, &value), SUMTEXT_EINVAL, "the text is NULL");
  EXPECT_ERROR(sumtext_parse_cardinal("пять", 4, NULL, 0, NULL), SUMTEXT_EINVAL, "the place for the result is NULL");
  EXPECT_ERROR(sumtext_parse(9, "пять", 4, NULL, 0, text, sizeof text), SUMTEXT_EINVAL, "9 is not a conversion");
  /* Digits as every front reads them, the ends of the range included. */
  CHECK(sumtext_read_whole_number("5'000", strlen("5'000"), &value) == 0 && value == 5000);
  /* The lowest int64_t has a magnitude one above the highest, so a reader that built the positive
     number first and then negated it would overflow. The length of 20 is the sign and 19 digits. */
  CHECK(sumtext_read_whole_number("-9223372036854775808", 20, &value) == 0 && value == INT64_MIN);
  EXPECT_ERROR(sumtext_read_whole_number("-9223372036854775809", 20, &value), SUMTEXT_ERANGE,
               "'-9223372036854775809' is out of range: whole numbers go from -9223372036854775808 to "
               "9223372036854775807");
  /* This reader takes digits and their separators but no words, so "5 тысяч" is refused and not
     read as 5 or 5000. */
  EXPECT_ERROR(sumtext_read_whole_number("5 тысяч", strlen("5 тысяч"), &value), SUMTEXT_EINPUT, "is not a number");
  EXPECT_ERROR(sumtext_read_whole_number("5", 1, NULL), SUMTEXT_EINVAL, "the place for the result is NULL");
  CHECK(sumtext_option_count(SUMTEXT_PARSE_OPTIONS) == 1 &&
        strcmp(sumtext_option_at(SUMTEXT_PARSE_OPTIONS, 0)->name, "strict") == 0);
}

/* An amount checked against its words: 0 when they say it, else what differs and the words meant. */
static void checking(void) {
  /* Agreement gives an empty text and so the length 0, which callers can test like a status. A
     difference gives a positive length and an explanation in the buffer, and the error codes
     remain for input that cannot be compared. */
  const sumtext_option gen[] = {{"case", "gen"}};
  EXPECT_TEXT(
      sumtext_check_money("1234.56", "Одна тысяча двести тридцать четыре рубля 56 копеек.", NULL, 0, text, sizeof text),
      "");
  /* The answer names the part that differs, 65 against 56, and then gives the correct words, ready
     to replace the wrong ones. */
  EXPECT_TEXT(
      sumtext_check_money("1234.56", "Одна тысяча двести тридцать четыре рубля 65 копеек.", NULL, 0, text, sizeof text),
      "the minor units differ: the words say 65, the amount has 56; in words: "
      "Одна тысяча двести тридцать четыре рубля 56 копеек.");
  /* Minor units left out are reported as missing, apart from the case where they are present and
     differ. */
  EXPECT_TEXT(sumtext_check_money("1234.56", "Одна тысяча двести тридцать четыре рубля", NULL, 0, text, sizeof text),
              "the minor units are missing: the amount is 1234.56; in words: "
              "Одна тысяча двести тридцать четыре рубля 56 копеек.");
  EXPECT_TEXT(sumtext_check_money("5", "Пяти рублей 00 копеек.", gen, 1, text, sizeof text), "");
  /* The amount has to be a bare number; with a noun after it the call fails as bad input before
     the words matter. */
  EXPECT_ERROR(sumtext_check_money("5 рублей", "Пять рублей", NULL, 0, text, sizeof text), SUMTEXT_EINPUT, "");
  EXPECT_ERROR(sumtext_check_money("5", NULL, NULL, 0, text, sizeof text), SUMTEXT_EINVAL, "the words are NULL");
}

/* Fails on purpose in a way that leaves a message unlike the main thread's. It writes to a buffer
   of its own, because the shared one belongs to the main thread. */
static void* fail_in_thread(void* message) {
  char buffer[64];
  sumtext_ordinal(-1, NULL, buffer, sizeof buffer);
  /* The message belongs to this thread, so it is copied out before the thread ends. At most 127
     bytes are copied into an array of 128 that the caller has zeroed, so the copy ends in a NUL
     even when it is cut. */
  strncpy((char*)message, sumtext_last_error(), 127);
  return NULL;
}

/* The main thread fails first and the second thread fails afterwards with another message. With
   one message for the whole process, the last check would find the ordinal error in place of
   'bad'. */
static void errors_per_thread(void) {
  char message[128] = "";
  pthread_t thread;
  sumtext_money("bad", NULL, text, sizeof text);
  CHECK(pthread_create(&thread, NULL, fail_in_thread, message) == 0);
  /* Joining first makes sure that the other thread has finished writing message before it is read. */
  CHECK(pthread_join(thread, NULL) == 0);
  CHECK(strstr(message, "a negative number has no ordinal") != NULL);
  CHECK(strstr(sumtext_last_error(), "'bad' is not a valid amount") != NULL);
}

/* A buffer with room for any cardinal takes its words straight; the text, its NUL and the
 * refusals are those of a buffer without that room. */
static void large_buffers(void) {
  /* Four times the size of the shared buffer, so the same call can be made with the extra room and
     without it and the two results compared. */
  static char large[2048];
  const sumtext_option by_name[][2] = {
      {{"case", "ins"}, {"gender", "n"}},
      {{"case", "acc"}, {"animate", "true"}},
      {{"case", "gen"}, {"yo", "true"}},
      {{"bare_thousand", "true"}, {"gender", "f"}},
  };
  /* The values cover one, few and many, a bare and a compound thousand, the largest number with
     its long text, zero, which has a word of its own, and a number below zero. */
  const int64_t values[] = {1, 4, 21, 1000, 2001, 9223372036854775807, 0, -4};
  size_t o, v;
  sumtext_cardinal_options wrong_case = {.grammatical_case = 6};
  for (o = 0; o < sizeof by_name / sizeof by_name[0]; ++o) {
    sumtext_prepared* prepared = NULL;
    CHECK(sumtext_prepare(SUMTEXT_CONVERSION_CARDINAL, by_name[o], 2, &prepared) == 0);
    for (v = 0; v < sizeof values / sizeof values[0]; ++v) {
      /* The text of a buffer without the room is the one wanted; expect_text reads it. */
      const ptrdiff_t want = sumtext_cardinal_with(values[v], by_name[o], 2, text, sizeof text);
      /* The filler leaves no zero byte behind, so a missing NUL would make the two texts differ. */
      memset(large, 'x', sizeof large);
      /* The macro's roles are turned round here: the shared buffer holds the text without the
         extra room, and large is what it must equal. When the two calls return different lengths,
         -1 is passed, which no string length can match. Two equal error codes fail as well, being
         negative. */
      EXPECT_TEXT(sumtext_cardinal_with(values[v], by_name[o], 2, large, sizeof large) == want ? want : -1, large);
      memset(large, 'x', sizeof large);
      EXPECT_TEXT(sumtext_cardinal_prepared(values[v], prepared, large, sizeof large) == want ? want : -1, large);
    }
    sumtext_prepared_free(prepared);
  }
  memset(large, 'x', sizeof large);
  /* The macro always passes the shared buffer, so the function is called directly with large. In
     1001001 the genders change from group to group: masculine "один миллион", feminine "одна
     тысяча", then "один". */
  expect_text(sumtext_cardinal(1001001, NULL, large, sizeof large), large, "один миллион одна тысяча один", __LINE__);
  EXPECT_ERROR(sumtext_cardinal(5, &wrong_case, large, sizeof large), SUMTEXT_EINVAL, "6 is not a case");
}

int main(void) {
  /* This has to come before everything else: a success does not clear the last error, so it is
     empty only until the first failure on this thread. */
  CHECK(strcmp(sumtext_last_error(), "") == 0);
  conversions();
  options_by_name();
  prepared_options();
  buffer_protocol();
  large_buffers();
  names();
  errors();
  quotes();
  long_inputs();
  errors_per_thread();
  reading_back();
  checking();
  if (failures != 0) fprintf(stderr, "%d checks failed\n", failures);
  /* The count itself is not returned, because an exit status keeps only its low eight bits on
     POSIX systems and 256 failures would look like success. */
  return failures == 0 ? 0 : 1;
}
