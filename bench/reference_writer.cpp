// The reference writer's slots, filled from the library's words, and its one loop.
#include "reference_writer.h"

#include <cstring>
#include <random>
#include <stdexcept>

namespace bench {
namespace {

using sumtext::Case;
using sumtext::Gender;

// Indexed by group: entry k is 1000 to the power k. Five times the last entry, the largest product
// formed below, still fits in int64_t.
constexpr uint64_t kThousands[] = {
    1, 1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000, 1'000'000'000'000'000, 1'000'000'000'000'000'000};

// Тысяча is feminine, the higher scale words masculine.
constexpr Gender ScaleGender(int group) { return group == 1 ? Gender::feminine : Gender::masculine; }

// The form of the scale word after a group: one (1, 21), a few (2..4, 22..24), many.
constexpr uint8_t FormAfter(unsigned group) {
  const unsigned lastTwo = group % 100, last = group % 10;
  // Must come before the test of the last digit: 112 ends in 2 but takes form 2, while 122 takes
  // form 1.
  if (lastTwo >= 11 && lastTwo <= 14) return 2;
  return last == 1 ? 0 : last >= 2 && last <= 4 ? 1 : 2;
}

template <class Slot>
void Fill(Slot& slot, const std::string& words) {
  // Throws instead of cutting the words short. The slots are under 256 bytes, so an accepted
  // length fits in the uint8_t.
  if (words.size() >= sizeof slot.text) throw std::logic_error("a reference slot is too small for '" + words + "'");
  std::memcpy(slot.text, words.data(), words.size());
  slot.size = static_cast<uint8_t>(words.size());
}

}  // namespace

const ReferenceWriter& ReferenceWriter::Get() {
  static const ReferenceWriter writer;
  return writer;
}

ReferenceWriter::ReferenceWriter() {
  for (unsigned g = 0; g < 1000; ++g) forms_[g] = FormAfter(g);
  for (int c = 0; c < kCases; ++c) {
    const auto grammaticalCase = static_cast<Case>(c);
    for (int s = 0; s < kGenders; ++s) {
      for (unsigned g = 0; g < 1000; ++g) {
        // Slot 0 holds the word for zero, which Write uses only when the whole value is 0.
        Fill(groups_[c][s][g], sumtext::cardinal(g, grammaticalCase, static_cast<Gender>(s)));
      }
    }
    // The scale word is what follows the words of its count: «двух тысяч» less «двух».
    constexpr unsigned kCounts[3] = {1, 2, 5};
    // Starts at 1 because the units have no scale word; index 0 of scales_ is never read.
    for (int k = 1; k <= 6; ++k) {
      for (int form = 0; form < 3; ++form) {
        const auto count = static_cast<int64_t>(kCounts[form]);
        const std::string whole = sumtext::cardinal(count * static_cast<int64_t>(kThousands[k]), grammaticalCase);
        // The count must have the gender of the scale word, or the prefix would not match: «две
        // тысячи», but «два миллиона».
        const std::string head = sumtext::cardinal(count, grammaticalCase, ScaleGender(k));
        if (whole.compare(0, head.size() + 1, head + ' ') != 0)
          throw std::logic_error("no scale word in '" + whole + "'");
        // The cut keeps the space before the word and one is added after it, so Write needs no
        // separators of its own.
        Fill(scales_[c][k][form], whole.substr(head.size()) + ' ');
      }
    }
  }
}

void ReferenceWriter::Write(std::string& out, uint64_t value, Case grammaticalCase, Gender gender) const noexcept {
  const auto c = static_cast<std::size_t>(grammaticalCase);
  const auto& unitGroups = groups_[c][static_cast<std::size_t>(gender)];
  // Also the only path for 0: further down, a value with no group written would step back before
  // the start of text.
  if (value < 1000) {
    const GroupSlot& slot = unitGroups[value];
    out.append(slot.text, slot.size);
    return;
  }
  // Room for seven whole slot pairs, since each copy writes a full slot even where the words are
  // short.
  char text[7 * (sizeof(GroupSlot) + sizeof(ScaleSlot))];
  char* at = text;
  const auto scaled = [&](unsigned group, int scale) {
    if (group == 0) return;
    const GroupSlot& words = groups_[c][static_cast<std::size_t>(ScaleGender(scale))][group];
    // The copy has a constant size; at then moves by the real length, and the next copy overwrites
    // the surplus.
    std::memcpy(at, &words, sizeof words);
    at += words.size;
    const ScaleSlot& word = scales_[c][scale][forms_[group]];
    std::memcpy(at, &word, sizeof word);
    at += word.size;
  };
  // The groups come from parts below 10^9, each cut by 32-bit divisions.
  constexpr uint64_t kBillion = 1'000'000'000;
  auto low = static_cast<uint32_t>(value);
  if (value >= kBillion) {
    const uint64_t high = value / kBillion;
    low = static_cast<uint32_t>(value - high * kBillion);
    // For 1 234 567 890 123 456 789, high is 1 234 567 890 and low 123 456 789; top becomes 1 and
    // middle 234 567 890, which splits into 234, 567 and 890.
    const auto top = static_cast<uint32_t>(high / kBillion);
    const auto middle = static_cast<uint32_t>(high - top * kBillion);
    scaled(top, 6);
    scaled(middle / 1'000'000, 5);
    scaled(middle / 1000 % 1000, 4);
    scaled(middle % 1000, 3);
  }
  scaled(low / 1'000'000, 2);
  scaled(low / 1000 % 1000, 1);
  const unsigned units = low % 1000;
  if (units == 0) {
    --at;  // no units: the space after the last scale word goes
  } else {
    std::memcpy(at, &unitGroups[units], sizeof(GroupSlot));
    at += unitGroups[units].size;
  }
  out.append(text, static_cast<std::size_t>(at - text));
}

std::string CheckAgainstLibrary(std::size_t count) {
  const ReferenceWriter& reference = ReferenceWriter::Get();
  std::mt19937_64 random(1);
  std::string ours, theirs;
  for (std::size_t i = 0; i < count; ++i) {
    // Every length from 1 to 19 digits as often, so short numbers are checked as well as long.
    const int digits = 1 + static_cast<int>(i % 19);
    // The draw is below 10^digits, so three digits means 0 to 999. Nineteen uses INT64_MAX
    // instead, which keeps the cast to int64_t in range.
    uint64_t limit = 1;
    for (int d = 0; d < digits && limit <= UINT64_MAX / 10; ++d) limit *= 10;
    const uint64_t value = random() % (digits == 19 ? uint64_t{INT64_MAX} : limit);
    // The case changes every 19 numbers and the gender every 114, so 342 numbers cover each
    // combination once.
    const auto grammaticalCase = static_cast<Case>(i / 19 % 6);
    const auto gender = static_cast<Gender>(i / 114 % 3);
    ours.clear();
    theirs.clear();
    reference.Write(ours, value, grammaticalCase, gender);
    sumtext::cardinal_to(theirs, static_cast<int64_t>(value), grammaticalCase, gender);
    if (ours != theirs) return std::to_string(value) + ": reference '" + ours + "', library '" + theirs + "'";
  }
  return {};
}

}  // namespace bench
