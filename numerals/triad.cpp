// Three-digit groups in words and the agreement of a noun with a number.
#include <algorithm>
#include <array>

#include "numerals/detail.h"
#include "numerals/words.h"
#include "platform/errors.h"
#include "platform/sysutils.h"

namespace svNumerals {
namespace detail {

void AppendTriad(AnsiString& out, std::size_t prefixStart, unsigned group, enumPad pad, enumSex sex) {
  if (out.size() > prefixStart) out += ' ';
  const std::size_t groupStart = out.size();
  const auto append = [&](std::string_view word) {
    if (out.size() > groupStart) out += ' ';
    out += word;
  };
  const unsigned hundreds = group / 100;
  const unsigned lastTwo = group % 100;
  const unsigned tens = lastTwo / 10;
  const unsigned units = lastTwo % 10;
  // Ten to twenty are one word that holds the units as well.
  const bool teen = lastTwo >= 10 && lastTwo <= 20;
  if (hundreds != 0) append(HundredWord(hundreds * 100, pad, sex));
  if (tens != 0) append(TensWord(teen ? lastTwo : tens * 10, pad, sex));
  if (units != 0 && !teen) append(DigitWord(units, pad, sex));
}

int NounIndex(unsigned lastTwo) noexcept {
  if (lastTwo >= 10 && lastTwo <= 20) return 2;
  const unsigned last = lastTwo % 10;
  if (last == 1) return 0;
  if (last >= 2 && last <= 4) return 1;
  return 2;
}

std::string_view AgreeingForm(unsigned lastTwo, std::string_view wordFor1, std::string_view wordFor234,
                              std::string_view wordFor05_9) noexcept {
  switch (NounIndex(lastTwo)) {
    case 0: return wordFor1;
    case 1: return wordFor234;
    default: return PluralForm(wordFor234, wordFor05_9);
  }
}

void TrimFrom(AnsiString& out, std::size_t from) {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t end = out.size();
  while (end > from && blank(out[end - 1])) --end;
  out.resize(end);
  std::size_t first = from;
  while (first < end && blank(out[first])) ++first;
  out.erase(from, first - from);
}

}  // namespace detail

AnsiString TCustomWord::Triad2Word(const AnsiString& Prefix, const AnsiString& Triad, enumPad Pad, enumSex Sex) {
  if (Triad.empty()) return Prefix;
  if (Triad.size() < 3) {
    throw platform::EConvertError("'" + Triad + "' is not a valid three-digit group");
  }
  const std::string_view digits(Triad.data(), 3);
  const int hundreds = platform::StrToInt(digits.substr(0, 1));
  const int tens = platform::StrToInt(digits.substr(1, 1));
  // The last two read together, as the teen value; a non-digit there fails here already.
  if (tens != 0) platform::StrToInt(digits.substr(1, 2));
  const int units = platform::StrToInt(digits.substr(2, 1));
  AnsiString out;
  out.reserve(Prefix.size() + detail::kMaxGroupBytes);
  out = Prefix;
  detail::AppendTriad(out, 0, static_cast<unsigned>(hundreds * 100 + tens * 10 + units), Pad, Sex);
  return out;
}

AnsiString TCustomWord::SelNumWord(const AnsiString& NumStr, const AnsiString& WordFor1,
                                   const AnsiString& WordFor234, const AnsiString& WordFor05_9) {
  // The number padded with "000" on the left; only its last two characters count.
  std::array<char, 2> tail = {'0', '0'};
  const std::size_t n = std::min<std::size_t>(NumStr.size(), 2);
  std::copy(NumStr.end() - static_cast<std::ptrdiff_t>(n), NumStr.end(), tail.end() - static_cast<std::ptrdiff_t>(n));
  const int last = platform::StrToInt(std::string_view(&tail[1], 1));
  const int lastTwo = platform::StrToInt(std::string_view(tail.data(), 2));
  if (lastTwo >= 10 && lastTwo <= 20) return AnsiString(detail::PluralForm(WordFor234, WordFor05_9));
  return AnsiString(detail::AgreeingForm(static_cast<unsigned>(last), WordFor1, WordFor234, WordFor05_9));
}

}  // namespace svNumerals
