#!/usr/bin/env bash
# Attacks on the C interface, against the built library: inputs of many megabytes, bytes that
# are not UTF-8 and terminal controls, NULL pointers, buffers too small, and threads failing at
# once. Each attack is a check of a small C program; a check that fails names its fault.
#
#   SUMTEXT_BUILD=build/release tests/hostile/c.sh
set -euo pipefail
build=${SUMTEXT_BUILD:-build/release}
[[ -e $build/libSumtext.so ]] || { echo "hostile c: no $build/libSumtext.so; build first" >&2; exit 1; }
build=$(cd "$build" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cat > "$tmp/attack.c" <<'C'
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "sumtext/sumtext_c.h"

static int faults = 0;
static char text[256];

static void fault(const char* what) {
  fprintf(stderr, "hostile c: %s (last error: %.200s)\n", what, sumtext_last_error());
  ++faults;
}

/* A failure with its code, and a last error that is short, valid UTF-8 for what it shows,
 * and holds no control byte a terminal would obey. */
static void refused(ptrdiff_t result, ptrdiff_t code, const char* what) {
  const char* message = sumtext_last_error();
  size_t i, length = strlen(message);
  if (result != code) fault(what);
  if (length == 0 || length > 300) fault("a message is empty or runs on");
  for (i = 0; i < length; ++i) {
    const unsigned char c = (unsigned char)message[i];
    if (c < 0x20 || c == 0x7f || (c == 0xc2 && (unsigned char)message[i + 1] < 0xa0)) fault("a message holds a control byte");
  }
}

static char* filled(size_t size, char c) {
  char* s = malloc(size + 1);
  if (s == NULL) exit(2);
  memset(s, c, size);
  s[size] = '\0';
  return s;
}

static void huge_inputs(void) {
  const size_t size = (size_t)50 << 20;
  char* digits = filled(size, '1');
  char* name = filled(size, 'x');
  sumtext_cardinal_options unit = {.unit = name};
  sumtext_ordinal_options ordinal_unit = {.unit = name};
  sumtext_money_options currency = {.currency = name};
  refused(sumtext_money(digits, NULL, text, sizeof text), SUMTEXT_EINPUT, "a 50 MiB amount is not refused as too long");
  refused(sumtext_fraction(digits, NULL, text, sizeof text), SUMTEXT_EINPUT, "a 50 MiB fraction is not refused");
  refused(sumtext_date(digits, NULL, text, sizeof text), SUMTEXT_EINPUT, "a 50 MiB date is not refused");
  refused(sumtext_time_with(digits, NULL, 0, text, sizeof text), SUMTEXT_EINPUT, "a 50 MiB time is not refused");
  digits[SUMTEXT_MAX_TEXT] = '\0';
  refused(sumtext_money(digits, NULL, text, sizeof text), SUMTEXT_ERANGE, "64 KiB of digits are not out of range");
  refused(sumtext_cardinal(1, &unit, text, sizeof text), SUMTEXT_EINVAL, "a 50 MiB unit is not refused");
  refused(sumtext_ordinal(1, &ordinal_unit, text, sizeof text), SUMTEXT_EINVAL, "a 50 MiB unit is not refused");
  refused(sumtext_money("1", &currency, text, sizeof text), SUMTEXT_EINVAL, "a 50 MiB currency is not refused");
  refused(sumtext_parse_case(name), SUMTEXT_EINVAL, "a 50 MiB case name is not refused");
  refused(sumtext_parse_gender(name), SUMTEXT_EINVAL, "a 50 MiB gender name is not refused");
  refused(sumtext_parse_money_format(name), SUMTEXT_EINVAL, "a 50 MiB format name is not refused");
  if (strstr(sumtext_last_error(), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\xe2\x80\xa6'") == NULL) fault("a quote is not cut at 40");
  if (sumtext_quote(name, size, text, sizeof text) != 45) fault("sumtext_quote does not cut a 50 MiB text");
  free(digits);
  free(name);
}

static void hostile_bytes(void) {
  sumtext_cardinal_options unit = {.unit = "\x1b]0;owned\x07\xc2\x9b\xff"};
  refused(sumtext_money("\x1b[2J\xed\xa0\x80\xc0\xaf", NULL, text, sizeof text), SUMTEXT_EINPUT, "a hostile amount");
  if (strstr(sumtext_last_error(), "'\\x1b[2J\\xed\\xa0\\x80\\xc0\\xaf'") == NULL) fault("an amount is not escaped");
  refused(sumtext_cardinal(1, &unit, text, sizeof text), SUMTEXT_EINVAL, "a hostile unit");
  if (strstr(sumtext_last_error(), "'\\x1b]0;owned\\x07\\xc2\\x9b\\xff'") == NULL) fault("a unit is not escaped");
  refused(sumtext_parse_case("\n\r\t"), SUMTEXT_EINVAL, "a hostile case name");
}

static void null_pointers_and_small_buffers(void) {
  char small[4] = "abc";
  refused(sumtext_money(NULL, NULL, text, sizeof text), SUMTEXT_EINVAL, "a NULL amount");
  refused(sumtext_fraction(NULL, NULL, text, sizeof text), SUMTEXT_EINVAL, "a NULL fraction");
  refused(sumtext_date(NULL, NULL, text, sizeof text), SUMTEXT_EINVAL, "a NULL date");
  refused(sumtext_parse_case(NULL), SUMTEXT_EINVAL, "a NULL name");
  refused(sumtext_cardinal(1, NULL, NULL, 5), SUMTEXT_EINVAL, "a NULL buffer with a size");
  refused(sumtext_quote(NULL, 5, text, sizeof text), SUMTEXT_EINVAL, "a NULL text with a length");
  if (sumtext_cardinal(21, NULL, NULL, 0) != 25) fault("a NULL buffer of size 0 does not ask the length");
  if (sumtext_cardinal(21, NULL, small, sizeof small) != 25 || small[0] != '\0') {
    fault("a buffer too small is not left empty");
  }
}

/* Threads failing at once each read their own message. */
static void* fail_again_and_again(void* arg) {
  const int own = *(const int*)arg;
  char buffer[64], amount[16], want[32];
  int i;
  snprintf(amount, sizeof amount, "x%d", own);
  snprintf(want, sizeof want, "'x%d' is not", own);
  for (i = 0; i < 20000; ++i) {
    sumtext_money(amount, NULL, buffer, sizeof buffer);
    if (strstr(sumtext_last_error(), want) == NULL) return (void*)1;
  }
  return NULL;
}

static void threads(void) {
  pthread_t t[8];
  int ids[8], i;
  void* result;
  for (i = 0; i < 8; ++i) {
    ids[i] = i;
    pthread_create(&t[i], NULL, fail_again_and_again, &ids[i]);
  }
  for (i = 0; i < 8; ++i) {
    pthread_join(t[i], &result);
    if (result != NULL) fault("a thread read another thread's last error");
  }
}

int main(void) {
  huge_inputs();
  hostile_bytes();
  null_pointers_and_small_buffers();
  threads();
  return faults == 0 ? 0 : 1;
}
C

cc -std=c99 -O1 -Wall -Wextra -Werror -pthread -I"$build/layers/sumtext" -I"$build/layers/export" \
  -o "$tmp/attack" "$tmp/attack.c" -L"$build" -lSumtext -Wl,-rpath,"$build"
# Two 50 MiB texts and whatever the library makes of them must fit in 1 GiB, and quickly.
(ulimit -v $((1 << 20)); timeout 30 "$tmp/attack") || { echo "hostile c: an attack succeeded (status $?)" >&2; exit 1; }
echo "hostile c: ok"
