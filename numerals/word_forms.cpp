// The word of each unit, teen, ten and hundred by case and gender.
#include <array>

#include "numerals/detail.h"
#include "numerals/words.h"

namespace svNumerals {
namespace {

using platform::Word;

// Words by case: nominative, genitive, accusative, dative, instrumental, prepositional.
using CaseWords = std::array<Word, kCaseCount>;
// Words by gender: masculine, feminine, neuter.
using GenderWords = std::array<Word, kGenderCount>;

// Units by case. One and two change with the gender: see kOne and kTwo.
constexpr CaseWords kUnits[] = {
    {"ноль",   "ноля",    "ноль",   "нолю",    "нолем",    "ноле"},
    {},
    {},
    {"три",    "трех",    "три",    "трем",    "тремя",    "трех"},
    {"четыре", "четырех", "четыре", "четырем", "четырьмя", "четырех"},
    {"пять",   "пяти",    "пять",   "пяти",    "пятью",    "пяти"},
    {"шесть",  "шести",   "шесть",  "шести",   "шестью",   "шести"},
    {"семь",   "семи",    "семь",   "семи",    "семью",    "семи"},
    {"восемь", "восьми",  "восемь", "восьми",  "восемью",  "восьми"},
    {"девять", "девяти",  "девять", "девяти",  "девятью",  "девяти"},
};

// One by case (rows) and gender (columns).
constexpr GenderWords kOne[] = {
    {"один",   "одна",  "одно"},
    {"одного", "одной", "одного"},
    {"один",   "одну",  "одно"},
    {"одному", "одной", "одному"},
    {"одним",  "одной", "одним"},
    {"одном",  "одной", "одном"},
};

// Two by case and gender.
constexpr GenderWords kTwo[] = {
    {"два",   "две",   "два"},
    {"двух",  "двух",  "двух"},
    {"два",   "две",   "два"},
    {"двум",  "двум",  "двум"},
    {"двумя", "двумя", "двумя"},
    {"двух",  "двух",  "двух"},
};

// Ten to nineteen by case.
constexpr CaseWords kTeens[] = {
    {"десять",       "десяти",       "десять",       "десяти",       "десятью",       "десяти"},
    {"одиннадцать",  "одиннадцати",  "одиннадцать",  "одиннадцати",  "одиннадцатью",  "одиннадцати"},
    {"двенадцать",   "двенадцати",   "двенадцать",   "двенадцати",   "двенадцатью",   "двенадцати"},
    {"тринадцать",   "тринадцати",   "тринадцать",   "тринадцати",   "тринадцатью",   "тринадцати"},
    {"четырнадцать", "четырнадцати", "четырнадцать", "четырнадцати", "четырнадцатью", "четырнадцати"},
    {"пятнадцать",   "пятнадцати",   "пятнадцать",   "пятнадцати",   "пятнадцатью",   "пятнадцати"},
    {"шестнадцать",  "шестнадцати",  "шестнадцать",  "шестнадцати",  "шестнадцатью",  "шестнадцати"},
    {"семнадцать",   "семнадцати",   "семнадцать",   "семнадцати",   "семнадцатью",   "семнадцати"},
    {"восемнадцать", "восемнадцати", "восемнадцать", "восемнадцати", "восемнадцатью", "восемнадцати"},
    {"девятнадцать", "девятнадцати", "девятнадцать", "девятнадцати", "девятнадцатью", "девятнадцати"},
};

// Twenty to ninety by case.
constexpr CaseWords kTens[] = {
    {"двадцать",    "двадцати",     "двадцать",    "двадцати",     "двадцатью",      "двадцати"},
    {"тридцать",    "тридцати",     "тридцать",    "тридцати",     "тридцатью",      "тридцати"},
    {"сорок",       "сорока",       "сорок",       "сорока",       "сорока",         "сорока"},
    {"пятьдесят",   "пятидесяти",   "пятьдесят",   "пятидесяти",   "пятьюдесятью",   "пятидесяти"},
    {"шестьдесят",  "шестидесяти",  "шестьдесят",  "шестидесяти",  "шестьюдесятью",  "шестидесяти"},
    {"семьдесят",   "семидесяти",   "семьдесят",   "семидесяти",   "семьюдесятью",   "семидесяти"},
    {"восемьдесят", "восьмидесяти", "восемьдесят", "восьмидесяти", "восемьюдесятью", "восьмидесяти"},
    {"девяносто",   "девяноста",    "девяносто",   "девяноста",    "девяноста",      "девяноста"},
};

// One hundred to nine hundred by case.
constexpr CaseWords kHundreds[] = {
    {"сто",       "ста",        "сто",       "ста",         "ста",           "ста"},
    {"двести",    "двухсот",    "двести",    "двумстам",    "двумястами",    "двухстах"},
    {"триста",    "трехсот",    "триста",    "тремстам",    "тремястами",    "трехстах"},
    {"четыреста", "четырехсот", "четыреста", "четыремстам", "четырьмястами", "четырехстах"},
    {"пятьсот",   "пятисот",    "пятьсот",   "пятистам",    "пятьюстами",    "пятистах"},
    {"шестьсот",  "шестисот",   "шестьсот",  "шестистам",   "шестьюстами",   "шестистах"},
    {"семьсот",   "семисот",    "семьсот",   "семистам",    "семьюстами",    "семистах"},
    {"восемьсот", "восьмисот",  "восемьсот", "восьмистам",  "восемьюстами",  "восьмистах"},
    {"девятьсот", "девятисот",  "девятьсот", "девятистам",  "девятьюстами",  "девятистах"},
};

bool Valid(enumPad pad, enumSex sex) { return IsValid(pad) && IsValid(sex); }

}  // namespace

namespace detail {

std::string_view DigitWord(unsigned value, enumPad pad, enumSex sex) noexcept {
  if (value > 9 || !Valid(pad, sex)) return {};
  if (value == 1) return kOne[pad][sex].view();
  if (value == 2) return kTwo[pad][sex].view();
  return kUnits[value][pad].view();
}

std::string_view TensWord(unsigned value, enumPad pad, enumSex sex) noexcept {
  if (!Valid(pad, sex)) return {};
  if (value >= 10 && value <= 19) return kTeens[value - 10][pad].view();
  if (value >= 20 && value <= 90 && value % 10 == 0) return kTens[value / 10 - 2][pad].view();
  return {};
}

std::string_view HundredWord(unsigned value, enumPad pad, enumSex sex) noexcept {
  if (!Valid(pad, sex) || value < 100 || value > 900 || value % 100 != 0) return {};
  return kHundreds[value / 100 - 1][pad].view();
}

}  // namespace detail

AnsiString TCustomWord::Digit2Word(uint8_t Value, enumPad Pad, enumSex Sex) {
  return AnsiString(detail::DigitWord(Value, Pad, Sex));
}

AnsiString TCustomWord::Dec2Word(uint8_t Value, enumPad Pad, enumSex Sex) {
  return AnsiString(detail::TensWord(Value, Pad, Sex));
}

AnsiString TCustomWord::Cent2Word(uint16_t Value, enumPad Pad, enumSex Sex) {
  return AnsiString(detail::HundredWord(Value, Pad, Sex));
}

}  // namespace svNumerals
