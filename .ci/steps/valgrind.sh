#!/usr/bin/env bash
# The sumtext command under valgrind's memcheck, on batches of good and bad lines from
# standard input: every batch must give its exit status and its answers with no memory
# error and no leak.
set -euo pipefail
cd "$(dirname "$0")/../.."

# The release build of the test workflow, or SUMTEXT_RELEASE_BUILD; built here if needed.
build=${SUMTEXT_RELEASE_BUILD:-build/release}
[[ -f $build/CMakeCache.txt ]] || cmake --preset release -B "$build" >/dev/null
cmake --build "$build" --target sumtext -j "$(nproc)" >/dev/null
sumtext=$build/cli/sumtext

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

passed=0
failed=0

# check NAME STATUS FIRST_LINE INPUT [ARGUMENT...]: runs the command on INPUT and wants exit
# status STATUS, FIRST_LINE as the first line of output, one output line for each input line,
# and a clean memcheck report.
check() {
  local name=$1 status=$2 first=$3 input=$4
  shift 4
  local log=$scratch/$name.log out=$scratch/$name.out got=0
  printf '%b' "$input" > "$scratch/$name.in"
  valgrind --tool=memcheck --leak-check=full --error-exitcode=1 --log-file="$log" \
    "$sumtext" "$@" < "$scratch/$name.in" > "$out" 2> "$scratch/$name.err" || got=$?
  local problems=()
  grep -q 'ERROR SUMMARY: 0 errors' "$log" || problems+=("memcheck reports errors or leaks")
  ((got == status)) || problems+=("exit status $got, not $status")
  [[ $(head -n 1 "$out") == "$first" ]] || problems+=("first line '$(head -n 1 "$out")', not '$first'")
  (($(wc -l < "$out") == $(wc -l < "$scratch/$name.in"))) || problems+=("not one output line per input line")
  if ((${#problems[@]})); then
    echo "valgrind $name: FAILED: ${problems[*]}"
    sed -n '/== [A-Z]/,$p' "$log" | head -n 80
    echo "-- standard error:"
    head -n 20 "$scratch/$name.err"
    failed=$((failed + 1))
  else
    echo "valgrind $name: ok"
    passed=$((passed + 1))
  fi
}

check cardinal_good 0 'двадцать один' '21\n  1000 \r\n0\n9223372036854775807\n'
check cardinal_mixed 1 'двадцать один' '21\nabc\n\n-5\n99999999999999999999\n\xff\xfe\n12a\n7\n'
check nouns_mask 1 '05 копеек' '5\n-11\nx\n21\n' --mask '%2.2d' --noun 'копейка,копейки,копеек'
check edit_mask 1 '123 456' '123456\n\n12\n' --mask '000 000;0;_'
check long_line 1 '' "$(printf '%070000d' 7)\n\x1b[2J\n\xef\xbb\xbf5\n5\n"
check genitive 1 'двадцати одного рубля' '21\n-1\n1000000\n' -c gen --noun 'рубля,рублей' --negative refuse
check minus 0 'минус двадцати одного рубля' '-21\n-1\n0\n' -c gen --noun 'рубля,рублей'
check money 1 'Одна тысяча двести тридцать четыре рубля 56 копеек.' \
  '1234.56\n-1.5\nabc\n0,5\n1e400\n99999999999999999999.99\n' money
check ordinal 1 'двадцать первый' '21\n-1\n1000\nx\n9223372036854775807\n' ordinal -c nom

echo "valgrind: $passed passed, $failed failed"
((failed == 0))
