// bench/reference_writer.h — the least work that writes the same cardinal words as the library,
// the floor its benchmarks are set against.
//
//   const bench::ReferenceWriter& reference = bench::ReferenceWriter::Get();
//   std::string out;
//   reference.Write(out, 21, sumtext::Case::genitive, sumtext::Gender::masculine);   // "двадцати одного"
//
// Every group 0..999 of every case and gender has a fixed slot with its words, every scale
// word a slot with a space on either side, so a group is one fixed-size copy and its scale word
// another; no options, no checks. The slots are filled once from the library's own output and
// the writer is proved equal to it on random numbers before any timing (CheckAgainstLibrary).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "sumtext/sumtext.h"

namespace bench {

class ReferenceWriter {
 public:
  static const ReferenceWriter& Get();

  // Appends the words of value 0 .. 2^63-1 in the case and gender.
  void Write(std::string& out, uint64_t value, sumtext::Case grammatical_case, sumtext::Gender gender) const noexcept;

 private:
  // A group's words: at most 72 bytes of UTF-8 («четырьмястами восемьюдесятью четырьмя»).
  struct GroupSlot {
    char text[79];
    uint8_t size;
  };
  // A scale word between two spaces: « квинтиллионами ».
  struct ScaleSlot {
    char text[31];
    uint8_t size;
  };
  static constexpr int kCases = 6, kGenders = 3;

  ReferenceWriter();

  std::array<std::array<std::array<GroupSlot, 1000>, kGenders>, kCases> groups_;
  std::array<std::array<std::array<ScaleSlot, 3>, 7>, kCases> scales_;  // by case, group 1..6, form
  std::array<uint8_t, 1000> forms_;                                     // the scale word's form after a group
};

// Compares the reference writer with sumtext::cardinal_to on count random numbers of every
// length in every case and gender; returns an empty string when all agree, else the first
// number that differs with both texts.
std::string CheckAgainstLibrary(std::size_t count);

}  // namespace bench
