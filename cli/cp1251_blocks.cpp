#include "cli/cp1251_blocks.h"

#include <array>
#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define SUMTEXT_CLI_BLOCKS 1
#endif

namespace sumtext::cli {

#ifdef SUMTEXT_CLI_BLOCKS
namespace {

// For each mask of eight bytes to keep, the shuffle that moves them to the front, and how many
// they are.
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

#define SUMTEXT_CLI_AVX2 __attribute__((target("avx2")))

// Writes the bytes of the low half of bytes that keep marks, in order, at to: eight bytes are
// stored, of which the ones after those kept are overwritten next.
SUMTEXT_CLI_AVX2 void Write8(__m128i bytes, unsigned keep, char*& to) noexcept {
  const Compaction& compaction = kCompactions[keep];
  const __m128i shuffle = _mm_cvtsi64_si128(static_cast<long long>(compaction.shuffle));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_shuffle_epi8(bytes, shuffle));
  to += compaction.count;
}

SUMTEXT_CLI_AVX2 __m256i Bytes(char c) noexcept { return _mm256_set1_epi8(c); }

SUMTEXT_CLI_AVX2 __m256i Load(const char* from) noexcept {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
}

// Which bytes of v are a second byte, 0x80..0xBF.
SUMTEXT_CLI_AVX2 __m256i Seconds(__m256i v) noexcept {
  return _mm256_cmpeq_epi8(_mm256_and_si256(v, Bytes('\xC0')), Bytes('\x80'));
}

// The block of thirty-two bytes at from (with the byte before it and the byte after it): false,
// writing nothing, when it holds anything but ASCII and the bytes of whole letters А..я.
SUMTEXT_CLI_AVX2 bool Block(const char* from, char*& to) noexcept {
  const __m256i v = Load(from);
  const __m256i prev = Load(from - 1);
  const __m256i ascii = _mm256_cmpgt_epi8(v, Bytes(-1));
  const __m256i lead = _mm256_cmpeq_epi8(_mm256_and_si256(v, Bytes('\xFE')), Bytes('\xD0'));
  const __m256i afterD0 = _mm256_cmpeq_epi8(prev, Bytes('\xD0'));
  const __m256i afterD1 = _mm256_cmpeq_epi8(prev, Bytes('\xD1'));
  // The second byte as 0x00..0x3F: А..п follow 0xD0 as 0x90..0xBF, р..я follow 0xD1 as
  // 0x80..0x8F; Ё and ё (0xD0 0x81, 0xD1 0x91) are outside both.
  const __m256i low = _mm256_xor_si256(v, Bytes('\x80'));
  const __m256i inAp = _mm256_andnot_si256(_mm256_cmpgt_epi8(Bytes(0x10), low), afterD0);
  const __m256i inRya = _mm256_andnot_si256(_mm256_cmpgt_epi8(low, Bytes(0x0F)), afterD1);
  const __m256i second = _mm256_and_si256(Seconds(v), _mm256_or_si256(inAp, inRya));
  const __m256i wholeLead = _mm256_and_si256(lead, Seconds(Load(from + 1)));
  const __m256i good = _mm256_or_si256(_mm256_or_si256(ascii, second), wholeLead);
  if (_mm256_movemask_epi8(good) != -1) return false;
  // А..п are 0xC0..0xEF, the second byte plus 0x30; р..я 0xF0..0xFF, the second byte plus 0x70.
  const __m256i delta = _mm256_and_si256(second, _mm256_or_si256(Bytes(0x30), _mm256_and_si256(afterD1, Bytes(0x40))));
  const __m256i bytes = _mm256_add_epi8(v, delta);
  const auto keep = ~static_cast<uint32_t>(_mm256_movemask_epi8(lead));
  const __m128i first = _mm256_castsi256_si128(bytes);
  const __m128i last = _mm256_extracti128_si256(bytes, 1);
  Write8(first, keep & 0xFF, to);
  Write8(_mm_srli_si128(first, 8), (keep >> 8) & 0xFF, to);
  Write8(last, (keep >> 16) & 0xFF, to);
  Write8(_mm_srli_si128(last, 8), keep >> 24, to);
  return true;
}

#define SUMTEXT_CLI_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi2,popcnt")))

SUMTEXT_CLI_AVX512 __m512i WideBytes(char c) noexcept { return _mm512_set1_epi8(c); }

// The same for sixty-four bytes, with the masks and the compression of AVX-512. The masks are
// whole numbers, a bit a byte: the masks of the byte before each and after each are shifts.
SUMTEXT_CLI_AVX512 bool WideBlock(const char* from, char*& to) noexcept {
  const __m512i v = _mm512_loadu_si512(from);
  const auto high = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
  const uint64_t ascii = ~_cvtmask64_u64(_mm512_movepi8_mask(v));
  // 0x80..0xBF are the bytes below 0xC0 read as signed, -64.
  const uint64_t second = _cvtmask64_u64(_mm512_cmplt_epi8_mask(v, WideBytes('\xC0')));
  const uint64_t d0 = _cvtmask64_u64(_mm512_cmpeq_epi8_mask(v, WideBytes('\xD0')));
  const uint64_t d1 = _cvtmask64_u64(_mm512_cmpeq_epi8_mask(v, WideBytes('\xD1')));
  const uint64_t from90 = _cvtmask64_u64(_mm512_cmpge_epu8_mask(v, WideBytes('\x90')));
  const uint64_t afterD0 = d0 << 1 | static_cast<uint64_t>(from[-1] == '\xD0');
  const uint64_t afterD1 = d1 << 1 | static_cast<uint64_t>(from[-1] == '\xD1');
  const uint64_t beforeSecond = second >> 1 | static_cast<uint64_t>(high(from[64])) << 63;
  // А..п follow 0xD0 as 0x90..0xBF, р..я follow 0xD1 as 0x80..0x8F; Ё and ё (0xD0 0x81,
  // 0xD1 0x91) are outside both.
  const uint64_t ap = second & afterD0 & from90;
  const uint64_t rya = second & afterD1 & ~from90;
  const uint64_t lead = d0 | d1;
  if ((ascii | ap | rya | (lead & beforeSecond)) != ~uint64_t{0}) return false;
  // А..п are 0xC0..0xEF, the second byte plus 0x30; р..я 0xF0..0xFF, the second byte plus 0x70.
  const __m512i letters = _mm512_mask_add_epi8(_mm512_mask_add_epi8(v, _cvtu64_mask64(ap), v, WideBytes(0x30)),
                                               _cvtu64_mask64(rya), v, WideBytes(0x70));
  _mm512_storeu_si512(to, _mm512_maskz_compress_epi8(_cvtu64_mask64(~lead), letters));
  to += _mm_popcnt_u64(~lead);
  return true;
}

// Converts blocks of `width` bytes by block while it takes them.
template <std::size_t width, bool (*block)(const char*, char*&) noexcept>
void Blocks(std::string_view utf8, char* out, std::size_t& read, std::size_t& written) noexcept {
  // In locals, as the stores of a block could write over whatever read and written are.
  char* to = out + written;
  std::size_t at = read;
  // The byte after a block is read with it; the stores of a block end within it.
  while (at + width < utf8.size() && block(utf8.data() + at, to)) at += width;
  read = at;
  written = static_cast<std::size_t>(to - out);
}

}  // namespace

std::size_t WidestBlock() noexcept {
  static const std::size_t kWidest =
      __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("popcnt")
          ? 64
      : __builtin_cpu_supports("avx2") ? 32
                                       : 0;
  return kWidest;
}

void Cp1251Blocks(std::string_view utf8, char* out, std::size_t& read, std::size_t& written,
                  std::size_t width) noexcept {
  if (width == 64) Blocks<64, WideBlock>(utf8, out, read, written);
  if (width == 32) Blocks<32, Block>(utf8, out, read, written);
}

#else

std::size_t WidestBlock() noexcept { return 0; }

void Cp1251Blocks(std::string_view, char*, std::size_t&, std::size_t&, std::size_t) noexcept {}

#endif

}  // namespace sumtext::cli
