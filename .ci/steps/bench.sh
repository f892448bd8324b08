#!/usr/bin/env bash
# The benchmarks must keep building, and run: one short pass over every benchmark. They are
# built in the release tree of the test workflow, when there is one, whose library they time.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${SUMTEXT_RELEASE_BUILD:-build/release}
if [[ -f $build/CMakeCache.txt ]]; then
  cmake -B "$build" -DSUMTEXT_BENCH=ON >/dev/null
else
  build=build/bench
  cmake --preset bench >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target sumtext_bench sumtext_component_bench sumtext_command_bench
"$build/bench/sumtext_bench" --benchmark_min_time=0.01 > /dev/null
"$build/bench/sumtext_component_bench" --benchmark_min_time=0.01 > /dev/null
"$build/bench/sumtext_command_bench" --numbers 100000 --runs 1 > /dev/null
echo "bench: built and ran"
