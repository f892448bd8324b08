// The fast writer of a positive number in words, from slots of words prepared at compile time.
// One writer serves two table sets (numerals/internal/writers.h): the Windows-1251 words of
// the tables as they are, and the same words transcoded to UTF-8 at compile time.
#include <array>
#include <cstring>
#include <type_traits>

#include "numerals/internal/word_tables.h"
#include "numerals/internal/writers.h"

namespace svNumerals::detail {
namespace {

// A few words in a slot of fixed size, so that writing them is one copy of the whole slot
// whatever their length; the bytes past size are scratch that the next write covers. One
// word (a hundred, a scale word with a space on either side) fits in 31 bytes in either
// encoding; the last two digits of a group are two words and need Encoding::kSlotText.
template <typename Encoding, std::size_t Capacity = Encoding::kSlotText>
using Slot = EncodedText<Encoding, Capacity>;

template <typename Encoding>
using WordSlot = Slot<Encoding, 31>;

template <typename Encoding, std::size_t Capacity = Encoding::kSlotText>
constexpr Slot<Encoding, Capacity> MakeSlot(std::string_view words) {
  return Encoded<Encoding, Capacity>(words);
}

// The words of the groups in one case and gender: the hundreds 1..9 and the last two digits
// 1..99 joined ("двадцать один"); entry 0 of each is empty.
template <typename Encoding>
struct GroupSlots {
  std::array<WordSlot<Encoding>, 10> hundreds;
  std::array<Slot<Encoding>, 100> lastTwo;
};

// Every word of one case, so a group is at most three slots: hundreds, last two digits,
// scale word; and zero, which no group has.
template <typename Encoding>
struct CaseSlots {
  std::array<GroupSlots<Encoding>, kGenderCount> groups;  // by enumSex
  // By group 2..7, then by the form: the scale word with a space on either side, " тысяч ".
  std::array<std::array<WordSlot<Encoding>, 3>, 8> scales;
  std::array<WordSlot<Encoding>, kGenderCount> zero;
};

template <typename Encoding>
constexpr CaseSlots<Encoding> MakeCaseSlots(enumPad pad) {
  CaseSlots<Encoding> words;
  for (int sex = 0; sex < kGenderCount; ++sex) {
    GroupSlots<Encoding>& g = words.groups[sex];
    for (unsigned h = 1; h < 10; ++h) {
      g.hundreds[h] = MakeSlot<Encoding, 31>(HundredWord(h * 100, pad, enumSex(sex)));
    }
    for (unsigned v = 1; v < 100; ++v) {
      std::array<char, kMaxTriadBytes> text{};
      const char* end = WriteTriad(text.data(), v, pad, enumSex(sex));
      g.lastTwo[v] = MakeSlot<Encoding>(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
    }
    words.zero[sex] = MakeSlot<Encoding, 31>(DigitWord(0, pad, enumSex(sex)));
  }
  constexpr unsigned kAgreeing[3] = {1, 2, 5};  // numbers that take each of the three forms
  for (int g = 2; g <= 7; ++g) {
    for (int form = 0; form < 3; ++form) {
      const std::string_view word = ScaleWord(g, kAgreeing[form], pad);
      std::array<char, 32> spaced{};
      spaced[0] = ' ';
      std::copy(word.begin(), word.end(), spaced.begin() + 1);
      spaced[word.size() + 1] = ' ';
      words.scales[g][form] = MakeSlot<Encoding, 31>(std::string_view(spaced.data(), word.size() + 2));
    }
  }
  return words;
}

// One constant for each case, so that no single one makes the compiler evaluate too much.
template <typename Encoding, enumPad Pad>
constexpr CaseSlots<Encoding> kCaseSlots = MakeCaseSlots<Encoding>(Pad);

template <typename Encoding>
constexpr std::array<const CaseSlots<Encoding>*, kCaseCount> kSlots = {
    &kCaseSlots<Encoding, wpI>, &kCaseSlots<Encoding, wpR>, &kCaseSlots<Encoding, wpV>,
    &kCaseSlots<Encoding, wpD>, &kCaseSlots<Encoding, wpT>, &kCaseSlots<Encoding, wpP>,
};

// The slots hold what the tables give: words that fit, never blank at either end.
template <typename Encoding>
constexpr bool SlotsAreSound() {
  for (const CaseSlots<Encoding>* c : kSlots<Encoding>) {
    for (const GroupSlots<Encoding>& g : c->groups) {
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
static_assert(SlotsAreSound<Cp1251>() && SlotsAreSound<Utf8>());
// Seven groups of three slots, each after a space, and the scratch of the last slot; then a
// space and the slot of a final "одного".
static_assert(std::size_t{7} * 3 * (1 + sizeof(Slot<Cp1251>)) + 1 + sizeof(Slot<Cp1251>) <= kWordsRoom);
static_assert(std::size_t{7} * 3 * (1 + sizeof(Slot<Utf8>)) + 1 + sizeof(Slot<Utf8>) <= kUtf8WordsRoom);

// Which of a scale word's three forms follows each group 1..999 (never the form after 0).
constexpr std::array<uint8_t, 1000> kScaleForms = [] {
  std::array<uint8_t, 1000> forms{};
  for (unsigned g = 1; g < 1000; ++g) forms[g] = static_cast<uint8_t>(Agreement(g, wpI, wsMan, false).slot);
  return forms;
}();

// Every group 1..999 of one case and gender in a slot of its own, so that writing a group is one
// fixed-size copy; a group's words are at most a hundreds slot, a space and the slot of the
// last two digits. UTF-8 only: the 80 KB of a table pay where the words are many.
struct WholeGroups {
  std::array<Slot<Utf8, sizeof(WordSlot<Utf8>) + Utf8::kSlotText>, 1000> groups;
};

template <enumPad Pad, enumSex Sex>
constexpr WholeGroups MakeWholeGroups() {
  WholeGroups whole{};
  const GroupSlots<Utf8>& w = kCaseSlots<Utf8, Pad>.groups[Sex];
  for (unsigned group = 1; group < 1000; ++group) {
    const unsigned hundreds = group / 100, lastTwo = group % 100;
    const std::string_view h = w.hundreds[hundreds].view(), t = w.lastTwo[lastTwo].view();
    auto& slot = whole.groups[group];
    std::size_t n = 0;
    for (const char c : h) slot.text[n++] = c;
    if (!h.empty() && !t.empty()) slot.text[n++] = ' ';
    for (const char c : t) slot.text[n++] = c;
    slot.size = static_cast<uint8_t>(n);
  }
  return whole;
}

// One constant for each case and gender, so that no single one makes the compiler evaluate
// too much.
template <enumPad Pad, enumSex Sex>
constexpr WholeGroups kWholeGroups = MakeWholeGroups<Pad, Sex>();

// Whether two genders or cases have the same words for every group.
constexpr bool SameGroups(const GroupSlots<Utf8>& a, const GroupSlots<Utf8>& b) {
  for (unsigned h = 0; h < 10; ++h) {
    if (a.hundreds[h].view() != b.hundreds[h].view()) return false;
  }
  for (unsigned v = 0; v < 100; ++v) {
    if (a.lastTwo[v].view() != b.lastTwo[v].view()) return false;
  }
  return true;
}

// The table of a case and gender, shared where the words are the same: the neuter of the
// oblique cases is the masculine, the accusative without animacy the nominative, so twelve
// tables serve the eighteen.
template <enumPad Pad, enumSex Sex>
constexpr const WholeGroups* WholeGroupsFor() {
  if constexpr (Sex == wsNone &&
                SameGroups(kCaseSlots<Utf8, Pad>.groups[wsMan], kCaseSlots<Utf8, Pad>.groups[wsNone])) {
    return WholeGroupsFor<Pad, wsMan>();
  } else if constexpr (Pad == wpV && SameGroups(kCaseSlots<Utf8, wpI>.groups[Sex], kCaseSlots<Utf8, wpV>.groups[Sex])) {
    return WholeGroupsFor<wpI, Sex>();
  } else {
    return &kWholeGroups<Pad, Sex>;
  }
}

template <enumPad Pad>
constexpr std::array<const WholeGroups*, kGenderCount> kWholeGroupsOfCase = {
    WholeGroupsFor<Pad, wsMan>(), WholeGroupsFor<Pad, wsWoman>(), WholeGroupsFor<Pad, wsNone>()};

constexpr std::array<std::array<const WholeGroups*, kGenderCount>, kCaseCount> kWholeGroupsOf = {
    kWholeGroupsOfCase<wpI>, kWholeGroupsOfCase<wpR>, kWholeGroupsOfCase<wpV>,
    kWholeGroupsOfCase<wpD>, kWholeGroupsOfCase<wpT>, kWholeGroupsOfCase<wpP>,
};

// Writes the words of a slot at out and returns their end; the whole slot is written.
template <typename Encoding, std::size_t Capacity>
char* WriteSlot(const Slot<Encoding, Capacity>& slot, char* out) noexcept {
  std::memcpy(out, &slot, sizeof slot);
  return out + slot.size;
}

// Writes one group and returns the end of its words.
template <typename Encoding>
char* WriteGroup(const GroupSlots<Encoding>& w, unsigned group, char* out) noexcept {
  const unsigned hundreds = group / 100, lastTwo = group % 100;
  out = WriteSlot(w.hundreds[hundreds], out);
  *out = ' ';
  out += hundreds != 0 && lastTwo != 0;
  return WriteSlot(w.lastTwo[lastTwo], out);
}

// The groups of three digits of a number from the units up, and how many there are up to the
// highest that is not zero. The number is cut into three parts below 10^9 first, so that the
// groups come from independent 32-bit divisions rather than one long chain of 64-bit ones.
int SplitGroups(uint64_t value, std::array<unsigned, 7>& groups) noexcept {
  constexpr uint32_t kBillion = 1'000'000'000;
  const uint64_t high = value / kBillion;
  const auto low = static_cast<uint32_t>(value - high * kBillion);
  const auto top = static_cast<uint32_t>(high / kBillion);
  const auto middle = static_cast<uint32_t>(high - uint64_t{top} * kBillion);
  groups = {low % 1000, low / 1000 % 1000, low / 1'000'000, middle % 1000, middle / 1000 % 1000, middle / 1'000'000,
            top};
  int count = 7;
  while (count > 1 && groups[count - 1] == 0) --count;
  return count;
}

// Writes one group 1..999 of the gender: in UTF-8 its whole slot, in Windows-1251 the slots of
// its hundreds and its last two digits.
template <typename Encoding>
char* WriteGroupOf(const CaseSlots<Encoding>& words, enumPad pad, enumSex sex, unsigned group, char* out) noexcept {
  if constexpr (std::is_same_v<Encoding, Utf8>) {
    return WriteSlot(kWholeGroupsOf[pad][sex]->groups[group], out);
  } else {
    (void)pad;
    return WriteGroup(words.groups[sex], group, out);
  }
}

template <typename Encoding>
char* WriteWordsIn(char* out, uint64_t value, enumPad pad, enumSex sex) noexcept {
  const CaseSlots<Encoding>& words = *kSlots<Encoding>[pad];
  if (value < 1000) return WriteGroupOf(words, pad, sex, static_cast<unsigned>(value), out);
  if (value < 1'000'000) {  // thousands and units: two groups from one 32-bit division
    const auto v = static_cast<uint32_t>(value);
    const unsigned thousands = v / 1000, units = v % 1000;
    out = WriteGroupOf(words, pad, ScaleGender(2), thousands, out);
    out = WriteSlot(words.scales[2][kScaleForms[thousands]], out);
    return units == 0 ? out - 1 : WriteGroupOf(words, pad, sex, units, out);
  }
  std::array<unsigned, 7> groups;
  const int count = SplitGroups(value, groups);
  // Each group above the units ends with its scale word between two spaces; the highest is
  // not zero, so something is written before the units group.
  for (int i = count - 1; i >= 1; --i) {
    const unsigned group = groups[i];
    if (group == 0) continue;
    out = WriteGroupOf(words, pad, ScaleGender(i + 1), group, out);
    out = WriteSlot(words.scales[i + 1][kScaleForms[group]], out);
  }
  if (groups[0] == 0) return out - 1;  // no units: the space after the last scale word goes
  return WriteGroupOf(words, pad, sex, groups[0], out);
}

}  // namespace

char* WriteWords(char* out, uint64_t value, enumPad pad, enumSex sex) noexcept {
  return WriteWordsIn<Cp1251>(out, value, pad, sex);
}

template <typename Encoding>
char* WriteWordsAs(char* out, uint64_t value, enumPad pad, enumSex sex) noexcept {
  return WriteWordsIn<Encoding>(out, value, pad, sex);
}

template char* WriteWordsAs<Cp1251>(char*, uint64_t, enumPad, enumSex) noexcept;
template char* WriteWordsAs<Utf8>(char*, uint64_t, enumPad, enumSex) noexcept;

namespace {

// A group's words: a hundreds slot, a space and the slot of the last two digits.
template <typename Encoding>
constexpr std::size_t kGroupRoom = sizeof(WordSlot<Encoding>) + 1 + sizeof(Slot<Encoding>);

template <typename Encoding>
void AppendGroup(std::string& out, unsigned group, enumPad pad, enumSex sex) {
  if constexpr (std::is_same_v<Encoding, Utf8>) {
    const auto& slot = kWholeGroupsOf[pad][sex]->groups[group];
    out.append(slot.text.data(), slot.size);
  } else {
    std::array<char, kGroupRoom<Encoding>> text;
    const char* end = WriteGroup(kSlots<Encoding>[pad] -> groups[sex], group, text.data());
    out.append(text.data(), static_cast<std::size_t>(end - text.data()));
  }
}

// Kept out of AppendWordsAs, so that the short path of one group does not pay for the frame
// of the long one.
template <typename Encoding>
[[gnu::noinline]] void AppendLong(std::string& out, uint64_t value, enumPad pad, enumSex sex) {
  std::array<char, kWordsRoomIn<Encoding>> text;
  const char* end = WriteWordsIn<Encoding>(text.data(), value, pad, sex);
  out.append(text.data(), static_cast<std::size_t>(end - text.data()));
}

}  // namespace

template <typename Encoding>
void AppendWordsAs(std::string& out, uint64_t value, enumPad pad, enumSex sex) {
  if (value < 1000) return AppendGroup<Encoding>(out, static_cast<unsigned>(value), pad, sex);
  AppendLong<Encoding>(out, value, pad, sex);
}

template void AppendWordsAs<Cp1251>(std::string&, uint64_t, enumPad, enumSex);
template void AppendWordsAs<Utf8>(std::string&, uint64_t, enumPad, enumSex);

template <typename Encoding>
char* WriteNumeralAs(char* out, uint64_t value, const TAgreement& agreement, enumSex sex) noexcept {
  const auto& slots = kSlots<Encoding>;
  if (value == 0) return WriteSlot(slots[agreement.numeralPad]->zero[sex], out);
  if (!agreement.lastOneGenitive) return WriteWordsIn<Encoding>(out, value, agreement.numeralPad, sex);
  if (value > 1) {
    out = WriteWordsIn<Encoding>(out, value - 1, agreement.numeralPad, sex);
    *out++ = ' ';
  }
  return WriteSlot(slots[wpR]->groups[sex].lastTwo[1], out);
}

template char* WriteNumeralAs<Cp1251>(char*, uint64_t, const TAgreement&, enumSex) noexcept;
template char* WriteNumeralAs<Utf8>(char*, uint64_t, const TAgreement&, enumSex) noexcept;

}  // namespace svNumerals::detail
