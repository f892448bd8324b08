// Fuzzes sumtext::fraction with common fractions built from the input or taken from it.
//
// Input: the case byte, a flags byte (bit 0: build the fraction from parts; bit 1: a mixed
// number; bit 2: below zero; bit 3: fraction_nouns; bit 4: with_and; bit 5: with the unit
// «метр»), then the whole number, the numerator and the denominator, four bytes each;
// without bit 0 the rest of the input is the text.
//
// Properties:
// - A fraction whose denominator is not 0, and for a mixed number above its numerator, never
//   raises; a denominator 0 raises, as does a mixed number whose fraction is not below one.
// - The words are UTF-8 parted by single spaces; they begin with the words of the whole
//   number or the numerator as a feminine cardinal of the case, and end with «метра» when the
//   unit is given. After a numerator ending in 1 (not 11) the denominator is the feminine
//   singular ordinal of the case, unless it is «половина», «треть», «четверть».
// - Any text either raises Error quoting it, or is of the shape [-]N/D or [-]W N/D.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/check.h"
#include "sumtext/quote.h"
#include "sumtext/sumtext.h"

namespace {

struct Parts {
  bool negative = false, mixed = false;
  uint64_t whole = 0, numerator = 0, denominator = 0;
};

// The shape alone, read here apart from the library.
bool ReadShape(std::string_view text, Parts& p) {
  std::string_view rest = text;
  // Digits of a value up to 2^63-1, leading zeros and all.
  const auto digits = [&](uint64_t& value) {
    std::size_t n = 0;
    value = 0;
    bool fits = true;
    for (; n < rest.size() && rest[n] >= '0' && rest[n] <= '9'; ++n) {
      const auto digit = static_cast<uint64_t>(rest[n] - '0');
      fits = fits && value <= (static_cast<uint64_t>(INT64_MAX) - digit) / 10;
      if (fits) value = value * 10 + digit;
    }
    rest.remove_prefix(n);
    return n > 0 && fits;
  };
  if (rest.starts_with('-')) {
    p.negative = true;
    rest.remove_prefix(1);
  }
  uint64_t first = 0;
  if (!digits(first)) return false;
  if (rest.starts_with(' ')) {
    p.mixed = true;
    p.whole = first;
    rest.remove_prefix(1);
    if (!digits(first)) return false;
  }
  p.numerator = first;
  if (!rest.starts_with('/')) return false;
  rest.remove_prefix(1);
  return digits(p.denominator) && rest.empty();
}

bool HasWords(const Parts& p) noexcept { return p.denominator >= 1 && (!p.mixed || p.numerator < p.denominator); }

bool EndsInOne(uint64_t n) noexcept { return n % 10 == 1 && n % 100 != 11; }

void CheckWords(std::string_view text, const Parts& p, const sumtext::FractionOptions& o, const std::string& words) {
  fuzz::Require(fuzz::IsUtf8(words) && fuzz::IsSingleSpaced(words), "the words are UTF-8 parted by single spaces",
                words);
  const bool below = p.negative && (p.whole != 0 || p.numerator != 0);
  std::string head = below ? "минус " : "";
  const uint64_t first = p.mixed ? p.whole : p.numerator;
  head += sumtext::cardinal(static_cast<int64_t>(first),
                            {.grammatical_case = o.grammatical_case, .gender = sumtext::Gender::feminine});
  const bool half = o.fraction_nouns && !p.mixed && p.numerator == 1 && p.denominator == 2;
  if (!half)
    fuzz::Require(words.starts_with(head + ' '), "the words begin with the number's",
                  std::string(text) + " -> " + words);
  std::string_view rest = words;
  if (!o.unit.empty()) {
    fuzz::Require(rest.ends_with(" метра"), "the unit follows in the genitive singular", words);
    rest.remove_suffix(std::string_view(" метра").size());
  }
  const bool noun = o.fraction_nouns && p.denominator >= 2 && p.denominator <= 4;
  if (EndsInOne(p.numerator) && !noun) {
    const std::string ordinal = sumtext::ordinal(
        static_cast<int64_t>(p.denominator),
        {.grammatical_case = o.grammatical_case, .gender = sumtext::Gender::feminine, .bare_thousand = true});
    fuzz::Require(rest.ends_with(" " + ordinal), "after one the denominator is a singular ordinal", words);
  }
}

void Check(std::string_view text, const sumtext::FractionOptions& o) {
  Parts p;
  const bool shaped = ReadShape(text, p);
  try {
    const std::string words = sumtext::fraction(text, o);
    fuzz::Require(shaped && HasWords(p), "only a common fraction with a denominator has words", text);
    CheckWords(text, p, o, words);
  } catch (const sumtext::Error& e) {
    fuzz::Require(!(shaped && HasWords(p)), "a common fraction that has words is not refused", text);
    fuzz::Require(e.kind() != sumtext::ErrorKind::invalid_argument, "the refusal is of the input", text);
    fuzz::Require(std::string_view(e.what()).starts_with(sumtext::quote(text)), "the refusal quotes the text",
                  e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  sumtext::FractionOptions o;
  o.grammatical_case = static_cast<sumtext::Case>(in.Take<uint8_t>() % 6);
  const auto flags = in.Take<uint8_t>();
  o.fraction_nouns = (flags & 8) != 0;
  o.with_and = (flags & 16) != 0;
  if (flags & 32) o.unit = "метр";
  if (!(flags & 1)) {
    const std::string_view text = in.Rest();
    // Only text with a '/' is a common fraction; the rest is the decimal fraction's target's.
    if (text.find('/') != std::string_view::npos && text.size() <= sumtext::kMaxText) Check(text, o);
    return 0;
  }
  const uint32_t whole = in.Take<uint32_t>();
  const uint32_t numerator = in.Take<uint32_t>() % 2'000'000;
  const uint32_t denominator = in.Take<uint32_t>();
  char text[48];
  const char* sign = (flags & 4) != 0 ? "-" : "";
  if (flags & 2) {
    std::snprintf(text, sizeof text, "%s%u %u/%u", sign, whole, numerator, denominator);
  } else {
    std::snprintf(text, sizeof text, "%s%u/%u", sign, numerator, denominator);
  }
  Check(text, o);
  return 0;
}
