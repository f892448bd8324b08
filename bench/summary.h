// bench/summary.h — the console report followed by a table that sets each conversion
// beside its peer: ICU, or another way to the same text.
//
//   bench::SummaryReporter reporter(bench::RegisterBenchmarks());
//   benchmark::RunSpecifiedBenchmarks(&reporter);
//   // ... the usual lines, then:
//   // Conversion                  Sumtext ns  ref ns  Sumtext/ref  peer ns  peer/Sumtext  target      allocs/op
//   // cardinal_to, 18 digits, gen.      52.0    34.1        1.52x   6448.4        124.0x  >= 140x ...  0.00 / 6.89
//
// Times are CPU nanoseconds per conversion, the least over repetitions, so that other load on
// the machine weighs as little as it can.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

// One conversion as the table shows it. Its benchmarks are named `name`/Sumtext and, when it
// has a peer, `name`/`peer`: ICU, or another way of getting the same text.
struct Comparison {
  std::string name;
  std::string title;
  double target = 0;  // the least peer/Sumtext ratio wanted; 0 for none
  std::string peer = "ICU";
  bool reference = false;  // also `name`/Reference: the reference writer on the same inputs
};

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  explicit SummaryReporter(std::vector<Comparison> comparisons);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Measured {
    double ns = 0;
    double allocs = 0;
  };

  std::vector<Comparison> comparisons_;
  std::map<std::string, Measured> measured_;  // by benchmark name; the fastest repetition
};

}  // namespace bench
