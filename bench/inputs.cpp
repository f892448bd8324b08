// The input sets: a Mersenne twister with a constant seed, whose output the standard fixes.
#include "inputs.h"

#include <random>

namespace bench {
namespace {

constexpr uint64_t kSeed = 0x53756d74657874;  // "Sumtext"

}  // namespace

// The remainder's bias is far below anything a timing shows, and unlike
// std::uniform_int_distribution it gives the same values with every standard library.
std::vector<int64_t> Values(int64_t low, int64_t high) {
  std::mt19937_64 engine(kSeed);
  const auto span = static_cast<uint64_t>(high - low);
  std::vector<int64_t> out(kInputCount);
  for (int64_t& v : out) v = low + static_cast<int64_t>(engine() % span);
  return out;
}

std::vector<long double> Amounts(int64_t roubles) {
  std::vector<long double> out;
  out.reserve(kInputCount);
  for (const int64_t kopecks : Values(0, roubles * 100)) out.push_back(static_cast<long double>(kopecks) / 100);
  return out;
}

}  // namespace bench
