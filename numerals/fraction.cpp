// Decimal fractions in words: the whole part with «целая», the decimals with «десятая» ..
// «миллионная», each numeral feminine and agreeing with its word.
#include "numerals/fraction.h"

#include <array>
#include <limits>
#include <string>

#include "numerals/cardinal.h"
#include "numerals/internal/agreement.h"
#include "numerals/internal/fraction_words.h"
#include "numerals/internal/writers.h"
#include "platform/errors.h"
#include "platform/sysutils.h"
#include "sumtext/internal/fraction_slots.h"

namespace svNumerals {
namespace {

// Matches the six entries of the decimal word tables; six digits give at most 999999, which fits
// the 32-bit fraction.
constexpr int kMaxDecimals = 6;
// The signed limit, although the value is unsigned, because Frac2Word casts the whole part to
// int64_t for Num2Word.
constexpr uint64_t kMaxWhole = std::numeric_limits<int64_t>::max();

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
      // The first group may have one to three digits, each later one exactly three: "1 234 567"
      // passes, while "1234 567", " 123" and two separators in a row fail.
      if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3)) return false;
      grouped = true;
      groupDigits = 0;
      continue;
    }
    if (!platform::IsDigit(c)) return false;
    ++groupDigits;
    const auto digit = static_cast<uint64_t>(c - '0');
    // Tested before multiplying, so the product can't wrap: at 922337203685477580 a next digit 7
    // still fits and 8 overflows. The scan goes on afterwards, so malformed text is reported as
    // invalid rather than out of range.
    if (value > (kMaxWhole - digit) / 10) overflow = true;
    if (!overflow) value = value * 10 + digit;
  }
  // The loop checks a group only when a separator follows it, so the last one is checked here;
  // this also refuses empty text and "1 23".
  return groupDigits > 0 && (!grouped || groupDigits == 3);
}

}  // namespace

namespace detail {

template <typename Encoding>
void AppendFractionAs(std::string& out, uint64_t whole, uint32_t fraction, int decimals, enumPad pad,
                      const TNoun* unit) {
  sumtext::detail::AppendDecimalAs<Encoding>(out, whole, fraction, decimals, CaseOf(pad));
  if (unit == nullptr) return;
  out += ' ';
  AppendAs<Encoding>(out, unit->singular[wpR]);
}

// The header only declares the template, so this instantiation is what other source files link to.
template void AppendFractionAs<Cp1251>(std::string&, uint64_t, uint32_t, int, enumPad, const TNoun*);

}  // namespace detail

TDecimal ParseDecimal(std::string_view Value) {
  // Only the first point or comma splits the text; a second one, as in "1.2,3", falls into the
  // decimals and fails the digit check.
  const std::size_t point = Value.find_first_of(".,");
  const std::string_view whole = Value.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view() : Value.substr(point + 1);
  TDecimal result;
  bool overflow = false;
  bool valid = ReadWhole(whole, result.whole, overflow);
  if (point != std::string_view::npos) {
    valid = valid && !decimals.empty();
    for (const char c : decimals) valid = valid && platform::IsDigit(c);
  }
  if (!valid) Reject(Value, "is not a valid decimal number");
  if (decimals.size() > kMaxDecimals) Reject(Value, "has more than six decimals");
  if (overflow) Reject(Value, "is out of range: the whole part is at most 9223372036854775807");
  result.decimals = static_cast<int>(decimals.size());
  // Leading zeros vanish from the number, so the digit count must travel with it: "0,05" gives
  // fraction 5 with decimals 2, five hundredths.
  for (const char c : decimals) result.fraction = result.fraction * 10 + static_cast<uint32_t>(c - '0');
  return result;
}

platform::AnsiString Frac2Word(std::string_view Value, enumPad Pad) {
  // Parsed before the case is checked, so malformed text raises even when the case is out of
  // range.
  const TDecimal d = ParseDecimal(Value);
  if (!IsValid(Pad)) return {};
  if (d.decimals == 0) return Num2Word(static_cast<int64_t>(d.whole), Pad, wsMan, "", "", "", "");
  platform::AnsiString out;
  detail::AppendFractionAs<detail::Cp1251>(out, d.whole, d.fraction, d.decimals, Pad, nullptr);
  return out;
}

platform::AnsiString Frac2Word(std::string_view Value, enumPad Pad, const TNoun& Unit) {
  const TDecimal d = ParseDecimal(Value);
  if (!IsValid(Pad)) return {};
  // Zero decimals can only mean there was no point, since ParseDecimal rejects "5,"; "5,0" has one
  // decimal and takes the fraction path.
  if (d.decimals == 0) return Num2Word(static_cast<int64_t>(d.whole), Pad, Unit);
  platform::AnsiString out;
  detail::AppendFractionAs<detail::Cp1251>(out, d.whole, d.fraction, d.decimals, Pad, &Unit);
  return out;
}

}  // namespace svNumerals
