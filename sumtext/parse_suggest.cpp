// Words within one letter of each other, compared letter by letter in UTF-8.
#include <array>
#include <cstddef>

#include "sumtext/internal/parse_suggest.h"

namespace sumtext::parse {
namespace {

// The letters of a word, each as its bytes; false when it has more than fit.
constexpr std::size_t kMaxLetters = 48;
struct Letters {
  std::array<std::string_view, kMaxLetters> at;
  std::size_t size = 0;
};

bool Split(std::string_view word, Letters& out) noexcept {
  while (!word.empty()) {
    if (out.size == kMaxLetters) return false;
    std::size_t n = 1;
    while (n < word.size() && (static_cast<unsigned char>(word[n]) & 0xC0) == 0x80) ++n;
    out.at[out.size++] = word.substr(0, n);
    word.remove_prefix(n);
  }
  return true;
}

}  // namespace

bool WithinOneLetter(std::string_view a, std::string_view b) noexcept {
  if (a == b) return false;
  Letters x;
  Letters y;
  if (!Split(a, x) || !Split(b, y)) return false;
  if (x.size > y.size) std::swap(x, y);
  if (y.size - x.size > 1) return false;
  std::size_t front = 0;
  while (front < x.size && x.at[front] == y.at[front]) ++front;
  std::size_t back = 0;
  while (back < x.size - front && x.at[x.size - 1 - back] == y.at[y.size - 1 - back]) ++back;
  // What is left between the common ends: one letter changed, or one put in.
  return y.size - front - back <= 1 && x.size - front - back <= 1;
}

}  // namespace sumtext::parse
