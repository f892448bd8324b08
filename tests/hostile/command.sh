#!/usr/bin/env bash
# Attacks on the sumtext command: failed writes of either stream, hostile arguments and lines.
# Each check fails with a message naming the fault when it is back.
#
#   tests/hostile/command.sh                      # the release build
#   SUMTEXT_BUILD=build/asan tests/hostile/command.sh
set -euo pipefail

build=${SUMTEXT_BUILD:-build/release}
sumtext=$build/cli/sumtext
[[ -x $sumtext ]] || { echo "hostile command: no command at $sumtext" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export LC_ALL=C

# Says what went wrong, cut short: the arguments of an attack may be huge.
fail() {
  local what="$*"
  ((${#what} <= 160)) || what="${what:0:160}..."
  echo "hostile command: $what" >&2
  exit 1
}

# Runs the command with the arguments, its input from $scratch/in (empty unless written),
# its output and messages into $scratch/out and $scratch/err; sets status.
run() {
  status=0
  timeout 10 "$sumtext" "$@" < "$scratch/in" > "$scratch/out" 2> "$scratch/err" || status=$?
}

expect_status() {
  local want=$1
  shift
  [[ $status == "$want" ]] || fail "$* ended with status $status, not $want"
}

# The messages of the last run are safe to show: no control byte but the line breaks, no C1
# control, valid UTF-8, and no line longer than a message with one quote can be.
expect_safe_messages() {
  local what=$1
  tr -d '\000-\011\013-\037\177' < "$scratch/err" | cmp -s - "$scratch/err" ||
    fail "$what: a message holds a control byte"
  ! grep -q $'\xc2[\x80-\x9f]' "$scratch/err" || fail "$what: a message holds a C1 control"
  iconv -f UTF-8 -t UTF-8 "$scratch/err" > /dev/null 2>&1 || fail "$what: a message is not valid UTF-8"
  awk 'length > 500 { exit 1 }' "$scratch/err" || fail "$what: a message runs on for more than 500 bytes"
}

# Endless input, and a stream that cannot be written: the command must end with status 1.
# $1 is the line repeated; the rest is run by bash, the command being "$sumtext".
endless() {
  local line=$1
  shift
  status=0
  (set +o pipefail; yes "$line" 2> /dev/null | timeout 10 bash -c "$*" "$sumtext") || status=$?
}

: > "$scratch/in"

# ---- The first failed write of either stream ends the command ------------------------------

endless abc 'trap "" PIPE; "$0" > /dev/full 2>&1'
expect_status 1 "endless bad lines into /dev/full with 2>&1"
endless abc '"$0" 2> /dev/full > /dev/null'
expect_status 1 "endless bad lines with standard error on /dev/full"
endless 5 '"$0" > /dev/full 2> /dev/null'
expect_status 1 "endless numbers into /dev/full"
endless abc 'trap "" PIPE; "$0" 2>&1 | head -1 > /dev/null; exit "${PIPESTATUS[0]}"'
expect_status 1 "endless bad lines into a closed pipe with 2>&1, SIGPIPE ignored"
endless abc 'trap "" PIPE; "$0" 2>&1 > /dev/null | head -c 1 > /dev/null; exit "${PIPESTATUS[0]}"'
expect_status 1 "endless bad lines with standard error on a closed pipe, SIGPIPE ignored"
(set +o pipefail; trap '' PIPE; yes abc 2> /dev/null | timeout 10 "$sumtext" 2>&1 | head -1 > "$scratch/first")
[[ $(cat "$scratch/first") == "sumtext: line 1: 'abc' is not a number" ]] ||
  fail "the first message into a pipe read by head -1 is not that of line 1"

if strace -o /dev/null true 2> /dev/null; then
  (set +o pipefail; yes abc 2> /dev/null | head -n 1000000 2> /dev/null |
    ASAN_OPTIONS=detect_leaks=0 strace -f -e trace=write -o "$scratch/writes" "$sumtext" > /dev/full 2>&1) || true
  # The writes of the output and the messages; a sanitizer's own writes go elsewhere.
  writes=$(grep -c '^[0-9 ]*write([12],' "$scratch/writes" || true)
  ((writes <= 4)) || fail "1 000 000 bad lines into /dev/full with 2>&1 made $writes write calls, not one or two"
fi

# ---- Every text of the user's in a message is escaped and cut short -------------------------

long=$(head -c 100000 /dev/zero | tr '\0' x)
masks=$(for _ in $(seq 10000); do printf '%%d'; done)
while IFS= read -r -d '' args; do
  eval "set -- $args"
  run "$@"
  expect_status 2 "sumtext $args"
  [[ ! -s $scratch/out ]] || fail "sumtext $args: a usage error wrote output"
  expect_safe_messages "sumtext $args"
done < <(printf '%s\0' \
  "\$'--\\x1b[2J' 5" \
  "\$'-\\x1b[2J' 5" \
  "\$'m\\x1b[2J' 5" \
  "help \$'m\\x1b]0;x\\a'" \
  "--$long 5" \
  "--$long=1" \
  "-$long" \
  "m$long 5" \
  "--encoding $long 5" \
  "--encoding \$'\\xff\\x1b' 5" \
  "--mask $masks 5" \
  "--mask %s$long 5" \
  "--mask \$'%\\xff' 5" \
  "--mask %sя 5" \
  "\$'--\\xc2\\x9b2J' 5" \
  "-V --case=xyz" \
  "--help -g x" \
  "--encoding cp1251 --noun \$'\\x98' 1")

# Each option that takes a value, given a control byte, invalid UTF-8 or a surrogate, is
# refused; given a huge value, it is taken (a noun, a separator) or refused, with short messages.
options=("-c" "-g" "--unit" "--noun" "--mask" "money --currency" "money --format" "money --kopecks"
         "money --separator" "money --zero-kopecks" "money --negative" "money -c" "ordinal -c" "ordinal -g"
         "ordinal --unit" "fraction -c" "fraction --unit" "date -c" "date --format" "time -c")
for option in "${options[@]}"; do
  read -r -a words <<< "$option"
  for value in $'x\x1b[2J' $'a\nb' $'\xff\xfe' $'\xc2\x9b' $'\xed\xa0\x80'; do
    run "${words[@]}" "$value" 1
    expect_status 2 "$option with a hostile value"
    [[ ! -s $scratch/out ]] || fail "$option with a hostile value wrote output"
    expect_safe_messages "$option with a hostile value"
  done
  for value in "$long" "${long}я" "${long}"$'\x1b'; do
    run "${words[@]}" "$value" 1
    ((status <= 2)) || fail "$option with a huge value ended with status $status"
    expect_safe_messages "$option with a huge value"
  done
done

# Hostile lines and arguments in every mode: each fails alone, with a safe message.
printf '5\0\n\x1b[2J\n\xff\n\xc2\x9b5\n%s\n%s\x1b\n\r\r\n1\x7f\n' "$(head -c 70000 /dev/zero | tr '\0' 7)" \
  "$(head -c 60000 /dev/zero | tr '\0' 1)" > "$scratch/lines"
for mode in cardinal money ordinal fraction date time; do
  cp "$scratch/lines" "$scratch/in"
  run "$mode"
  expect_status 1 "$mode on hostile lines"
  [[ $(wc -l < "$scratch/out") == 8 ]] || fail "$mode on hostile lines: not one output line a line"
  [[ $(wc -l < "$scratch/err") == 8 ]] || fail "$mode on hostile lines: not one message a line"
  expect_safe_messages "$mode on hostile lines"
  : > "$scratch/in"
  run "$mode" -- "$long" $'\x1b[2J' $'\xff'
  expect_status 1 "$mode on hostile arguments"
  expect_safe_messages "$mode on hostile arguments"
done
cp "$scratch/lines" "$scratch/in"
run
grep -q "^sumtext: line 1: '5\\\\x00' is not a number$" "$scratch/err" || fail "a NUL in a line is not shown as \\x00"

# Very many bad lines, all the messages to a file: they are all there, each one line.
(set +o pipefail; yes $'\x1b[2J' 2> /dev/null | head -n 200000 > "$scratch/in")
run
expect_status 1 "200 000 bad lines"
[[ $(wc -l < "$scratch/err") == 200000 ]] || fail "200 000 bad lines did not give 200 000 messages"
expect_safe_messages "200 000 bad lines"

# ---- Messages come with the answer they explain ---------------------------------------------

coproc SUMTEXT { timeout 10 "$sumtext" --line-buffered 2> "$scratch/coerr"; }
echo abc >&"${SUMTEXT[1]}"
read -r -t 10 answer <&"${SUMTEXT[0]}" || fail "--line-buffered gave no answer"
[[ -z $answer ]] || fail "--line-buffered answered a bad line with text"
[[ $(cat "$scratch/coerr") == "sumtext: line 1: 'abc' is not a number" ]] ||
  fail "--line-buffered held the reason of an empty answer back"
exec {SUMTEXT[1]}>&-
wait "$SUMTEXT_PID" || true

# ---- The line limit is on the content ---------------------------------------------------------

content="$(head -c 65535 /dev/zero | tr '\0' ' ')5"
printf '\xef\xbb\xbf%s\r\n%s\r\n' "$content" "$content" > "$scratch/in"
run
expect_status 0 "lines of 65 536 bytes with a byte-order mark and CR LF"
printf ' %s\r\n' "$content" > "$scratch/in"
run
expect_status 1 "a line of 65 537 bytes"

echo "hostile command: ok"
