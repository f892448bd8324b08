// The writer of a number's ordinal in UTF-8, the core's own encoding, and the choice of its
// stem and ending.
#include <array>
#include <cstdint>

#include "sumtext/internal/ordinal_slots.h"
#include "sumtext/internal/ordinal_words.h"

namespace sumtext::detail {

int OrdinalEnding(Case grammaticalCase, Gender gender, bool animate) noexcept {
  const auto c = static_cast<unsigned>(grammaticalCase), g = static_cast<unsigned>(gender);
  if (c >= 6 || g >= 3) return 0;
  if (grammaticalCase == Case::accusative && gender == Gender::masculine && animate) return 2;
  return kEndingItem[c][g];
}

namespace {

// The row of the last word of each group 1..999, looked up rather than worked out on every call.
constexpr std::array<uint8_t, 1000> kRowOfGroup = [] {
  std::array<uint8_t, 1000> rows{};
  for (unsigned group = 1; group < 1000; ++group) {
    const unsigned lastTwo = group % 100;
    const unsigned row = lastTwo >= 10 && lastTwo <= 19 ? lastTwo
                         : lastTwo % 10 != 0            ? lastTwo % 10
                         : lastTwo != 0                 ? kFirstTen + lastTwo / 10 - 2
                                                        : kFirstHundred + group / 100 - 1;
    rows[group] = static_cast<uint8_t>(row);
  }
  return rows;
}();

}  // namespace

int OrdinalRowOfNumber(uint64_t value) noexcept { return value == 0 ? 0 : kRowOfGroup[value % 1000]; }

int OrdinalScaleRow(int group) noexcept { return static_cast<int>(std::size(kRows)) + group - 2; }

template char* WriteOrdinalAs<Utf8>(char*, int, Case, Gender, bool) noexcept;
template char* WriteOrdinalNumberAs<Utf8>(char*, uint64_t, Case, Gender, bool) noexcept;

}  // namespace sumtext::detail
