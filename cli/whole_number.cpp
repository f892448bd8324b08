#include "cli/whole_number.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "sumtext/sumtext.h"

namespace sumtext::cli {

namespace {

// Eight digits as their number, or nullopt when a byte is no digit. The bytes are read as one
// little-endian word: a byte is a digit when its high half is 3 and stays 3 with 6 added; then
// neighbouring digits are joined in pairs, the pairs in fours and the fours into the whole.
std::optional<uint64_t> EightDigits(const char* text) noexcept {
  uint64_t chunk;
  std::memcpy(&chunk, text, sizeof chunk);
  constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0;
  if (((chunk & kHigh) | (((chunk + 0x0606060606060606) & kHigh) >> 4)) != 0x3333333333333333) return std::nullopt;
  chunk -= 0x3030303030303030;
  chunk = chunk * 10 + (chunk >> 8);
  constexpr uint64_t kPairs = 0x000000FF000000FF;
  return ((chunk & kPairs) * (100 + (1000000ULL << 32)) + ((chunk >> 16) & kPairs) * (1 + (10000ULL << 32))) >> 32;
}

// Up to nineteen plain digits, the usual input, read eight at a time without the checks of
// every digit that from_chars makes: they cannot overflow 64 bits unsigned. nullopt for
// anything else, or for a value beyond the signed range.
std::optional<int64_t> PlainDigits(std::string_view text) noexcept {
  if (text.empty() || text.size() > 19) return std::nullopt;
  uint64_t value = 0;
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (const std::size_t head = text.size() % 8; i < head; ++i) {
      if (!IsDigit(text[i])) return std::nullopt;
      value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    for (; i < text.size(); i += 8) {
      const auto eight = EightDigits(text.data() + i);
      if (!eight) return std::nullopt;
      value = value * 100000000 + *eight;
    }
  }
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
  return static_cast<int64_t>(value);
}

}  // namespace

int64_t ReadWholeNumber(std::string_view text) {
  if (const auto value = PlainDigits(text)) return *value;
  return sumtext::read_whole_number(text);
}

}  // namespace sumtext::cli
