// Three-digit groups in words and the agreement of a noun with a number.
#include <algorithm>
#include <array>

#include "numerals/cardinal.h"
#include "numerals/internal/word_tables.h"
#include "numerals/internal/writers.h"
#include "platform/errors.h"
#include "platform/sysutils.h"

namespace svNumerals {
namespace detail {

void AppendTriad(AnsiString& out, std::size_t prefixStart, unsigned group, enumPad pad, enumSex sex) {
  if (out.size() > prefixStart) out += ' ';
  std::array<char, kMaxTriadBytes> words;
  out.append(words.data(), WriteTriad(words.data(), group, pad, sex));
}

void TrimFrom(AnsiString& out, std::size_t from) {
  const std::string_view kept = platform::TrimView(std::string_view(out).substr(from));
  const auto first = static_cast<std::size_t>(kept.data() - out.data());
  out.resize(first + kept.size());
  out.erase(from, first - from);
}

}  // namespace detail

AnsiString Triad2Word(const AnsiString& Prefix, const AnsiString& Triad, enumPad Pad, enumSex Sex) {
  if (Triad.empty()) return Prefix;
  // Only the first three characters are read, and each must be a decimal digit.
  if (Triad.size() < 3 || !std::all_of(Triad.begin(), Triad.begin() + 3, platform::IsDigit)) {
    throw platform::EConvertError("'" + Triad + "' is not a valid three-digit group");
  }
  const int hundreds = Triad[0] - '0';
  const int tens = Triad[1] - '0';
  const int units = Triad[2] - '0';
  AnsiString out;
  out.reserve(Prefix.size() + 1 + detail::kMaxTriadBytes);
  out = Prefix;
  detail::AppendTriad(out, 0, static_cast<unsigned>(hundreds * 100 + tens * 10 + units), Pad, Sex);
  return out;
}

AnsiString SelNumWord(const AnsiString& NumStr, const AnsiString& WordFor1, const AnsiString& WordFor234,
                      const AnsiString& WordFor05_9) {
  // Only the last two characters count; a shorter NumStr reads as if zeros stood before it.
  std::array<char, 2> tail = {'0', '0'};
  const std::size_t n = std::min<std::size_t>(NumStr.size(), 2);
  std::copy(NumStr.end() - static_cast<std::ptrdiff_t>(n), NumStr.end(), tail.end() - static_cast<std::ptrdiff_t>(n));
  const int last = platform::StrToInt(std::string_view(&tail[1], 1));
  const int lastTwo = platform::StrToInt(std::string_view(tail.data(), 2));
  if (lastTwo >= 10 && lastTwo <= 20)
    return AnsiString(detail::FormFor({WordFor1, WordFor234, WordFor05_9, {}}, TFormSlot::For05_9));
  return AnsiString(detail::AgreeingForm(static_cast<unsigned>(last), WordFor1, WordFor234, WordFor05_9));
}

}  // namespace svNumerals
