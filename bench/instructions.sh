#!/usr/bin/env bash
# Instructions a conversion executes, counted by callgrind: for each benchmark of sumtext_bench
# named below, the inclusive count of the library's function, of the reference writer and of
# ICU (through bench::IcuSpellout::Format) divided by their calls in the timed loop.
#
#   cmake --preset bench -B build/prof -DCMAKE_CXX_FLAGS=-g && cmake --build build/prof --target sumtext_bench
#   bench/instructions.sh build/prof/bench/sumtext_bench [FILTER]
#
# FILTER is a regular expression of the benchmarks' names (all of the table's by default).
# The check of the reference writer at start is left out (SUMTEXT_BENCH_NO_CHECK=1), so that
# only the benchmark's own loop is counted.
set -euo pipefail
bench=${1:?the sumtext_bench binary}
filter=${2:-'^(cardinal_to_(1|3|6|18)_(nominative|genitive)|ordinal_to_below20000|money_text_vs_cp1251|fraction_genitive|date_nominative)/'}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
names=$("$bench" --benchmark_list_tests=true --benchmark_filter="$filter" | sed 's|/.*||' | sort -u)
printf '%-32s %10s %10s %10s\n' benchmark Sumtext reference ICU
for name in $names; do
  SUMTEXT_BENCH_NO_CHECK=1 valgrind --tool=callgrind --callgrind-out-file="$tmp/cg" "$bench" \
    --benchmark_filter="^$name/" --benchmark_min_time=0.05 >/dev/null 2>&1
  callgrind_annotate --tree=calling --threshold=100 "$tmp/cg" 2>/dev/null >"$tmp/tree"
  python3 - "$tmp/tree" "$name" <<'PY'
import re, sys
# The call site with the most calls of each function is the timed loop.
wanted = {"Sumtext": ("sumtext::cardinal_to", "sumtext::ordinal_to", "sumtext::money", "sumtext::fraction",
                      "sumtext::date"),
          "reference": ("bench::ReferenceWriter::Write",), "ICU": ("bench::IcuSpellout::Format",)}
best = {}
for line in open(sys.argv[1]):
    m = re.match(r"\s*([\d,]+) .*>\s+\S*?:(.*?)\(.*\(([\d,]+)x\)", line)
    if not m:
        continue
    function, calls = m.group(2).replace("[abi:cxx11]", ""), int(m.group(3).replace(",", ""))
    for column, names in wanted.items():
        if function in names and calls > best.get(column, (0, 0))[1]:
            best[column] = (int(m.group(1).replace(",", "")) / calls, calls)
cells = ["%.0f" % best[c][0] if c in best else "-" for c in wanted]
print("%-32s %10s %10s %10s" % (sys.argv[2], *cells))
PY
done
