// bench/inputs.h — the fixed pseudo-random inputs that every benchmark cycles through.
//
//   const std::vector<int64_t>& v = bench::Values(0, 1000);    // 4096 values in [0, 1000)
//   bench::Cycle cycle(v);
//   cycle.Next();                                              // v[0], v[1], ... v[4095], v[0]
//
// The same seed and the same arithmetic on every machine, so a run can be repeated exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

// How many inputs a set holds: a power of two, so that cycling is one mask.
inline constexpr std::size_t kInputCount = 4096;

// kInputCount values drawn uniformly from [low, high).
std::vector<int64_t> Values(int64_t low, int64_t high);

// kInputCount money amounts below `roubles`, each a whole number of kopecks.
std::vector<long double> Amounts(int64_t roubles);

// Hands out the inputs of a set one after another, starting again after the last.
template <class T>
class Cycle {
 public:
  explicit Cycle(const std::vector<T>& inputs) : inputs_(inputs) {}
  const T& Next() noexcept { return inputs_[next_++ & (kInputCount - 1)]; }

 private:
  const std::vector<T>& inputs_;
  std::size_t next_ = 0;
};

}  // namespace bench
