// The fast writer of a positive number in words, from slots of words prepared at compile time.
#include <array>
#include <cstring>

#include "numerals/detail.h"

namespace svNumerals::detail {
namespace {

// A few words in a slot of fixed size, so that writing them is one copy of the whole slot
// whatever their length; the bytes past size are scratch that the next write covers.
struct Slot {
  std::array<char, 31> text{};
  uint8_t size = 0;
};
constexpr std::size_t kSlotBytes = sizeof(Slot);

constexpr Slot MakeSlot(std::string_view words) {
  Slot slot;
  std::copy(words.begin(), words.end(), slot.text.begin());
  slot.size = static_cast<uint8_t>(words.size());
  return slot;
}

// The words of the groups in one case and gender: the hundreds 1..9 and the last two digits
// 1..99 joined ("двадцать один"); entry 0 of each is empty.
struct GroupSlots {
  std::array<Slot, 10> hundreds;
  std::array<Slot, 100> lastTwo;
};

// Every word of one case, so a group is at most three slots: hundreds, last two digits,
// scale word.
struct CaseSlots {
  std::array<GroupSlots, kGenderCount> groups;  // by enumSex
  std::array<std::array<Slot, 3>, 8> scales;    // by group 2..7, then by ScaleSlot
};

constexpr CaseSlots MakeCaseSlots(enumPad pad) {
  CaseSlots words;
  for (int sex = 0; sex < kGenderCount; ++sex) {
    GroupSlots& g = words.groups[sex];
    for (unsigned h = 1; h < 10; ++h) g.hundreds[h] = MakeSlot(HundredWord(h * 100, pad, enumSex(sex)));
    for (unsigned v = 1; v < 100; ++v) {
      std::array<char, kMaxTriadBytes> text{};
      const char* end = WriteTriad(text.data(), v, pad, enumSex(sex));
      g.lastTwo[v] = MakeSlot(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
    }
  }
  constexpr unsigned kAgreeing[3] = {1, 2, 5};  // numbers that take each of the three forms
  for (int g = 2; g <= 7; ++g) {
    for (int form = 0; form < 3; ++form) words.scales[g][form] = MakeSlot(ScaleWord(g, kAgreeing[form], pad));
  }
  return words;
}

constexpr std::array<CaseSlots, kCaseCount> kSlots = {
    MakeCaseSlots(wpI), MakeCaseSlots(wpR), MakeCaseSlots(wpV),
    MakeCaseSlots(wpD), MakeCaseSlots(wpT), MakeCaseSlots(wpP),
};

// The slots hold what the tables give: words that fit, never blank at either end.
constexpr bool SlotsAreSound() {
  for (const CaseSlots& c : kSlots) {
    for (const GroupSlots& g : c.groups) {
      for (unsigned v = 1; v < 100; ++v) {
        if (g.lastTwo[v].size == 0 || g.lastTwo[v].text[0] == ' ') return false;
      }
      for (unsigned h = 1; h < 10; ++h) {
        if (g.hundreds[h].size == 0) return false;
      }
    }
  }
  return true;
}
static_assert(SlotsAreSound());
static_assert(7 * 3 * (1 + kSlotBytes) + kSlotBytes <= kWordsRoom);

// Writes the words of a slot at out and returns their end; kSlotBytes bytes are written.
// Which of a scale word's three forms follows a group 1..999 (never the form after 0).
constexpr int ScaleSlot(unsigned group) noexcept { return static_cast<int>(Agreement(group, wpI, wsMan, false).slot); }

char* WriteSlot(const Slot& slot, char* out) noexcept {
  std::memcpy(out, &slot, kSlotBytes);
  return out + slot.size;
}

// Writes one group and returns the end of its words.
char* WriteGroup(const GroupSlots& w, unsigned group, char* out) noexcept {
  const unsigned hundreds = group / 100, lastTwo = group % 100;
  out = WriteSlot(w.hundreds[hundreds], out);
  *out = ' ';
  out += hundreds != 0 && lastTwo != 0;
  return WriteSlot(w.lastTwo[lastTwo], out);
}

}  // namespace

char* WriteWords(char* out, uint64_t value, enumPad pad, enumSex sex) noexcept {
  const CaseSlots& words = kSlots[pad];
  if (value < 1000) return WriteGroup(words.groups[sex], static_cast<unsigned>(value), out);
  std::array<unsigned, 7> groups;
  int count = 0;
  for (; value != 0; value /= 1000) groups[count++] = static_cast<unsigned>(value % 1000);
  char* const start = out;
  for (int i = count - 1; i >= 0; --i) {
    const unsigned group = groups[i];
    if (group == 0) continue;
    if (out != start) *out++ = ' ';
    out = WriteGroup(words.groups[i == 0 ? sex : ScaleGender(i + 1)], group, out);
    if (i == 0) break;
    *out++ = ' ';
    out = WriteSlot(words.scales[i + 1][ScaleSlot(group)], out);
  }
  return out;
}

}  // namespace svNumerals::detail
