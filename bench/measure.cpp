/*
 * Builds the shared input sets on first use, times ICU on them, and registers the benchmarks of a
 * conversion under its name with a suffix for each side. Every registration also stores the
 * Comparison, whose name and peer the summary later joins with a slash to find the measured times,
 * so the suffixes here and there must agree.
 */
#include "measure.h"

#include <exception>
#include <optional>
#include <string>

#include "icu_spellout.h"

namespace bench {

namespace {
constexpr int64_t kE17 = 100'000'000'000'000'000;
}  // namespace

const std::vector<int64_t>& EighteenDigits() {
  // The upper bound is excluded, so 10^17 to 10^18 - 1 gives exactly 18 digits.
  static const std::vector<int64_t> values = Values(kE17, 10 * kE17);
  return values;
}

const std::vector<int64_t>& BelowThousand() {
  static const std::vector<int64_t> values = Values(0, 1000);
  return values;
}

void MeasureIcu(benchmark::State& state, const std::vector<int64_t>& inputs, const char* ruleSet) {
  std::optional<IcuSpellout> speller;
  try {
    speller.emplace(ruleSet);
  } catch (const std::exception& e) {
    // A rule set that ICU lacks skips this one benchmark with the message; the others still run.
    state.SkipWithError(e.what());
    return;
  }
  Measure(state, inputs, [&](int64_t value) {
    icu::UnicodeString text;
    speller->Format(value, text);
    return text;
  });
}

void Registry::Add(const Comparison& c, Benchmark ours, const std::vector<int64_t>* icuInputs, const char* icuRuleSet) {
  benchmark::RegisterBenchmark((c.name + "/Sumtext").c_str(), std::move(ours))->Unit(benchmark::kNanosecond);
  if (icuRuleSet != nullptr) {
    benchmark::RegisterBenchmark((c.name + "/ICU").c_str(), [icuInputs, icuRuleSet](benchmark::State& state) {
      // The pointer is followed only when the benchmark runs, so the inputs must outlive
      // registration.
      MeasureIcu(state, *icuInputs, icuRuleSet);
    })->Unit(benchmark::kNanosecond);
  }
  comparisons_.push_back(c);
}

void Registry::AddWithReference(Comparison c, Benchmark ours, Benchmark reference,
                                const std::vector<int64_t>* icuInputs, const char* icuRuleSet) {
  c.reference = true;
  benchmark::RegisterBenchmark((c.name + "/Reference").c_str(), std::move(reference))->Unit(benchmark::kNanosecond);
  Add(c, std::move(ours), icuInputs, icuRuleSet);
}

void Registry::AddPeer(const Comparison& c, Benchmark ours, Benchmark peer) {
  benchmark::RegisterBenchmark((c.name + "/Sumtext").c_str(), std::move(ours))->Unit(benchmark::kNanosecond);
  benchmark::RegisterBenchmark((c.name + "/" + c.peer).c_str(), std::move(peer))->Unit(benchmark::kNanosecond);
  comparisons_.push_back(c);
}

}  // namespace bench
