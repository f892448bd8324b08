// bench/measure.h — how a benchmark of sumtext_bench times a conversion and registers it
// beside its peer.
//
//   Registry r;
//   r.Add({"Num2Word_18digits_genitive", "Num2Word, 18 digits, genitive", 40},
//         [](benchmark::State& state) { Measure(state, EighteenDigits(), convert); },
//         &EighteenDigits(), "%spellout-cardinal-masculine-genitive");   // against ICU
//   r.AddPeer({"Utf8_vs_cp1251", "...", 1, "Cp1251"}, ours, theirs);      // against any peer
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "inputs.h"
#include "summary.h"

namespace bench {

// 18-digit numbers, and numbers below 1000.
const std::vector<int64_t>& EighteenDigits();
const std::vector<int64_t>& BelowThousand();

// Times one conversion an iteration over the inputs, cycled. One pass over all the inputs
// before the timing counts the allocations of a conversion and warms the caches.
template <class T, class Convert>
void Measure(benchmark::State& state, const std::vector<T>& inputs, Convert convert) {
  const uint64_t before = Allocations();
  for (const T& input : inputs) {
    auto text = convert(input);
    benchmark::DoNotOptimize(text);
  }
  state.counters["allocs/op"] = static_cast<double>(Allocations() - before) / static_cast<double>(inputs.size());
  Cycle<T> cycle(inputs);
  for (auto _ : state) {
    auto text = convert(cycle.Next());
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations());
}

// ICU's rule set on the inputs, each result a new UnicodeString as a caller would hold it.
void MeasureIcu(benchmark::State& state, const std::vector<int64_t>& inputs, const char* ruleSet);

using Benchmark = std::function<void(benchmark::State&)>;

class Registry {
 public:
  // Registers name/Sumtext, and name/ICU when an ICU rule set is given.
  void Add(const Comparison& c, Benchmark ours, const std::vector<int64_t>* icuInputs = nullptr,
           const char* icuRuleSet = nullptr);
  // Registers name/Sumtext, name/Reference and, when an ICU rule set is given, name/ICU.
  void AddWithReference(Comparison c, Benchmark ours, Benchmark reference, const std::vector<int64_t>* icuInputs,
                        const char* icuRuleSet);
  // Registers name/Sumtext and name/<c.peer>.
  void AddPeer(const Comparison& c, Benchmark ours, Benchmark peer);

  std::vector<Comparison> Take() { return std::move(comparisons_); }

 private:
  std::vector<Comparison> comparisons_;
};

}  // namespace bench
