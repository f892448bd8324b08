// sumtext_bench: Google Benchmark's usual flags, then a table of the ratios to ICU.
#include <cstdio>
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
  // The reference writer is only a floor if it writes the very same text.
  if (const std::string differs = bench::CheckAgainstLibrary(2'000'000); !differs.empty()) {
    std::fprintf(stderr, "the reference writer differs from the library at %s\n", differs.c_str());
    return 1;
  }
  bench::SummaryReporter reporter(bench::RegisterBenchmarks());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
