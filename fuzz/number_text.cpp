// Fuzzes the UTF-8 reader of number text and the UTF-8 money and fraction paths on it.
//
// Input: the case byte, the currency byte, a flags byte (bit 0: «минус» allowed), then the
// text.
//
// What the reader accepts reads back: the text without its blanks and group separators is
// the sign, the whole part's digits and the decimals as read, and a whole part beyond
// 2^63-1 is one of more digits or larger ones. Where the Windows-1251 reader accepts the
// same text (converted), the UTF-8 reader does too, and money and fractions give the same
// words in UTF-8; where it refuses it, the UTF-8 paths refuse it with the same kind, unless
// the text holds what only UTF-8 reads (blanks around the number, U+202F). A fraction below
// zero, which only UTF-8 writes, is «минус» and the words of its magnitude. A whole number is
// read just when the reader reads one without a point that fits 64 bits, as its digits say.
#include <optional>
#include <string>

#include "fuzz/check.h"
#include "money/amount.h"
#include "numerals/fraction.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "sumtext/internal/common_fraction.h"
#include "sumtext/internal/number_text.h"
#include "sumtext/sumtext.h"
#include "sumtext/sumtext_c.h"

namespace {

constexpr std::string_view kMaxWhole = "9223372036854775807";

bool IsBlankByte(char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The text with every space, tab, line end, U+00A0, U+202F and apostrophe (' and U+2019)
// taken out.
std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsBlankByte(text[i]) || text[i] == '\'') continue;
    if (text.substr(i).starts_with("\xE2\x80\x99")) {
      i += 2;
      continue;
    }
    if (text.substr(i).starts_with("\xC2\xA0")) {
      ++i;
      continue;
    }
    if (text.substr(i).starts_with("\xE2\x80\xAF")) {
      i += 2;
      continue;
    }
    out += text[i];
  }
  return out;
}

// Whether the text holds what only the UTF-8 reader reads: a blank at either end, U+202F,
// apostrophes between digit groups, a mark after the number.
bool HasUtf8Widening(std::string_view text) {
  if (text.find("\xE2\x80\xAF") != std::string_view::npos) return true;
  if (text.find('\'') != std::string_view::npos || text.find("\xE2\x80\x99") != std::string_view::npos) return true;
  sumtext::detail::NumberText marked;
  if (sumtext::detail::ReadNumberText(text, marked, true) == sumtext::detail::NumberFault::none &&
      !marked.mark.empty()) {
    return true;
  }
  const std::string_view ends[] = {" ", "\t", "\n", "\r", "\v", "\f", "\xC2\xA0"};
  for (const std::string_view end : ends) {
    if (text.starts_with(end) || text.ends_with(end)) return true;
  }
  return false;
}

void CheckReadBack(std::string_view text, const sumtext::detail::NumberText& n) {
  const std::string bare = WithoutBlanks(text);
  std::size_t pos = n.sign ? 1 : 0;
  fuzz::Require(!n.sign || bare[0] == (n.negative ? '-' : '+'), "the sign reads back", text);
  const std::size_t point = bare.find_first_of(".,");
  fuzz::Require(n.point == (point != std::string::npos), "the point reads back", text);
  const std::string whole = bare.substr(pos, point == std::string::npos ? std::string::npos : point - pos);
  fuzz::Require(n.whole_written == !whole.empty(), "a whole part is read just when one is written", text);
  const std::size_t first = whole.find_first_not_of('0');
  const std::string significant = first == std::string::npos ? "" : whole.substr(first);
  const bool tooLarge =
      significant.size() > kMaxWhole.size() || (significant.size() == kMaxWhole.size() && significant > kMaxWhole);
  fuzz::Require(n.whole_too_large == tooLarge, "a whole part is too large just beyond 2^63-1", text);
  if (!tooLarge) {
    fuzz::Require((n.whole == 0 ? std::string() : std::to_string(n.whole)) == significant,
                  "the whole part's digits read back", text);
  }
  const std::string fraction = point == std::string::npos ? "" : bare.substr(point + 1);
  fuzz::Require(n.fraction == fraction, "the decimals read back as written", text);
}

// The UTF-8 kind of a Windows-1251 refusal of a number.
sumtext::ErrorKind KindOf(const platform::Exception& e) {
  if (dynamic_cast<const platform::EInvalidOp*>(&e) != nullptr) return sumtext::ErrorKind::out_of_range;
  const std::string& message = e.Message();
  return message.ends_with("' is out of range") ||
                 message.ends_with("' is out of range: the whole part is at most 9223372036854775807")
             ? sumtext::ErrorKind::out_of_range
             : sumtext::ErrorKind::invalid_input;
}

