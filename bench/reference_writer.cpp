// The reference writer's slots, filled from the library's words, and its one loop.
#include "reference_writer.h"

#include <cstring>
#include <random>
#include <stdexcept>

namespace bench {
namespace {

using sumtext::Case;
using sumtext::Gender;

constexpr uint64_t kThousands[] = {
    1, 1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000, 1'000'000'000'000'000, 1'000'000'000'000'000'000};

// Тысяча is feminine, the higher scale words masculine.
constexpr Gender ScaleGender(int group) { return group == 1 ? Gender::feminine : Gender::masculine; }

// The form of the scale word after a group: one (1, 21), a few (2..4, 22..24), many.
constexpr uint8_t FormAfter(unsigned group) {
  const unsigned lastTwo = group % 100, last = group % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return 2;
  return last == 1 ? 0 : last >= 2 && last <= 4 ? 1 : 2;
}

template <class Slot>
void Fill(Slot& slot, const std::string& words) {
  if (words.size() >= sizeof slot.text) throw std::logic_error("a reference slot is too small for '" + words + "'");
  std::memcpy(slot.text, words.data(), words.size());
  slot.size = static_cast<uint8_t>(words.size());
}

// The groups of three digits from the units up, and how many up to the highest non-zero one.
int Split(uint64_t value, unsigned (&groups)[7]) noexcept {
  int count = 0;
  do {
    groups[count++] = static_cast<unsigned>(value % 1000);
    value /= 1000;
  } while (value != 0);
  return count;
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
        Fill(groups_[c][s][g], sumtext::cardinal(g, grammaticalCase, static_cast<Gender>(s)));
      }
    }
    // The scale word is what follows the words of its count: «двух тысяч» less «двух».
    constexpr unsigned kCounts[3] = {1, 2, 5};
    for (int k = 1; k <= 6; ++k) {
      for (int form = 0; form < 3; ++form) {
        const auto count = static_cast<int64_t>(kCounts[form]);
        const std::string whole = sumtext::cardinal(count * static_cast<int64_t>(kThousands[k]), grammaticalCase);
        const std::string head = sumtext::cardinal(count, grammaticalCase, ScaleGender(k));
        if (whole.compare(0, head.size() + 1, head + ' ') != 0)
          throw std::logic_error("no scale word in '" + whole + "'");
        Fill(scales_[c][k][form], whole.substr(head.size()) + ' ');
      }
    }
  }
}

void ReferenceWriter::Write(std::string& out, uint64_t value, Case grammaticalCase, Gender gender) const noexcept {
  const auto c = static_cast<std::size_t>(grammaticalCase);
  const auto& units = groups_[c][static_cast<std::size_t>(gender)];
  if (value < 1000) {
    const GroupSlot& slot = units[value];
    out.append(slot.text, slot.size);
    return;
  }
  unsigned groups[7];
  const int count = Split(value, groups);
  char text[7 * (sizeof(GroupSlot) + sizeof(ScaleSlot))];
  char* at = text;
  for (int i = count - 1; i >= 1; --i) {
    const unsigned group = groups[i];
    if (group == 0) continue;
    const GroupSlot& words = groups_[c][static_cast<std::size_t>(ScaleGender(i))][group];
    std::memcpy(at, &words, sizeof words);
    at += words.size;
    const ScaleSlot& scale = scales_[c][i][forms_[group]];
    std::memcpy(at, &scale, sizeof scale);
    at += scale.size;
  }
  if (groups[0] == 0) {
    --at;  // no units: the space after the last scale word goes
  } else {
    std::memcpy(at, &units[groups[0]], sizeof(GroupSlot));
    at += units[groups[0]].size;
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
    uint64_t limit = 1;
    for (int d = 0; d < digits && limit <= UINT64_MAX / 10; ++d) limit *= 10;
    const uint64_t value = random() % (digits == 19 ? uint64_t{INT64_MAX} : limit);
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
