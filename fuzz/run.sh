#!/usr/bin/env bash
# Builds the fuzz targets with the 'fuzz' preset (the asan tree, whose objects already carry the
# sanitizers and the fuzzer's coverage) and runs each for SECONDS.
#
#   fuzz/run.sh 30                  every target, 30 seconds each
#   fuzz/run.sh 300 forms format    only these targets
#   fuzz/run.sh --budget 240        every target, sharing about 240 seconds of the machine's
#                                   processors: from 10 to 30 seconds each
#
# Each target starts from a scratch copy of fuzz/corpus/<name>/, so what it discovers does
# not flood the repository. A crash, a sanitizer report, a leak, a hang or a broken property
# fails the run; the input that caused it is copied into fuzz/corpus/<name>/ as a regression
# case, which every later run replays first. SUMTEXT_FUZZ_BUILD names another build
# directory than the preset's build/asan.
set -euo pipefail
cd "$(dirname "$0")/.."

budget=
if [[ ${1:-} == --budget ]]; then
  budget=${2:-}
  [[ $budget =~ ^[1-9][0-9]*$ ]] || { echo "usage: fuzz/run.sh --budget SECONDS" >&2; exit 2; }
  shift 2
  set -- 30 "$@"
fi
seconds=${1:-30}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: fuzz/run.sh SECONDS [TARGET...]" >&2; exit 2; }
shift $(($# > 0 ? 1 : 0))

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

build=${SUMTEXT_FUZZ_BUILD:-build/asan}
if ! { cmake --preset fuzz -B "$build" && cmake --build "$build" --target fuzzers -j "$(nproc)"; } > "$scratch/build.log" 2>&1; then
  cat "$scratch/build.log"
  echo "fuzz: the targets do not build"
  exit 1
fi

if (($#)); then
  targets=("$@")
else
  mapfile -t targets < "$build/fuzz/targets.txt"
fi
if [[ -n $budget ]]; then
  seconds=$((budget * $(nproc) / ${#targets[@]}))
  ((seconds < 10)) && seconds=10
  ((seconds > 30)) && seconds=30
  echo "fuzz: ${#targets[@]} targets, $seconds seconds each"
fi
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# The part of a libFuzzer log that tells what went wrong, without the shadow-memory dump.
report() {
  local first
  first=$(grep -n -m1 -E '\*\*\* property broken|ERROR: |runtime error:|terminate called' "$1" | cut -d: -f1)
  tail -n +"${first:-1}" "$1" | grep -v -E '^ +0x[0-9a-f]+: |^  [A-Z][a-z].*: +[0-9a-f ]+$' | head -n 80
}

# Whether the corpus already holds an input with the same bytes.
known() {
  local file
  for file in "$2"/*; do
    cmp -s "$1" "$file" && return 0
  done
  return 1
}

# One target: its corpus replayed, then fuzzed; what it found, and "ok" or "FAILED" as the
# last line, go to $scratch/$name.out.
fuzz_one() {
  local name=$1 program=$build/fuzz/fuzz_$1 corpus=fuzz/corpus/$1 work=$scratch/$1
  [[ -x $program ]] || { echo "fuzz_$name: no such target"; echo FAILED; return; }
  mkdir -p "$work/corpus" "$work/artifacts" "$corpus"
  cp -R "$corpus/." "$work/corpus/"
  # Every input of the repository's corpus once, whole: fuzzing cuts inputs to -max_len.
  local inputs=("$corpus"/*)
  [[ -e ${inputs[0]} ]] || inputs=()
  if ((${#inputs[@]})) && ! "$program" -timeout=10 -rss_limit_mb=2048 "${inputs[@]}" > "$work/log" 2>&1; then
    echo "fuzz_$name: FAILED on $(sed -n 's/^Running: //p' "$work/log" | tail -n 1)"
    report "$work/log"
    echo FAILED
    return
  fi
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1
                 -artifact_prefix="$work/artifacts/")
  [[ -f fuzz/$name.dict ]] && options+=(-dict="fuzz/$name.dict")
  if "$program" "${options[@]}" "$work/corpus" > "$work/log" 2>&1; then
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    echo "fuzz_$name: ok, ${runs:-?} inputs in ${seconds}s"
    echo ok
    return
  fi
  echo "fuzz_$name: FAILED"
  report "$work/log"
  local artifact
  for artifact in "$work"/artifacts/{crash,leak,timeout,oom}-*; do
    [[ -e $artifact ]] || continue
    if known "$artifact" "$corpus"; then
      echo "fuzz_$name: the input is one of $corpus/ already"
    else
      cp "$artifact" "$corpus/"
      echo "fuzz_$name: input kept as $corpus/$(basename "$artifact")"
    fi
  done
  echo FAILED
}

# The targets run side by side, one a processor (SUMTEXT_FUZZ_JOBS to choose), each for
# the whole SECONDS, and their reports are printed in the order of the list.
parallel=${SUMTEXT_FUZZ_JOBS:-$(nproc)}
for name in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n || true; done
  fuzz_one "$name" > "$scratch/$name.out" 2>&1 &
done
wait

passed=0
failed=()
for name in "${targets[@]}"; do
  sed '$d' "$scratch/$name.out"
  if [[ $(tail -n 1 "$scratch/$name.out") == ok ]]; then
    passed=$((passed + 1))
  else
    failed+=("$name")
  fi
done

echo "fuzz: $passed passed, ${#failed[@]} failed"
((${#failed[@]} == 0))
