// Fuzzes TRurWord::Rur2Word and TRurWord::FormatMoney with every 80-bit pattern.
//
// Input: the 10 bytes of the amount, the case byte, a flags byte (bit 0: NumDecimal).
//
// FormatMoney splits an amount into roubles and kopecks 0..99 that come within half a
// kopeck of it, or raises EConvertError; Rur2Word then raises the same, or EInvalidOp for
// an amount below zero after rounding, or gives text that ends in its one full stop. In a valid case that text
// starts with a capital letter and shows the kopecks as two digits when NumDecimal is set,
// and no digit otherwise.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>

#include "fuzz/check.h"
#include "money/money.h"
#include "platform/errors.h"

namespace {

using platform::AnsiString;
using svNumerals::enumPad;
using svNumerals::TRurWord;

struct Split {
  std::optional<std::string> error;
  int64_t rur = 0;
  int64_t kop = 0;
};

Split SplitOf(long double value) {
  Split s;
  try {
    TRurWord::FormatMoney(value, s.rur, s.kop);
  } catch (const platform::EConvertError& e) {
    s.error = e.Message();
  }
  return s;
}

// The roubles and kopecks are the amount's magnitude rounded to whole kopecks.
void CheckSplit(long double value, const Split& s) {
  const std::string split = std::to_string(s.rur) + " / " + std::to_string(s.kop);
  fuzz::Require(s.kop >= 0 && s.kop <= 99, "kopecks are 0..99", split);
  fuzz::Require(std::isfinite(value), "only a finite amount splits", split);
  fuzz::Require(s.rur == 0 || (s.rur < 0) == (value < 0), "the roubles have the amount's sign", split);
  const long double magnitude = std::fabs(value);
  const long double parts = std::fabs(static_cast<long double>(s.rur)) + static_cast<long double>(s.kop) / 100;
  const long double tolerance = 0.005L + magnitude * 1e-17L + 1e-18L;
  fuzz::Require(std::fabs(parts - magnitude) <= tolerance, "the split is the amount rounded to kopecks", split);
}

void CheckText(const AnsiString& text, enumPad pad, bool numDecimal, const Split& s) {
  fuzz::Require(!text.empty() && text.back() == '.', "the text ends in a full stop", text);
  fuzz::Require(std::count(text.begin(), text.end(), '.') == 1, "the full stop is the only one", text);
  if (!svNumerals::IsValid(pad)) return;
  const auto first = static_cast<unsigned char>(text.front());
  fuzz::Require(first >= 0xC0 && first <= 0xDF, "the text starts with a capital letter", text);
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
  char kopecks[8];
  std::snprintf(kopecks, sizeof kopecks, "%02d", static_cast<int>(s.kop));
  fuzz::Require(digits == (numDecimal ? kopecks : ""), "the kopecks are two digits just when asked", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto value = in.TakeBytes<long double>(10);
  const auto pad = static_cast<enumPad>(in.Take<uint8_t>());
  const bool numDecimal = (in.Take<uint8_t>() & 1) != 0;
  const Split split = SplitOf(value);
  std::optional<AnsiString> text;
  std::string error;
  bool invalidOp = false;
  try {
    text = TRurWord::Rur2Word(value, pad, numDecimal);
  } catch (const platform::EInvalidOp& e) {
    invalidOp = true;
    error = e.Message();
  } catch (const platform::Exception& e) {
    error = e.Message();
  }
  if (split.error) {
    fuzz::Require(!text && error == *split.error, "Rur2Word raises the error of FormatMoney", text.value_or(error));
    return 0;
  }
  CheckSplit(value, split);
  if (value < 0 && (split.rur != 0 || split.kop != 0)) {
    fuzz::Require(invalidOp, "an amount below zero after rounding raises EInvalidOp", text.value_or(error));
    return 0;
  }
  fuzz::Require(text.has_value(), "an amount of zero or more after rounding has text", error);
  CheckText(*text, pad, numDecimal, split);
  return 0;
}
