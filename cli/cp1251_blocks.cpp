#include "cli/cp1251_blocks.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define SUMTEXT_CLI_BLOCKS 1
#endif

namespace sumtext::cli {

#ifdef SUMTEXT_CLI_BLOCKS
namespace {

constexpr std::size_t kBlock = 16;

// For each mask of the eight bytes to keep, the shuffle that moves them to the front, and how
// many they are.
struct Compaction {
  uint64_t shuffle;
  unsigned count;
};

constexpr std::array<Compaction, 256> MakeCompactions() {
  std::array<Compaction, 256> table{};
  for (unsigned keep = 0; keep < 256; ++keep) {
    uint64_t shuffle = 0x8080808080808080;  // 0x80: a zero byte
    unsigned to = 0;
    for (unsigned from = 0; from < 8; ++from) {
      if ((keep >> from & 1) == 0) continue;
      shuffle &= ~(uint64_t{0xFF} << (8 * to));
      shuffle |= uint64_t{from} << (8 * to);
      ++to;
    }
    table[keep] = {shuffle, to};
  }
  return table;
}

constexpr std::array<Compaction, 256> kCompactions = MakeCompactions();

// Writes the bytes of the low half of bytes that keep marks, in order, at to.
__attribute__((target("ssse3"))) void Write8(__m128i bytes, unsigned keep, char*& to) noexcept {
  const Compaction& compaction = kCompactions[keep];
  const __m128i shuffle = _mm_cvtsi64_si128(static_cast<long long>(compaction.shuffle));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_shuffle_epi8(bytes, shuffle));
  to += compaction.count;
}

// Which bytes of v are the first byte of А..п (0xD0) or р..я (0xD1).
__attribute__((target("ssse3"))) __m128i Leads(__m128i v) noexcept {
  return _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(static_cast<char>(0xFE))),
                        _mm_set1_epi8(static_cast<char>(0xD0)));
}

// One block of sixteen bytes at from, with the byte before it and the byte after it: false,
// writing nothing, when it holds anything but ASCII and whole letters А..я (a letter may
// begin before it or end after it).
__attribute__((target("ssse3"))) bool Block(const char* from, unsigned char before, unsigned char after,
                                            char*& to) noexcept {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  const __m128i prev = _mm_or_si128(_mm_slli_si128(v, 1), _mm_cvtsi32_si128(before));
  const __m128i next = _mm_or_si128(_mm_srli_si128(v, 1), _mm_slli_si128(_mm_cvtsi32_si128(after), 15));
  const __m128i ascii = _mm_cmpgt_epi8(v, _mm_set1_epi8(-1));
  const __m128i lead = Leads(v);
  const auto isSecond = [](__m128i x) {
    return _mm_cmpeq_epi8(_mm_and_si128(x, _mm_set1_epi8(static_cast<char>(0xC0))),
                          _mm_set1_epi8(static_cast<char>(0x80)));
  };
  const __m128i second = isSecond(v);
  const __m128i afterD0 = _mm_cmpeq_epi8(prev, _mm_set1_epi8(static_cast<char>(0xD0)));
  const __m128i afterD1 = _mm_cmpeq_epi8(prev, _mm_set1_epi8(static_cast<char>(0xD1)));
  // The second byte as 0x00..0x3F: А..п follow 0xD0 as 0x90..0xBF, р..я follow 0xD1 as
  // 0x80..0x8F; Ё and ё (0xD0 0x81, 0xD1 0x91) are outside both.
  const __m128i low = _mm_xor_si128(v, _mm_set1_epi8(static_cast<char>(0x80)));
  const __m128i belowA = _mm_cmpgt_epi8(_mm_set1_epi8(0x10), low);
  const __m128i pastYa = _mm_cmpgt_epi8(low, _mm_set1_epi8(0x0F));
  const __m128i letterSecond =
      _mm_andnot_si128(_mm_or_si128(_mm_and_si128(afterD0, belowA), _mm_and_si128(afterD1, pastYa)),
                       _mm_and_si128(second, _mm_or_si128(afterD0, afterD1)));
  const __m128i good = _mm_or_si128(_mm_or_si128(ascii, letterSecond), _mm_and_si128(lead, isSecond(next)));
  if (_mm_movemask_epi8(good) != 0xFFFF) return false;
  // А..п are 0xC0..0xEF, the second byte plus 0x30; р..я 0xF0..0xFF, the second byte plus 0x70.
  const __m128i delta =
      _mm_and_si128(letterSecond, _mm_or_si128(_mm_set1_epi8(0x30), _mm_and_si128(afterD1, _mm_set1_epi8(0x40))));
  const __m128i bytes = _mm_add_epi8(v, delta);
  const auto keep = static_cast<unsigned>(~_mm_movemask_epi8(lead)) & 0xFFFF;
  Write8(bytes, keep & 0xFF, to);
  Write8(_mm_srli_si128(bytes, 8), keep >> 8, to);
  return true;
}

// The blocks, with the instructions of SSSE3.
__attribute__((target("ssse3"))) void Blocks(char* text, std::size_t size, std::size_t& read, std::size_t& written,
                                             unsigned char& before) noexcept {
  char* to = text + written;
  // The block's bytes are loaded before any is written, and the byte after it is read
  // before: the bytes written stay within those read.
  while (read + kBlock < size) {
    const auto last = static_cast<unsigned char>(text[read + kBlock - 1]);
    const auto after = static_cast<unsigned char>(text[read + kBlock]);
    if (!Block(text + read, before, after, to)) break;
    before = last;
    read += kBlock;
  }
  written = static_cast<std::size_t>(to - text);
}

}  // namespace

void Cp1251Blocks(char* text, std::size_t size, std::size_t& read, std::size_t& written,
                  unsigned char& before) noexcept {
  static const bool kSupported = __builtin_cpu_supports("ssse3");
  if (kSupported) Blocks(text, size, read, written, before);
}

#else

void Cp1251Blocks(char*, std::size_t, std::size_t&, std::size_t&, unsigned char&) noexcept {}

#endif

}  // namespace sumtext::cli
