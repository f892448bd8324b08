// sumtext_bench: Google Benchmark's usual flags, then a table of the ratios to ICU.
#include <cstdio>

#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "cases.h"
#include "summary.h"

int main(int argc, char** argv) {
  if (!bench::CountIcuAllocations()) std::fputs("ICU allocations are not counted: ICU refused\n", stderr);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::SummaryReporter reporter(bench::RegisterBenchmarks());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
