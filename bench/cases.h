// bench/cases.h — the benchmarks of sumtext_bench: each conversion of the library on a fixed
// input set, and ICU's nearest rule set on the same inputs.
//
//   const std::vector<bench::Comparison> comparisons = bench::RegisterBenchmarks();
//   bench::SummaryReporter reporter(comparisons);
//   benchmark::RunSpecifiedBenchmarks(&reporter);
#pragma once

#include <vector>

#include "summary.h"

namespace bench {

// Registers every benchmark with Google Benchmark and returns the conversions they measure,
// in the order they run.
std::vector<Comparison> RegisterBenchmarks();

}  // namespace bench