template <typename Utf8, typename Cp1251>
void CheckAgreement(std::string_view text, bool widened, Utf8&& utf8, Cp1251&& cp1251) {
  std::string want;
  try {
    want = platform::AnsiToUtf8(cp1251());
  } catch (const platform::Exception& e) {
    try {
      utf8();
      fuzz::Require(widened, "the UTF-8 path refuses what the Windows-1251 path refuses", text);
    } catch (const sumtext::Error& refused) {
      fuzz::Require(widened || refused.kind() == KindOf(e), "both paths refuse with one kind", refused.what());
    }
    return;
  }
  fuzz::Require(utf8() == want, "the UTF-8 path writes the Windows-1251 words in UTF-8", text);
}

// A fraction below zero is «минус» and the words of its magnitude (zero has none), or,
// refused, an error below zero; what its magnitude cannot be, it cannot be either.
void CheckFractionBelowZero(std::string_view text, sumtext::Case c) {
  std::string magnitude(text);
  magnitude.erase(magnitude.find('-'), 1);
  std::optional<std::string> want;
  try {
    want = sumtext::fraction(magnitude, {.grammatical_case = c});
  } catch (const sumtext::Error&) {
  }
  try {
    const std::string got = sumtext::fraction(text, {.grammatical_case = c});
    fuzz::Require(want.has_value() && (got == "минус " + *want || got == *want), "«минус» and the magnitude's words",
                  text);
  } catch (const sumtext::Error& e) {
    fuzz::Require(!want.has_value(), "a fraction below zero is written when its magnitude is", e.what());
  }
  try {
    const std::string got = sumtext::fraction(text, {.grammatical_case = c, .negative = sumtext::Negative::refuse});
    fuzz::Require(want.has_value() && got == *want, "only zero is written when below zero is refused", text);
  } catch (const sumtext::Error& e) {
    fuzz::Require(!want.has_value() || e.kind() == sumtext::ErrorKind::out_of_range, "refused as below zero", e.what());
  }
}

// The whole number of the text is the reader's number when it has no point and fits 64 bits,
// its magnitude and sign as read; anything else is refused.
void CheckWholeNumber(std::string_view text, bool read, const sumtext::detail::NumberText& n) {
  constexpr uint64_t kMinMagnitude = static_cast<uint64_t>(INT64_MAX) + 1;
  const bool fits = !n.whole_too_large || (n.negative && n.whole == kMinMagnitude);
  // The C interface reads the same text alike, with the same message when it refuses it.
  int64_t fromC = 0;
  const int code = sumtext_read_whole_number(text.empty() ? "" : text.data(), text.size(), &fromC);
  try {
    const int64_t value = sumtext::read_whole_number(text);
    fuzz::Require(read && !n.point && fits, "only a whole number in 64 bits is read", text);
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    fuzz::Require(magnitude == n.whole && (value < 0) == (n.negative && n.whole != 0), "the digits read back", text);
    fuzz::Require(code == 0 && fromC == value, "the C interface reads the same number", text);
  } catch (const sumtext::Error& e) {
    fuzz::Require(!read || n.point || !n.whole_written || !fits, "a whole number in 64 bits is read", e.what());
    fuzz::Require(code < 0 && std::string_view(sumtext_last_error()) == e.what(), "the C interface refuses it alike",
                  text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto pad = static_cast<svNumerals::enumPad>(in.Take<uint8_t>() % svNumerals::kCaseCount);
  const auto currency = svNumerals::Currencies()[in.Take<uint8_t>() % svNumerals::Currencies().size()];
  const bool minus = (in.Take<uint8_t>() & 1) != 0;
  const std::string_view text = in.Rest();

  sumtext::detail::NumberText number;
  const bool read = sumtext::detail::ReadNumberText(text, number) == sumtext::detail::NumberFault::none;
  if (read) CheckReadBack(text, number);
  CheckWholeNumber(text, read, number);

  platform::AnsiString ansi;
  try {
    ansi = platform::Utf8ToAnsi(text);
  } catch (const platform::EConvertError&) {
    return 0;  // text the Windows-1251 paths cannot be given
  }
  const bool widened = HasUtf8Widening(text);
  svNumerals::MoneyOptions library;
  library.currency = currency;
  library.negative = minus ? svNumerals::ngMinus : svNumerals::ngRefuse;
  const sumtext::MoneyOptions options{.grammatical_case = static_cast<sumtext::Case>(pad),
                                      .currency = svNumerals::CurrencyOf(currency).code,
                                      .negative = minus ? sumtext::Negative::minus : sumtext::Negative::refuse};
  CheckAgreement(
      text, widened, [&] { return sumtext::money(text, options); },
      [&] { return svNumerals::Money2Word(std::string_view(ansi), pad, library); });
  const auto c = static_cast<sumtext::Case>(pad);
  if (read && number.negative) {
    CheckFractionBelowZero(text, c);
  } else {
    // The UTF-8 fractions also read common fractions, "2/3" and "1 1/2", which Frac2Word does not.
    CheckAgreement(
        text, widened || sumtext::detail::IsCommonFraction(text),
        [&] { return sumtext::fraction(text, {.grammatical_case = c}); },
        [&] { return svNumerals::Frac2Word(ansi, pad); });
  }
  return 0;
}
