// A whole number as an ordinal: the cardinal words with the last one made ordinal.
#include <cstring>

#include "numerals/detail.h"
#include "ordinals/detail.h"
#include "ordinals/ordinals.h"

namespace svNumerals {
namespace {

using detail::NumberRequest;

NumberRequest Cardinal(int64_t value, enumPad pad) { return {value, pad, wsMan, {}, {}, {}, {}}; }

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

// The genitive of a group joined into one word, as the first part of a compound ordinal:
// 21 gives "двадцатиодно", 100 "сто", 90 "девяносто", 2 "двух". The words are joined in
// place; no joined word is longer than its genitive, so writing never overtakes reading.
void AppendCompoundPrefix(AnsiString& out, unsigned group) {
  const std::size_t start = out.size();
  detail::AppendNumber(out, Cardinal(group, wpR));
  std::size_t write = start;
  for (std::size_t read = start; read < out.size();) {
    std::size_t end = out.find(' ', read);
    if (end == std::string::npos) end = out.size();
    const std::string_view word = Joined(std::string_view(out.data() + read, end - read));
    std::memmove(out.data() + write, word.data(), word.size());
    write += word.size();
    read = end + 1;
  }
  out.resize(write);
}

// An exact multiple of a thousand or a higher scale: the groups above the lowest non-zero
// one as a cardinal, then that group and its scale as one ordinal word.
void AppendScaleOrdinal(AnsiString& out, uint64_t value, enumPad pad, enumSex sex, bool life) {
  int group = 1;
  uint64_t scale = 1;
  while (value / scale % 1000 == 0) {
    scale *= 1000;
    ++group;
  }
  const unsigned k = value / scale % 1000;
  const uint64_t head = value - k * scale;
  const std::size_t start = out.size();
  if (head != 0) {
    detail::AppendNumber(out, Cardinal(static_cast<int64_t>(head), wpI));
    out += ' ';
  }
  if (k != 1) AppendCompoundPrefix(out, k);
  detail::AppendScaleOrdinal(out, group, pad, sex, life);
  detail::TrimFrom(out, start);
}

// The cardinal with its last word replaced by that word's ordinal.
void AppendSimpleOrdinal(AnsiString& out, uint64_t value, enumPad pad, enumSex sex, bool life) {
  const std::size_t start = out.size();
  detail::AppendNumber(out, Cardinal(static_cast<int64_t>(value), wpI));
  const std::size_t space = out.rfind(' ');
  out.resize(space == std::string::npos || space < start ? start : space + 1);
  detail::AppendOrdinal(out, detail::OrdinalRowOfNumber(value), pad, sex, life);
  detail::TrimFrom(out, start);
}

}  // namespace

AnsiString TOrdWord::Num2Ord(int64_t Value, enumPad Pad, enumSex Sex, bool Life) {
  AnsiString out;
  out.reserve(detail::ReserveFor(Cardinal(Value, wpI)) + detail::kMaxGroupBytes);
  if (Value < 0) {
    detail::AppendNumber(out, Cardinal(Value, wpI));  // raises: no words for a negative number
  } else if (Value != 0 && Value % 1000 == 0) {
    AppendScaleOrdinal(out, static_cast<uint64_t>(Value), Pad, Sex, Life);
  } else {
    AppendSimpleOrdinal(out, static_cast<uint64_t>(Value), Pad, Sex, Life);
  }
  return out;
}

}  // namespace svNumerals
