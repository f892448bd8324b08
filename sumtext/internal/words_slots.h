// sumtext/internal/words_slots.h — how the writer of sumtext/internal/words_writer.h writes:
// the slots of words of every case and gender, made at compile time from the UTF-8 tables in
// an encoding, and the templates that copy them. Internal; included only by the sources that
// instantiate the writer for an encoding, since the tables of each are evaluated where it is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "sumtext/internal/agreement.h"
#include "sumtext/internal/word_tables.h"
#include "sumtext/internal/words_writer.h"

namespace sumtext::detail::words {

constexpr int Index(Case c) noexcept { return static_cast<int>(c); }
constexpr int Index(Gender g) noexcept { return static_cast<int>(g); }

// The word of a unit 0..9 and of a number 10..19 or a ten 20..90.
constexpr std::string_view DigitWord(unsigned value, Case c, Gender g) noexcept {
  if (value == 1) return kOne[Index(c)][Index(g)];
  if (value == 2) return kTwo[Index(c)][Index(g)];
  return kUnits[value][Index(c)];
}

constexpr std::string_view TensWord(unsigned value, Case c) noexcept {
  if (value <= 19) return kTeens[value - 10][Index(c)];
  return kTens[value / 10 - 2][Index(c)];
}

// The scale word of group 2..7 (thousand..quintillion) that agrees with the group's value 1..999.
constexpr std::string_view ScaleWord(int group, unsigned groupValue, Case c) noexcept {
  const auto& forms = kScales[group - 2][Index(c)];
  switch (Agreement(groupValue, c, Gender::masculine, false).slot) {
    case FormSlot::For1: return forms[0];
    case FormSlot::For234: return forms[1];
    case FormSlot::For05_9:
    case FormSlot::For0: break;
  }
  return forms[2].empty() ? forms[1] : forms[2];
}

// Thousands are feminine (одна тысяча), the higher scales masculine (один миллион).
constexpr Gender ScaleGender(int group) noexcept { return group == 2 ? Gender::feminine : Gender::masculine; }

// A few words in a slot of fixed size. One word (a hundred, a scale word with a space on
// either side) fits in 31 bytes in any encoding; the last two digits of a group are two
// words and need Encoding::kSlotText.
template <typename Encoding, std::size_t Capacity = Encoding::kSlotText>
using Slot = EncodedText<Encoding, Capacity>;

template <typename Encoding>
using WordSlot = Slot<Encoding, 31>;

// Appends UTF-8 words to a slot in the encoding, after a space when the slot has words.
template <typename Encoding, std::size_t Capacity>
constexpr void Put(Slot<Encoding, Capacity>& slot, std::string_view utf8, bool spaced = true) {
  if (utf8.empty()) return;
  if (spaced && slot.size != 0) {
    if (slot.size == Capacity) throw "a slot is too small for its words";  // stops the compilation
    slot.text[slot.size++] = ' ';
  }
  slot.size =
      static_cast<uint8_t>(slot.size + Encoding::FromUtf8(utf8, slot.text.data() + slot.size, Capacity - slot.size));
}

// The words of the last two digits 1..99, as a group writes them: ten to twenty are one word
// that holds the units as well.
template <typename Encoding>
constexpr Slot<Encoding> LastTwoSlot(unsigned lastTwo, Case c, Gender g) {
  Slot<Encoding> slot;
  const unsigned tens = lastTwo / 10, units = lastTwo % 10;
  const bool teen = lastTwo >= 10 && lastTwo <= 20;
  if (tens != 0) Put(slot, TensWord(teen ? lastTwo : tens * 10, c));
  if (units != 0 && !teen) Put(slot, DigitWord(units, c, g));
  return slot;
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
  std::array<GroupSlots<Encoding>, kGenderCount> groups;  // by Gender
  // By group 2..7, then by the form: the scale word with a space on either side, " тысяч ".
  std::array<std::array<WordSlot<Encoding>, 3>, 8> scales;
  std::array<WordSlot<Encoding>, kGenderCount> zero;
};

template <typename Encoding>
constexpr CaseSlots<Encoding> MakeCaseSlots(Case c) {
  CaseSlots<Encoding> words;
  for (int g = 0; g < kGenderCount; ++g) {
    const auto gender = static_cast<Gender>(g);
    GroupSlots<Encoding>& group = words.groups[g];
    for (unsigned h = 1; h < 10; ++h) Put(group.hundreds[h], kHundreds[h - 1][Index(c)]);
    for (unsigned v = 1; v < 100; ++v) group.lastTwo[v] = LastTwoSlot<Encoding>(v, c, gender);
    Put(words.zero[g], DigitWord(0, c, gender));
  }
  constexpr unsigned kAgreeing[3] = {1, 2, 5};  // numbers that take each of the three forms
  for (int group = 2; group <= 7; ++group) {
    for (int form = 0; form < 3; ++form) {
      WordSlot<Encoding>& slot = words.scales[group][form];
      Put(slot, " ", false);
      Put(slot, ScaleWord(group, kAgreeing[form], c), false);
      Put(slot, " ", false);
    }
  }
  return words;
}

// One constant for each case, so that no single one makes the compiler evaluate too much.
template <typename Encoding, Case C>
constexpr CaseSlots<Encoding> kCaseSlots = MakeCaseSlots<Encoding>(C);

template <typename Encoding>
constexpr std::array<const CaseSlots<Encoding>*, kCaseCount> kSlots = {
    &kCaseSlots<Encoding, Case::nominative>,   &kCaseSlots<Encoding, Case::genitive>,
    &kCaseSlots<Encoding, Case::accusative>,   &kCaseSlots<Encoding, Case::dative>,
    &kCaseSlots<Encoding, Case::instrumental>, &kCaseSlots<Encoding, Case::prepositional>,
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

// Seven groups of three slots, each after a space, and the scratch of the last slot; then a
// space and the slot of a final "одного".
template <typename Encoding>
constexpr bool RoomIsEnough() {
  return std::size_t{7} * 3 * (1 + sizeof(Slot<Encoding>)) + 1 + sizeof(Slot<Encoding>) <= Encoding::kWordsRoom;
}

// Which of a scale word's three forms follows each group 1..999 (never the form after 0).
inline constexpr std::array<uint8_t, 1000> kScaleForms = [] {
  std::array<uint8_t, 1000> forms{};
  for (unsigned g = 1; g < 1000; ++g) {
    forms[g] = static_cast<uint8_t>(Agreement(g, Case::nominative, Gender::masculine, false).slot);
  }
  return forms;
}();

// Every group 1..999 of one case and gender in a slot of its own, so that writing a group is
// one fixed-size copy. A slot is 64 bytes, one line of the cache, which holds the words of any
// group in the cases whose longest group fits in 63 (every case but the instrumental, whose
// «четырьмястами восемьюдесятью четырьмя» is 72); those cases alone have such tables. A slot
// reaches no further than a group written from three slots, which RoomIsEnough counts.
inline constexpr std::size_t kWholeGroupText = 63;

template <typename Encoding>
struct alignas(64) WholeGroups {
  std::array<Slot<Encoding, kWholeGroupText>, 1000> groups;
  static_assert(sizeof(Slot<Encoding, kWholeGroupText>) == 64 &&
                sizeof(Slot<Encoding, kWholeGroupText>) <= sizeof(WordSlot<Encoding>) + 1 + sizeof(Slot<Encoding>));
};

// The bytes of a group's words: a hundreds slot, a space and the slot of the last two digits.
template <typename Encoding>
constexpr std::size_t GroupBytes(const GroupSlots<Encoding>& w, unsigned group) {
  const std::size_t h = w.hundreds[group / 100].size, t = w.lastTwo[group % 100].size;
  return h + (h != 0 && t != 0) + t;
}

// Whether the words of every group of the case, in every gender, fit in a whole-group slot.
template <typename Encoding, Case C>
constexpr bool kWholeCase = [] {
  if (!Encoding::kWholeGroups) return false;
  for (const GroupSlots<Encoding>& w : kCaseSlots<Encoding, C>.groups) {
    for (unsigned group = 1; group < 1000; ++group) {
      if (GroupBytes(w, group) > kWholeGroupText) return false;
    }
  }
  return true;
}();

template <typename Encoding>
constexpr std::array<bool, kCaseCount> kWholeCases = {
    kWholeCase<Encoding, Case::nominative>,   kWholeCase<Encoding, Case::genitive>,
    kWholeCase<Encoding, Case::accusative>,   kWholeCase<Encoding, Case::dative>,
    kWholeCase<Encoding, Case::instrumental>, kWholeCase<Encoding, Case::prepositional>};

template <typename Encoding, Case C, Gender G>
constexpr WholeGroups<Encoding> MakeWholeGroups() {
  WholeGroups<Encoding> whole{};
  const GroupSlots<Encoding>& w = kCaseSlots<Encoding, C>.groups[Index(G)];
  for (unsigned group = 1; group < 1000; ++group) {
    const std::string_view h = w.hundreds[group / 100].view(), t = w.lastTwo[group % 100].view();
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
template <typename Encoding, Case C, Gender G>
constexpr WholeGroups<Encoding> kWholeGroups = MakeWholeGroups<Encoding, C, G>();

// Whether two genders or cases have the same words for every group.
template <typename Encoding>
constexpr bool SameGroups(const GroupSlots<Encoding>& a, const GroupSlots<Encoding>& b) {
  for (unsigned h = 0; h < 10; ++h) {
    if (a.hundreds[h].view() != b.hundreds[h].view()) return false;
  }
  for (unsigned v = 0; v < 100; ++v) {
    if (a.lastTwo[v].view() != b.lastTwo[v].view()) return false;
  }
  return true;
}

// The table of a case and gender, shared where the words are the same: the neuter of the
// oblique cases is the masculine, the accusative without animacy the nominative, so ten
// tables serve the fifteen of the cases that have them.
template <typename Encoding, Case C, Gender G>
constexpr const WholeGroups<Encoding>* WholeGroupsFor() {
  constexpr int g = Index(G), man = Index(Gender::masculine);
  if constexpr (!kWholeCase<Encoding, C>) {
    return nullptr;
  } else if constexpr (G == Gender::neuter &&
                       SameGroups(kCaseSlots<Encoding, C>.groups[man], kCaseSlots<Encoding, C>.groups[g])) {
    return WholeGroupsFor<Encoding, C, Gender::masculine>();
  } else if constexpr (C == Case::accusative && SameGroups(kCaseSlots<Encoding, Case::nominative>.groups[g],
                                                           kCaseSlots<Encoding, Case::accusative>.groups[g])) {
    return WholeGroupsFor<Encoding, Case::nominative, G>();
  } else {
    return &kWholeGroups<Encoding, C, G>;
  }
}

template <typename Encoding, Case C>
constexpr std::array<const WholeGroups<Encoding>*, kGenderCount> kWholeGroupsOfCase = {
    WholeGroupsFor<Encoding, C, Gender::masculine>(), WholeGroupsFor<Encoding, C, Gender::feminine>(),
    WholeGroupsFor<Encoding, C, Gender::neuter>()};

template <typename Encoding>
constexpr std::array<std::array<const WholeGroups<Encoding>*, kGenderCount>, kCaseCount> kWholeGroupsOf = {
    kWholeGroupsOfCase<Encoding, Case::nominative>,   kWholeGroupsOfCase<Encoding, Case::genitive>,
    kWholeGroupsOfCase<Encoding, Case::accusative>,   kWholeGroupsOfCase<Encoding, Case::dative>,
    kWholeGroupsOfCase<Encoding, Case::instrumental>, kWholeGroupsOfCase<Encoding, Case::prepositional>,
};

// Writes the words of a slot at out and returns their end; the whole slot is written.
template <typename Encoding, std::size_t Capacity>
char* WriteSlot(const Slot<Encoding, Capacity>& slot, char* out) noexcept {
  std::memcpy(out, &slot, sizeof slot);
  return out + slot.size;
}

// Writes one group from the slots of its hundreds and last two digits; returns the end of its words.
template <typename Encoding>
char* WriteGroup(const GroupSlots<Encoding>& w, unsigned group, char* out) noexcept {
  const unsigned hundreds = group / 100, lastTwo = group % 100;
  out = WriteSlot(w.hundreds[hundreds], out);
  *out = ' ';
  out += hundreds != 0 && lastTwo != 0;
  return WriteSlot(w.lastTwo[lastTwo], out);
}

// The table a group of one case and gender is written from: whole groups, in the cases that
// have them, or the slots of hundreds and of last two digits.
template <typename Encoding, typename Table>
const Table* GroupsOf(Case c, Gender g) noexcept {
  if constexpr (std::is_same_v<Table, WholeGroups<Encoding>>) {
    return kWholeGroupsOf<Encoding>[Index(c)][Index(g)];
  } else {
    return &kSlots<Encoding>[Index(c)] -> groups[Index(g)];
  }
}

template <typename Encoding>
char* WriteGroupFrom(const WholeGroups<Encoding>& table, unsigned group, char* out) noexcept {
  return WriteSlot(table.groups[group], out);
}

template <typename Encoding>
char* WriteGroupFrom(const GroupSlots<Encoding>& table, unsigned group, char* out) noexcept {
  return WriteGroup(table, group, out);
}

// Writes the groups of one number in one case: the tables are looked up once, and each group
// with its scale word is a copy of two slots. Scales are numbered as the tables number them:
// 2 thousands, 3 millions .. 7 quintillions.
template <typename Encoding, typename Table>
class GroupWriter {
 public:
  GroupWriter(Case c, Gender units) noexcept
      : words_(*kSlots<Encoding>[Index(c)]),
        units_(GroupsOf<Encoding, Table>(c, units)),
        thousands_(GroupsOf<Encoding, Table>(c, ScaleGender(2))),
        higher_(GroupsOf<Encoding, Table>(c, ScaleGender(3))) {}

  // The units group 1..999 in the number's gender.
  char* Units(unsigned group, char* out) const noexcept { return WriteGroupFrom(*units_, group, out); }

  // A group 0..999 of the scale followed by its scale word between two spaces; nothing for 0.
  template <int Scale>
  char* Scaled(unsigned group, char* out) const noexcept {
    if (group == 0) return out;
    out = WriteGroupFrom(Scale == 2 ? *thousands_ : *higher_, group, out);
    return WriteSlot(words_.scales[Scale][kScaleForms[group]], out);
  }

  // The three groups of a part 0..999 999 999 whose lowest group is of scale Low.
  template <int Low>
  char* Part(uint32_t part, char* out) const noexcept {
    out = Scaled<Low + 2>(part / 1'000'000, out);
    out = Scaled<Low + 1>(part / 1000 % 1000, out);
    return Scaled<Low>(part % 1000, out);
  }

 private:
  const CaseSlots<Encoding>& words_;
  const Table* units_;
  const Table* thousands_;
  const Table* higher_;
};

// The number is cut into parts below 10^9 first, so that its groups come from independent
// 32-bit divisions rather than one long chain of 64-bit ones, and each group is written where
// its scale is known at compile time.
template <typename Encoding, typename Table>
char* WriteWordsFrom(char* out, uint64_t value, Case c, Gender g) noexcept {
  if (value < 1000) return WriteGroupFrom(*GroupsOf<Encoding, Table>(c, g), static_cast<unsigned>(value), out);
  const GroupWriter<Encoding, Table> writer(c, g);
  if (value < 1'000'000) {  // thousands and units: two groups from one 32-bit division
    const auto v = static_cast<uint32_t>(value);
    out = writer.template Scaled<2>(v / 1000, out);
    return v % 1000 == 0 ? out - 1 : writer.Units(v % 1000, out);
  }
  constexpr uint32_t kBillion = 1'000'000'000;
  const uint64_t high = value / kBillion;
  const auto low = static_cast<uint32_t>(value - high * kBillion);
  if (high != 0) {
    const auto top = static_cast<uint32_t>(high / kBillion);  // 0..18
    out = writer.template Scaled<7>(top, out);
    out = writer.template Part<4>(static_cast<uint32_t>(high - uint64_t{top} * kBillion), out);
  }
  out = writer.template Scaled<3>(low / 1'000'000, out);
  out = writer.template Scaled<2>(low / 1000 % 1000, out);
  // Each group above the units ends with its scale word between two spaces, and one of them
  // is not zero.
  const unsigned units = low % 1000;
  return units == 0 ? out - 1 : writer.Units(units, out);
}

template <typename Encoding>
char* WriteWordsIn(char* out, uint64_t value, Case c, Gender g) noexcept {
  static_assert(SlotsAreSound<Encoding>() && RoomIsEnough<Encoding>());
  if constexpr (Encoding::kWholeGroups) {
    if (kWholeCases<Encoding>[Index(c)]) return WriteWordsFrom<Encoding, WholeGroups<Encoding>>(out, value, c, g);
  }
  return WriteWordsFrom<Encoding, GroupSlots<Encoding>>(out, value, c, g);
}

// Apart from AppendWordsAs, as AppendLong is, so that the choice between them is a jump and
// saves no registers.
template <typename Encoding>
[[gnu::noinline]] void AppendGroup(std::string& out, unsigned group, Case c, Gender g) {
  if constexpr (Encoding::kWholeGroups) {
    if (kWholeCases<Encoding>[Index(c)]) {
      const auto& slot = kWholeGroupsOf<Encoding>[Index(c)][Index(g)] -> groups[group];
      out.append(slot.text.data(), slot.size);
      return;
    }
  }
  // A group's words: a hundreds slot, a space and the slot of the last two digits.
  std::array<char, sizeof(WordSlot<Encoding>) + 1 + sizeof(Slot<Encoding>)> text;
  const char* end = WriteGroup(kSlots<Encoding>[Index(c)] -> groups[Index(g)], group, text.data());
  out.append(text.data(), static_cast<std::size_t>(end - text.data()));
}

// The frame of the long path, with its buffer, is paid only by numbers that need it; the
// writer is inlined into it.
template <typename Encoding>
[[gnu::noinline, gnu::flatten]] void AppendLong(std::string& out, uint64_t value, Case c, Gender g) {
  std::array<char, Encoding::kWordsRoom> text;
  const char* end = WriteWordsIn<Encoding>(text.data(), value, c, g);
  out.append(text.data(), static_cast<std::size_t>(end - text.data()));
}

}  // namespace sumtext::detail::words

namespace sumtext::detail {

template <typename Encoding>
char* WriteWordsAs(char* out, uint64_t value, Case grammaticalCase, Gender gender) noexcept {
  return words::WriteWordsIn<Encoding>(out, value, grammaticalCase, gender);
}

template <typename Encoding>
void AppendWordsAs(std::string& out, uint64_t value, Case grammaticalCase, Gender gender) {
  if (value < 1000) return words::AppendGroup<Encoding>(out, static_cast<unsigned>(value), grammaticalCase, gender);
  words::AppendLong<Encoding>(out, value, grammaticalCase, gender);
}

template <typename Encoding>
char* WriteNumeralAs(char* out, uint64_t value, const NounAgreement& agreement, Gender gender) noexcept {
  const auto& slots = words::kSlots<Encoding>;
  const Case numeralCase = agreement.numeralCase;
  if (value == 0) return words::WriteSlot(slots[words::Index(numeralCase)]->zero[words::Index(gender)], out);
  if (!agreement.lastOneGenitive) return words::WriteWordsIn<Encoding>(out, value, numeralCase, gender);
  if (value > 1) {
    out = words::WriteWordsIn<Encoding>(out, value - 1, numeralCase, gender);
    *out++ = ' ';
  }
  return words::WriteSlot(slots[words::Index(Case::genitive)]->groups[words::Index(gender)].lastTwo[1], out);
}

}  // namespace sumtext::detail
