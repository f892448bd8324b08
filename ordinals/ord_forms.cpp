// Ordinal stems and endings: a cardinal word turned into its ordinal by case, gender, animacy.
#include <algorithm>
#include <array>
#include <cstring>

#include "numerals/enums.h"
#include "ordinals/internal/ordinal_forms.h"
#include "ordinals/ordinal.h"

namespace svNumerals {
namespace {

using platform::Word;

// The nine endings, in the order: nominative masculine; genitive masculine and neuter;
// dative; instrumental; prepositional; nominative feminine; accusative feminine;
// nominative and accusative neuter; the other feminine cases.
using Endings = std::array<Word, 9>;

constexpr Endings kHardY = {"ый", "ого", "ому", "ым", "ом", "ая", "ую", "ое", "ой"};
constexpr Endings kHardO = {"ой", "ого", "ому", "ым", "ом", "ая", "ую", "ое", "ой"};
constexpr Endings kSoft = {"ий", "ьего", "ьему", "ьим", "ьем", "ья", "ью", "ье", "ьей"};

struct Row {
  Word cardinal;
  Word stem;
  const Endings* endings;
};

// Rows in the order of the numbers: 0..19, the tens 20..90, the hundreds 100..900.
constexpr Row kRows[] = {
    {"ноль", "нулев", &kHardO},
    {"один", "перв", &kHardY},
    {"два", "втор", &kHardO},
    {"три", "трет", &kSoft},
    {"четыре", "четверт", &kHardY},
    {"пять", "пят", &kHardY},
    {"шесть", "шест", &kHardO},
    {"семь", "седьм", &kHardO},
    {"восемь", "восьм", &kHardO},
    {"девять", "девят", &kHardY},
    {"десять", "десят", &kHardY},
    {"одиннадцать", "одиннадцат", &kHardY},
    {"двенадцать", "двенадцат", &kHardY},
    {"тринадцать", "тринадцат", &kHardY},
    {"четырнадцать", "четырнадцат", &kHardY},
    {"пятнадцать", "пятнадцат", &kHardY},
    {"шестнадцать", "шестнадцат", &kHardY},
    {"семнадцать", "семнадцат", &kHardY},
    {"восемнадцать", "восемнадцат", &kHardY},
    {"девятнадцать", "девятнадцат", &kHardY},
    {"двадцать", "двадцат", &kHardY},
    {"тридцать", "тридцат", &kHardY},
    {"сорок", "сороков", &kHardO},
    {"пятьдесят", "пятидесят", &kHardY},
    {"шестьдесят", "шестидесят", &kHardY},
    {"семьдесят", "семидесят", &kHardY},
    {"восемьдесят", "восьмидесят", &kHardY},
    {"девяносто", "девяност", &kHardY},
    {"сто", "сот", &kHardY},
    {"двести", "двухсот", &kHardY},
    {"триста", "трехсот", &kHardY},
    {"четыреста", "четырехсот", &kHardY},
    {"пятьсот", "пятисот", &kHardY},
    {"шестьсот", "шестисот", &kHardY},
    {"семьсот", "семисот", &kHardY},
    {"восемьсот", "восьмисот", &kHardY},
    {"девятьсот", "девятисот", &kHardY},
};

constexpr int kFirstTen = 20;
constexpr int kFirstHundred = 28;

// The ordinal stems of the scale words, thousand to quintillion; all take kHardY.
constexpr Word kScaleStems[] = {"тысячн", "миллионн", "миллиардн", "триллионн", "квадриллионн", "квинтиллионн"};

// Ending item by case (rows) and gender (columns); the masculine accusative depends on animacy.
constexpr int kEndingItem[kCaseCount][kGenderCount] = {
    {1, 6, 8}, {2, 9, 2}, {1, 7, 8}, {3, 9, 3}, {4, 9, 4}, {5, 9, 5},
};

// Copies a word as its whole fixed-size storage, which is cheaper than a copy of its exact
// length; the bytes written past the word are scratch that the next write covers.
char* PutWord(char* out, const Word& word) noexcept {
  std::memcpy(out, word.view().data(), Word::kCapacity);
  return out + word.size();
}

char* WriteForm(char* out, const Word& stem, const Endings& endings, enumPad pad, enumSex sex, bool life) noexcept {
  out = PutWord(out, stem);
  const int item = detail::OrdinalEnding(pad, sex, life);
  return item == 0 ? out : PutWord(out, endings[item - 1]);
}

}  // namespace

namespace detail {

int OrdinalEnding(enumPad pad, enumSex sex, bool life) noexcept {
  if (!IsValid(pad) || !IsValid(sex)) return 0;
  if (pad == wpV && sex == wsMan && life) return 2;
  return kEndingItem[pad][sex];
}

int OrdinalRow(std::string_view cardinal) noexcept {
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
    if (kRows[i].cardinal.view() == cardinal) return i;
  }
  return -1;
}

int OrdinalRowOfNumber(uint64_t value) noexcept {
  if (value == 0) return 0;
  const unsigned group = value % 1000;
  const unsigned lastTwo = group % 100;
  if (lastTwo >= 10 && lastTwo <= 19) return static_cast<int>(lastTwo);
  if (lastTwo % 10 != 0) return static_cast<int>(lastTwo % 10);
  if (lastTwo != 0) return kFirstTen + static_cast<int>(lastTwo / 10) - 2;
  return kFirstHundred + static_cast<int>(group / 100) - 1;
}

int OrdinalScaleRow(int group) noexcept { return static_cast<int>(std::size(kRows)) + group - 2; }

char* WriteOrdinal(char* out, int row, enumPad pad, enumSex sex, bool life) noexcept {
  constexpr int kScaleRow = static_cast<int>(std::size(kRows));
  if (row >= kScaleRow) return WriteForm(out, kScaleStems[row - kScaleRow], kHardY, pad, sex, life);
  return WriteForm(out, kRows[row].stem, *kRows[row].endings, pad, sex, life);
}

}  // namespace detail

AnsiString SelOrdWord(const AnsiString& NumWord, enumPad Pad, enumSex Sex, bool Life) {
  const int row = detail::OrdinalRow(NumWord);
  if (row < 0) return {};
  std::array<char, detail::kMaxOrdinalBytes> text;
  return AnsiString(text.data(), detail::WriteOrdinal(text.data(), row, Pad, Sex, Life));
}

AnsiString SelOrdPad(enumPad Pad, enumSex Sex, bool Life, const std::array<AnsiString, 10>& OrdForms) {
  const int item = detail::OrdinalEnding(Pad, Sex, Life);
  return item == 0 ? OrdForms[0] : OrdForms[0] + OrdForms[item];
}

}  // namespace svNumerals
