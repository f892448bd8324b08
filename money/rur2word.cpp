// Money amounts split into roubles and kopecks and written out in words.
#include <array>

#include "money/money.h"
#include "numerals/detail.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/sysutils.h"

namespace svNumerals {
namespace {

using platform::Word;

// A noun in the three forms that follow 1, 2-4 and 0, 5-9 (the third empty where the
// second serves for every plural).
struct Noun {
  Word one, few, many;
};

// The rouble and the kopeck by case: nominative, genitive, accusative, dative,
// instrumental, prepositional.
constexpr std::array<Noun, kCaseCount> kRoubles = {{
    {"рубль", "рубля", "рублей"},
    {"рубля", "рублей", ""},
    {"рубль", "рубля", "рублей"},
    {"рублю", "рублям", ""},
    {"рублем", "рублями", ""},
    {"рубле", "рублях", ""},
}};

constexpr std::array<Noun, kCaseCount> kKopecks = {{
    {"копейка", "копейки", "копеек"},
    {"копейки", "копеек", ""},
    {"копейку", "копейки", "копеек"},
    {"копейке", "копейкам", ""},
    {"копейкой", "копейками", ""},
    {"копейке", "копейках", ""},
}};

// After zero and after a whole number of thousands, millions and so on the noun stands in
// the genitive plural in every case: "двум тысячам рублей", "нолю копеек".
constexpr Noun kNoRoubles = {"рублей", "рублей", "рублей"};
constexpr Noun kNoKopecks = {"копеек", "копеек", "копеек"};

// No noun, for a case out of range, which gives no words either.
constexpr Noun kNoNoun = {"", "", ""};

const Noun& RoubleForms(enumPad pad, int64_t rur) {
  if (rur % 1000 == 0) return kNoRoubles;
  return IsValid(pad) ? kRoubles[pad] : kNoNoun;
}

const Noun& KopeckForms(enumPad pad, int64_t kop) {
  if (kop == 0) return kNoKopecks;
  return IsValid(pad) ? kKopecks[pad] : kNoNoun;
}

detail::NumberRequest Request(int64_t value, enumPad pad, enumSex sex, const Noun& noun, std::string_view mask) {
  return {value, pad, sex, noun.one.view(), noun.few.view(), noun.many.view(), mask};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Room for the words of any amount, so the text grows once.
constexpr std::size_t kReserve = 512;

}  // namespace

void TRurWord::FormatMoney(long double Value, int64_t& Rur, int64_t& Kop) {
  const AnsiString text = platform::Trim(platform::Format("%0.2f", Value));
  // Fixed notation with two decimals: anything else is not a number of roubles and kopecks.
  const std::size_t n = text.size();
  if (n < 4 || !IsDigit(text[n - 1]) || !IsDigit(text[n - 2]) || IsDigit(text[n - 3])) {
    throw platform::EConvertError("'" + text + "' is not a valid integer value");
  }
  const int64_t rur = platform::StrToInt64(std::string_view(text).substr(0, n - 3));
  const int64_t kop = platform::StrToInt64(std::string_view(text).substr(n - 2));
  Rur = rur;
  Kop = kop;
}

AnsiString TRurWord::Rur2Word(long double Value, enumPad Pad, bool NumDecimal) {
  int64_t rur = 0;
  int64_t kop = 0;
  FormatMoney(Value, rur, kop);
  const auto roubles = Request(rur, Pad, wsMan, RoubleForms(Pad, rur), {});
  const auto kopecks = Request(kop, Pad, wsWoman, KopeckForms(Pad, kop), NumDecimal ? "%2.2d" : "");
  AnsiString out;
  out.reserve(kReserve);
  detail::AppendNumber(out, roubles);
  out += ' ';
  detail::AppendNumber(out, kopecks);
  detail::TrimFrom(out, 0);
  if (!out.empty()) out[0] = platform::AnsiUpperChar(out[0]);
  out += '.';
  return out;
}

}  // namespace svNumerals
