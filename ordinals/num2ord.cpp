// A whole number as an ordinal: the cardinal words with the last one made ordinal.
#include <algorithm>
#include <array>
#include <cstring>

#include "numerals/detail.h"
#include "ordinals/detail.h"
#include "ordinals/ordinals.h"

namespace svNumerals {
namespace {

// Room for a cardinal head, the joined genitive of a group and an ordinal word.
constexpr std::size_t kRoom = 2 * detail::kWordsRoom + detail::kMaxOrdinalBytes;

// How a genitive word is written inside a compound ordinal.
std::string_view Joined(std::string_view word) noexcept {
  static constexpr platform::Word kOne("одного"), kOneJoined("одно");
  static constexpr platform::Word kHundred("ста"), kHundredJoined("сто");
  static constexpr platform::Word kNinety("девяноста"), kNinetyJoined("девяносто");
  if (word == kOne.view()) return kOneJoined.view();
  if (word == kHundred.view()) return kHundredJoined.view();
  if (word == kNinety.view()) return kNinetyJoined.view();
  return word;
}

// The genitive of a group 2..999 joined into one word, as the first part of a compound
// ordinal: 21 gives "двадцатиодно", 100 "сто", 90 "девяносто", 2 "двух". The words are
// joined in place; no joined word is longer than its genitive, so writing never overtakes
// reading.
char* WriteCompoundPrefix(char* out, unsigned group) noexcept {
  const char* const end = detail::WriteWords(out, group, wpR, wsMan);
  char* write = out;
  for (const char* read = out; read < end;) {
    const char* space = std::find(read, end, ' ');
    const std::string_view word = Joined(std::string_view(read, static_cast<std::size_t>(space - read)));
    std::memmove(write, word.data(), word.size());
    write += word.size();
    read = space + 1;
  }
  return write;
}

// An exact multiple of a thousand or a higher scale: the groups above the lowest non-zero
// one as a cardinal, then that group and its scale as one ordinal word.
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
    out = detail::WriteWords(out, head, wpI, wsMan);
    *out++ = ' ';
  }
  if (k != 1) out = WriteCompoundPrefix(out, k);
  return detail::WriteScaleOrdinal(out, group, pad, sex, life);
}

// The cardinal with its last word replaced by that word's ordinal.
char* WriteSimpleOrdinal(char* out, uint64_t value, enumPad pad, enumSex sex, bool life) noexcept {
  char* last = out;
  if (value != 0) {
    char* end = detail::WriteWords(out, value, wpI, wsMan);
    while (end != out && end[-1] != ' ') --end;  // back to the start of the last word
    last = end;
  }
  return detail::WriteOrdinal(last, detail::OrdinalRowOfNumber(value), pad, sex, life);
}

}  // namespace

AnsiString TOrdWord::Num2Ord(int64_t Value, enumPad Pad, enumSex Sex, bool Life) {
  if (Value < 0) {
    AnsiString none;
    detail::AppendNumber(none, {Value, wpI, wsMan, {}, {}, false});  // raises: no words for it
  }
  const auto value = static_cast<uint64_t>(Value);
  std::array<char, kRoom> text;
  const bool scale = value != 0 && value % 1000 == 0;
  char* end = scale ? WriteScaleOrdinal(text.data(), value, Pad, Sex, Life)
                          : WriteSimpleOrdinal(text.data(), value, Pad, Sex, Life);
  return AnsiString(text.data(), end);
}

}  // namespace svNumerals

namespace svNumerals {

// An ordinal is an adjective: its noun stands in the singular of the case, whatever the number.
// An ordinal names one of a series — a year, an hour — so the prepositional is the one that
// follows «в»: «в двадцать первом году», «в пятом часу».
AnsiString TOrdWord::Num2Ord(int64_t Value, enumPad Pad, const TNoun& Noun) {
  AnsiString out = Num2Ord(Value, Pad, Noun.gender, Noun.animate);
  const std::string_view noun = !IsValid(Pad) ? std::string_view() : Pad == wpP ? Noun.Locative() : Noun.singular[Pad];
  if (noun.empty()) return out;
  out.reserve(out.size() + 1 + noun.size());
  out += ' ';
  out += noun;
  return out;
}

}  // namespace svNumerals
