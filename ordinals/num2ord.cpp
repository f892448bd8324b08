// A whole number as an ordinal: the cardinal words with the last one made ordinal.
#include <algorithm>
#include <array>
#include <cstring>

#include "numerals/internal/writers.h"
#include "ordinals/internal/ordinal_forms.h"
#include "ordinals/ordinal.h"
#include "platform/errors.h"

namespace svNumerals {
namespace {

using detail::Encoded;
using detail::EncodedText;

// A genitive word and how it is written inside a compound ordinal, in an encoding.
template <typename Encoding>
struct JoinedWord {
  EncodedText<Encoding, 24> genitive, joined;
};

template <typename Encoding>
constexpr JoinedWord<Encoding> kJoinedWords[] = {
    {Encoded<Encoding, 24>(platform::Word("одного").view()), Encoded<Encoding, 24>(platform::Word("одно").view())},
    {Encoded<Encoding, 24>(platform::Word("ста").view()), Encoded<Encoding, 24>(platform::Word("сто").view())},
    {Encoded<Encoding, 24>(platform::Word("девяноста").view()),
     Encoded<Encoding, 24>(platform::Word("девяносто").view())},
};

// How a genitive word is written inside a compound ordinal.
template <typename Encoding>
std::string_view Joined(std::string_view word) noexcept {
  for (const JoinedWord<Encoding>& w : kJoinedWords<Encoding>) {
    if (word == w.genitive.view()) return w.joined.view();
  }
  return word;
}

// The genitive of a group 2..999 joined into one word, as the first part of a compound
// ordinal: 21 gives "двадцатиодно", 100 "сто", 90 "девяносто", 2 "двух". The words are
// joined in place; no joined word is longer than its genitive, so writing never overtakes
// reading.
template <typename Encoding>
char* WriteCompoundPrefix(char* out, unsigned group) noexcept {
  const char* const end = detail::WriteWordsAs<Encoding>(out, group, wpR, wsMan);
  char* write = out;
  for (const char* read = out; read < end;) {
    const char* space = std::find(read, end, ' ');
    const std::string_view word = Joined<Encoding>(std::string_view(read, static_cast<std::size_t>(space - read)));
    std::memmove(write, word.data(), word.size());
    write += word.size();
    read = space + 1;
  }
  return write;
}

// An exact multiple of a thousand or a higher scale: the groups above the lowest non-zero
// one as a cardinal, then that group and its scale as one ordinal word.
template <typename Encoding>
char* WriteScaleOrdinal(char* out, uint64_t value, enumPad pad, enumSex sex, bool life) noexcept {
  int group = 1;
  uint64_t scale = 1;
  while (value / scale % 1000 == 0) {
    scale *= 1000;
    ++group;
  }
  const auto k = static_cast<unsigned>(value / scale % 1000);
  const uint64_t head = value - k * scale;
  if (head != 0) {
    out = detail::WriteWordsAs<Encoding>(out, head, wpI, wsMan);
    *out++ = ' ';
  }
  if (k != 1) out = WriteCompoundPrefix<Encoding>(out, k);
  return detail::WriteOrdinalAs<Encoding>(out, detail::OrdinalScaleRow(group), pad, sex, life);
}

// What the last word of a number's cardinal stands for, the number being 0 or having a units
// group that is not zero: the teen or the tens and units of «двадцать один» are one word each,
// «сто» stands for its hundreds only when nothing follows it.
constexpr unsigned LastWordPart(unsigned group) noexcept {
  const unsigned lastTwo = group % 100;
  if (lastTwo >= 10 && lastTwo <= 19) return lastTwo;
  if (lastTwo % 10 != 0) return lastTwo % 10;
  return lastTwo != 0 ? lastTwo : group;
}

constexpr std::array<uint16_t, 1000> kLastWordParts = [] {
  std::array<uint16_t, 1000> parts{};
  for (unsigned group = 0; group < 1000; ++group) parts[group] = static_cast<uint16_t>(LastWordPart(group));
  return parts;
}();

// The cardinal with its last word replaced by that word's ordinal: the cardinal of what comes
// before the last word, then the ordinal.
template <typename Encoding>
char* WriteSimpleOrdinal(char* out, uint64_t value, enumPad pad, enumSex sex, bool life) noexcept {
  const uint64_t head = value - kLastWordParts[value % 1000];
  if (head != 0) {
    out = detail::WriteWordsAs<Encoding>(out, head, wpI, wsMan);
    *out++ = ' ';
  }
  return detail::WriteOrdinalAs<Encoding>(out, detail::OrdinalRowOfNumber(value), pad, sex, life);
}

}  // namespace

namespace detail {

template <typename Encoding>
char* WriteOrdinalNumberAs(char* out, uint64_t value, enumPad pad, enumSex sex, bool life) noexcept {
  const bool scale = value != 0 && value % 1000 == 0;
  return scale ? WriteScaleOrdinal<Encoding>(out, value, pad, sex, life)
               : WriteSimpleOrdinal<Encoding>(out, value, pad, sex, life);
}

template char* WriteOrdinalNumberAs<Cp1251>(char*, uint64_t, enumPad, enumSex, bool) noexcept;
template char* WriteOrdinalNumberAs<Utf8>(char*, uint64_t, enumPad, enumSex, bool) noexcept;

}  // namespace detail

AnsiString Num2Ord(int64_t Value, enumPad Pad, enumSex Sex, bool Life) {
  if (Value < 0) throw platform::EInvalidOp();
  std::array<char, detail::kOrdinalRoomIn<detail::Cp1251>> text;
  char* end = detail::WriteOrdinalNumberAs<detail::Cp1251>(text.data(), static_cast<uint64_t>(Value), Pad, Sex, Life);
  return AnsiString(text.data(), end);
}

// An ordinal is an adjective: its noun stands in the singular of the case, whatever the number.
// An ordinal names one of a series — a year, an hour — so the prepositional is the one that
// follows «в»: «в двадцать первом году», «в пятом часу».
AnsiString Num2Ord(int64_t Value, enumPad Pad, const TNoun& Noun) {
  AnsiString out = Num2Ord(Value, Pad, Noun.gender, Noun.animate);
  const std::string_view noun = !IsValid(Pad) ? std::string_view() : Pad == wpP ? Noun.Locative() : Noun.singular[Pad];
  if (noun.empty()) return out;
  out.reserve(out.size() + 1 + noun.size());
  out += ' ';
  out += noun;
  return out;
}

}  // namespace svNumerals
