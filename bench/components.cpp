// sumtext_component_bench: owners of many components and deep trees. Building, reading,
// writing, emptying and destroying them should cost the same per component at ten thousand
// as at a million. Each benchmark runs at 10^4, 10^5 and 10^6 components (reading and
// writing a form at 10^3, 10^4 and 10^5, the most a form holds) and reports the time per
// component and the fitted order (BigO); a linear cost shows as an even "per component"
// column and an RMS of a few percent.
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "numerals/words.h"
#include "platform/component.h"
#include "platform/errors.h"
#include "platform/forms.h"

namespace {

using platform::TComponent;

// A form of n components, n - 1 named words under one root, as a designer writes it.
std::string SiblingForm(int64_t n) {
  std::string text = "object Form: TComponent\n";
  for (int64_t i = 0; i + 1 < n; ++i) {
    text += "  object Word" + std::to_string(i) + ": TWord\n    Value = " + std::to_string(i + 1) + "\n  end\n";
  }
  return text + "end\n";
}

std::unique_ptr<TComponent> Siblings(int64_t n) {
  auto root = std::make_unique<TComponent>(nullptr);
  for (int64_t i = 0; i < n; ++i) {
    auto* word = new svNumerals::TWord(root.get());
    word->SetName("Word" + std::to_string(i));
    word->SetNum(i + 1);
  }
  return root;
}

void PerComponent(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.counters["per component"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Creating named components in code, and destroying their owner.
void BuildSiblings(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<TComponent> root = Siblings(state.range(0));
    benchmark::DoNotOptimize(root.get());
  }
  PerComponent(state);
}

// Reading a form of that many siblings; the tree is destroyed outside the timing.
void ReadSiblingForm(benchmark::State& state) {
  const std::string text = SiblingForm(state.range(0));
  for (auto _ : state) {
    std::unique_ptr<TComponent> root(platform::ReadComponentText(text, nullptr));
    state.PauseTiming();
    root.reset();
    state.ResumeTiming();
  }
  PerComponent(state);
}

void WriteSiblingForm(benchmark::State& state) {
  const std::unique_ptr<TComponent> root = Siblings(state.range(0) - 1);
  for (auto _ : state) benchmark::DoNotOptimize(platform::WriteComponentText(*root));
  PerComponent(state);
}

// Removing every component of an owner, first to last, as a designer deleting a selection.
void RemoveSiblingsFromTheFront(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TComponent> root = Siblings(state.range(0));
    state.ResumeTiming();
    while (root->ComponentCount() > 0) delete root->Components(0);
  }
  PerComponent(state);
}

// Deleting, again and again, the component in the middle of the list, found by its index.
void RemoveSiblingsFromTheMiddle(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TComponent> root = Siblings(state.range(0));
    state.ResumeTiming();
    while (root->ComponentCount() > 0) delete root->Components(root->ComponentCount() / 2);
  }
  PerComponent(state);
}

// Deleting every component in an order shuffled beforehand, looking each tenth one up by index.
void RemoveSiblingsInRandomOrder(benchmark::State& state) {
  std::mt19937_64 random(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TComponent> root = Siblings(state.range(0));
    std::vector<TComponent*> order;
    for (int i = 0; i < root->ComponentCount(); ++i) order.push_back(root->Components(i));
    std::shuffle(order.begin(), order.end(), random);
    state.ResumeTiming();
    for (std::size_t i = 0; i < order.size(); ++i) {
      delete order[i];
      if (i % 10 == 0 && root->ComponentCount() > 0)
        benchmark::DoNotOptimize(root->Components(root->ComponentCount() / 3));
    }
  }
  PerComponent(state);
}

// A chain of components each owning the next, built and destroyed.
void DeepChain(benchmark::State& state) {
  for (auto _ : state) {
    auto root = std::make_unique<TComponent>(nullptr);
    TComponent* last = root.get();
    for (int64_t i = 0; i < state.range(0); ++i) last = new TComponent(last);
    benchmark::DoNotOptimize(last);
  }
  PerComponent(state);
}

// The largest form file the reader takes, of empty components only, which the reader refuses
// at the component limit. Run alone, under /usr/bin/time -f %M, it shows the peak memory of
// such a read: the text and the components up to the limit.
void ReadEmptyComponentsAtTheFileSizeLimit(benchmark::State& state) {
  std::string text;
  text.reserve(platform::kMaxFormFileSize);
  text = "object TComponent\n";
  while (text.size() + 40 < platform::kMaxFormFileSize) text += "object TComponent\nend\n";
  text += "end\n";
  for (auto _ : state) {
    try {
      delete platform::ReadComponentText(text, nullptr);
    } catch (const platform::EReadError&) {
    }
  }
}

#define COMPONENT_SIZES \
  RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
// A form holds at most platform::kMaxFormComponents (10^5) components.
#define FORM_SIZES RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)

BENCHMARK(BuildSiblings)->COMPONENT_SIZES;
BENCHMARK(ReadSiblingForm)->FORM_SIZES;
BENCHMARK(WriteSiblingForm)->FORM_SIZES;
BENCHMARK(ReadEmptyComponentsAtTheFileSizeLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(RemoveSiblingsFromTheFront)->COMPONENT_SIZES;
BENCHMARK(RemoveSiblingsFromTheMiddle)->COMPONENT_SIZES;
BENCHMARK(RemoveSiblingsInRandomOrder)->COMPONENT_SIZES;
BENCHMARK(DeepChain)->COMPONENT_SIZES;

}  // namespace
