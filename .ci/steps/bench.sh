#!/usr/bin/env bash
# The benchmarks must keep building, and run: one short pass over every benchmark.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset bench >/dev/null
cmake --build --preset bench
./build/bench/bench/sumtext_bench --benchmark_min_time=0.01 > /dev/null
./build/bench/bench/sumtext_component_bench --benchmark_min_time=0.01 > /dev/null
./build/bench/bench/sumtext_command_bench --numbers 100000 --runs 1 > /dev/null
echo "bench: built and ran"
