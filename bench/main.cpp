// sumtext_bench: Google Benchmark's usual flags, then a table of the ratios to ICU.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "cases.h"
#include "reference_writer.h"
#include "summary.h"

int main(int argc, char** argv) {
  if (!bench::CountIcuAllocations()) std::fputs("ICU allocations are not counted: ICU refused\n", stderr);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The reference writer is only a floor if it writes the very same text. Counting
  // instructions under callgrind, SUMTEXT_BENCH_NO_CHECK=1 leaves the check out of the counts.
  const std::string differs = std::getenv("SUMTEXT_BENCH_NO_CHECK") ? "" : bench::CheckAgainstLibrary(2'000'000);
  if (!differs.empty()) {
    std::fprintf(stderr, "the reference writer differs from the library at %s\n", differs.c_str());
    return 1;
  }
  bench::SummaryReporter reporter(bench::RegisterBenchmarks());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
