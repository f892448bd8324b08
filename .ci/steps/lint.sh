#!/usr/bin/env bash
# Every C and C++ source as the committed .clang-format lays it out, then clang-tidy's
# likely-bug and performance checks (.clang-tidy) over the library and the command, on the
# compile commands of the test workflow's release build. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${SUMTEXT_RELEASE_BUILD:-build/release}
[[ -f $build/compile_commands.json ]] || { echo "lint: no $build/compile_commands.json" >&2; exit 1; }
if ! git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format --dry-run --Werror 2> "${TMPDIR:-/tmp}/format.log"; then
  head -n 40 "${TMPDIR:-/tmp}/format.log" >&2
  echo "lint: these files are not as .clang-format lays them out; run clang-format -i on them" >&2
  exit 1
fi
echo "lint: formatted"

sources=$(git ls-files '*.cpp' | grep -E '^(platform|components|numerals|ordinals|money|package|sumtext|cli)/')
# shellcheck disable=SC2086
if ! printf '%s\n' $sources | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null > "$build/lint.log"; then
  grep -E 'error:|warning:' -A3 "$build/lint.log" >&2 || cat "$build/lint.log" >&2
  echo "lint: clang-tidy found the above" >&2
  exit 1
fi
echo "lint: clang-tidy clean"
