// Decimal fractions in words: the whole part with «целая», the decimals with «десятая» ..
// «миллионная», each numeral feminine and agreeing with its word.
#include "numerals/fraction.h"

#include <array>
#include <limits>
#include <string>

#include "numerals/detail.h"
#include "numerals/fraction_words.h"
#include "numerals/words.h"
#include "platform/errors.h"

namespace svNumerals {
namespace {

constexpr int kMaxDecimals = 6;
constexpr uint64_t kMaxWhole = std::numeric_limits<int64_t>::max();

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }
// The group separators of the whole part: a space or a no-break space.
bool IsGroupSeparator(char c) noexcept { return c == ' ' || c == '\xA0'; }

[[noreturn]] void Reject(std::string_view text, std::string_view why) {
  throw platform::EConvertError("'" + std::string(text) + "' " + std::string(why));
}

// The digits of the whole part, with groups of three cut by single separators when any are:
// "1234567", "1 234 567". Returns false for anything else; overflow marks the value.
bool ReadWhole(std::string_view whole, uint64_t& value, bool& overflow) {
  value = 0;
  overflow = false;
  int groupDigits = 0;
  bool grouped = false;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    const char c = whole[i];
    if (IsGroupSeparator(c)) {
      if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3)) return false;
      grouped = true;
      groupDigits = 0;
      continue;
    }
    if (!IsDigit(c)) return false;
    ++groupDigits;
    const auto digit = static_cast<uint64_t>(c - '0');
    if (value > (kMaxWhole - digit) / 10) overflow = true;
    if (!overflow) value = value * 10 + digit;
  }
  return groupDigits > 0 && (!grouped || groupDigits == 3);
}

// The words of a part, a feminine numeral and its fraction word: «двадцать пять сотых».
void AppendPart(platform::AnsiString& out, uint64_t value, const TNoun& word, enumPad pad) {
  if (value == 0) {
    out += detail::DigitWord(0, pad, wsWoman);
  } else {
    std::array<char, detail::kWordsRoom> text;
    out.append(text.data(), detail::WriteWords(text.data(), value, pad, wsWoman));
  }
  out += ' ';
  out += detail::FractionWordFor(value, word, pad);
}

// The words of a number with decimals, both parts.
platform::AnsiString FractionWords(const TDecimal& d, enumPad pad, std::size_t room) {
  platform::AnsiString out;
  out.reserve(160 + room);  // most texts fit; a longer one grows once or twice
  AppendPart(out, d.whole, detail::kWholeWord, pad);
  out += ' ';
  AppendPart(out, d.fraction, detail::kDecimalWords[d.decimals - 1], pad);
  return out;
}

}  // namespace

TDecimal ParseDecimal(std::string_view Value) {
  const std::size_t point = Value.find_first_of(".,");
  const std::string_view whole = Value.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view() : Value.substr(point + 1);
  TDecimal result;
  bool overflow = false;
  bool valid = ReadWhole(whole, result.whole, overflow);
  if (point != std::string_view::npos) {
    valid = valid && !decimals.empty();
    for (const char c : decimals) valid = valid && IsDigit(c);
  }
  if (!valid) Reject(Value, "is not a valid decimal number");
  if (decimals.size() > kMaxDecimals) Reject(Value, "has more than six decimals");
  if (overflow) Reject(Value, "is out of range: the whole part is at most 9223372036854775807");
  result.decimals = static_cast<int>(decimals.size());
  for (const char c : decimals) result.fraction = result.fraction * 10 + static_cast<uint32_t>(c - '0');
  return result;
}

platform::AnsiString Frac2Word(std::string_view Value, enumPad Pad) {
  const TDecimal d = ParseDecimal(Value);
  if (!IsValid(Pad)) return {};
  if (d.decimals == 0) return TCustomWord::Num2Word(static_cast<int64_t>(d.whole), Pad, wsMan, "", "", "", "");
  return FractionWords(d, Pad, 0);
}

platform::AnsiString Frac2Word(std::string_view Value, enumPad Pad, const TNoun& Unit) {
  const TDecimal d = ParseDecimal(Value);
  if (!IsValid(Pad)) return {};
  if (d.decimals == 0) return TCustomWord::Num2Word(static_cast<int64_t>(d.whole), Pad, Unit);
  const std::string_view noun = Unit.singular[wpR];
  platform::AnsiString out = FractionWords(d, Pad, 1 + noun.size());
  out += ' ';
  out += noun;
  return out;
}

}  // namespace svNumerals
