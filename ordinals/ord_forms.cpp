// Ordinal stems and endings: a cardinal word turned into its ordinal by case, gender, animacy.
#include <algorithm>
#include <array>
#include <cstring>

#include "numerals/enums.h"
#include "numerals/internal/writers.h"
#include "ordinals/internal/ordinal_forms.h"
#include "ordinals/ordinal.h"
#include "sumtext/internal/ordinal_words.h"

namespace svNumerals {
namespace {

using detail::Encoded;
using detail::EncodedText;
using detail::InCp1251;
using sumtext::detail::Endings;
using sumtext::detail::kEndingItem;
using sumtext::detail::kFirstHundred;
using sumtext::detail::kFirstTen;
using sumtext::detail::kHardO;
using sumtext::detail::kHardY;
using sumtext::detail::kRows;
using sumtext::detail::kScaleStems;
using sumtext::detail::kSoft;

constexpr int kRowCount = static_cast<int>(std::size(kRows));
constexpr int kScaleCount = static_cast<int>(std::size(kScaleStems));

// The stems and endings in an encoding, made at compile time from the tables above: every
// stem, then the scale stems, each with the index of its endings (0 kHardY, 1 kHardO, 2 kSoft).
template <typename Encoding>
struct OrdinalWords {
  using Stem = EncodedText<Encoding, 24>;  // "квинтиллионн" takes all of it in UTF-8
  using Ending = EncodedText<Encoding, 8>;
  std::array<Stem, kRowCount + kScaleCount> stems;
  std::array<uint8_t, kRowCount + kScaleCount> endingsOf;
  std::array<std::array<Ending, 9>, 3> endings;
};

constexpr uint8_t EndingsIndex(const Endings* endings) noexcept {
  return endings == &kHardY ? 0 : endings == &kHardO ? 1 : 2;
}

template <typename Encoding>
constexpr OrdinalWords<Encoding> MakeOrdinalWords() {
  OrdinalWords<Encoding> w;
  for (int i = 0; i < kRowCount; ++i) {
    w.stems[i] = Encoded<Encoding, 24>(InCp1251(kRows[i].stem).view());
    w.endingsOf[i] = EndingsIndex(kRows[i].endings);
  }
  for (int i = 0; i < kScaleCount; ++i) {
    w.stems[kRowCount + i] = Encoded<Encoding, 24>(InCp1251(kScaleStems[i]).view());
    w.endingsOf[kRowCount + i] = 0;
  }
  const Endings* all[] = {&kHardY, &kHardO, &kSoft};
  for (int e = 0; e < 3; ++e) {
    for (int item = 0; item < 9; ++item) w.endings[e][item] = Encoded<Encoding, 8>(InCp1251((*all[e])[item]).view());
  }
  return w;
}

template <typename Encoding>
constexpr OrdinalWords<Encoding> kOrdinalWords = MakeOrdinalWords<Encoding>();

// Copies a word as its whole fixed-size storage, which is cheaper than a copy of its exact
// length; the bytes written past the word are scratch that the next write covers.
template <typename Text>
char* PutWord(char* out, const Text& word) noexcept {
  std::memcpy(out, word.text.data(), word.text.size());
  return out + word.size;
}

}  // namespace

namespace detail {

int OrdinalEnding(enumPad pad, enumSex sex, bool life) noexcept {
  if (!IsValid(pad) || !IsValid(sex)) return 0;
  if (pad == wpV && sex == wsMan && life) return 2;
  return kEndingItem[pad][sex];
}

// The cardinal word of each row in Windows-1251, as SelOrdWord is given it.
constexpr auto kCardinals = [] {
  std::array<Cp1251Word, kRows.size()> cardinals{};
  for (std::size_t i = 0; i < kRows.size(); ++i) cardinals[i] = InCp1251(kRows[i].cardinal);
  return cardinals;
}();

int OrdinalRow(std::string_view cardinal) noexcept {
  for (int i = 0; i < static_cast<int>(kCardinals.size()); ++i) {
    if (kCardinals[i].view() == cardinal) return i;
  }
  return -1;
}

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

int OrdinalRowOfNumber(uint64_t value) noexcept { return value == 0 ? 0 : kRowOfGroup[value % 1000]; }

int OrdinalScaleRow(int group) noexcept { return static_cast<int>(std::size(kRows)) + group - 2; }

template <typename Encoding>
char* WriteOrdinalAs(char* out, int row, enumPad pad, enumSex sex, bool life) noexcept {
  const OrdinalWords<Encoding>& words = kOrdinalWords<Encoding>;
  out = PutWord(out, words.stems[row]);
  const int item = OrdinalEnding(pad, sex, life);
  return item == 0 ? out : PutWord(out, words.endings[words.endingsOf[row]][item - 1]);
}

template char* WriteOrdinalAs<Cp1251>(char*, int, enumPad, enumSex, bool) noexcept;
template char* WriteOrdinalAs<Utf8>(char*, int, enumPad, enumSex, bool) noexcept;

}  // namespace detail

AnsiString SelOrdWord(const AnsiString& NumWord, enumPad Pad, enumSex Sex, bool Life) {
  const int row = detail::OrdinalRow(NumWord);
  if (row < 0) return {};
  std::array<char, detail::kMaxOrdinalBytes> text;
  return AnsiString(text.data(), detail::WriteOrdinalAs<detail::Cp1251>(text.data(), row, Pad, Sex, Life));
}

AnsiString SelOrdPad(enumPad Pad, enumSex Sex, bool Life, const std::array<AnsiString, 10>& OrdForms) {
  const int item = detail::OrdinalEnding(Pad, Sex, Life);
  return item == 0 ? OrdForms[0] : OrdForms[0] + OrdForms[item];
}

}  // namespace svNumerals
