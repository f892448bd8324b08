// Money amounts split into roubles and kopecks and written out in words.
#include <array>

#include "money/money.h"
#include "numerals/detail.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/sysutils.h"

namespace svNumerals {
namespace {

// The rouble and the kopeck agree with their numbers as every noun of the dictionary does:
// after zero and after a whole number of thousands, millions and so on they stand in the
// genitive plural in every case ("двум тысячам рублей", "нолю копеек").
const TNoun& Rouble() {
  static constexpr platform::Word kName("рубль");
  static const TNoun& noun = NounByName(kName.view());
  return noun;
}

const TNoun& Kopeck() {
  static constexpr platform::Word kName("копейка");
  static const TNoun& noun = NounByName(kName.view());
  return noun;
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
  AnsiString out;
  out.reserve(kReserve);
  detail::AppendCounted(out, rur, Pad, Rouble(), {});
  out += ' ';
  detail::AppendCounted(out, kop, Pad, Kopeck(), NumDecimal ? "%2.2d" : "");
  detail::TrimFrom(out, 0);
  if (!out.empty()) out[0] = platform::AnsiUpperChar(out[0]);
  out += '.';
  return out;
}

}  // namespace svNumerals
