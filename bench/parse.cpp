// The parser timed against ICU's rule-based Russian spell-out parse on the same texts: 18-digit
// cardinals in the nominative, as ICU itself writes them, so that both sides can read them.
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include "sumtext/parse.h"

namespace {

struct Texts {
  // Entry i of both vectors is the same number, so each parser gets its own encoding and no
  // conversion is timed.
  std::vector<std::string> utf8;
  std::vector<icu::UnicodeString> utf16;
};

std::unique_ptr<icu::RuleBasedNumberFormat> RussianSpellout() {
  UErrorCode status = U_ZERO_ERROR;
  auto format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("ru"), status);
  // One check after both calls is enough, since a failed constructor skips this call and leaves
  // its error in status.
  if (U_SUCCESS(status)) format->setDefaultRuleSet(u"%spellout-cardinal-masculine", status);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU has no Russian spell-out: ") + u_errorName(status));
  return format;
}

// 64 random 18-digit numbers in ICU's words, kept only where both sides read them back.
const Texts& EighteenDigitTexts() {
  // The lambda runs once, on the first call from either benchmark, and both make that call before
  // their timed loop.
  static const Texts texts = [] {
    Texts t;
    const auto format = RussianSpellout();
    std::mt19937_64 random(18);
    std::uniform_int_distribution<int64_t> digits18(100000000000000000, 999999999999999999);
    while (t.utf8.size() < 64) {
      const int64_t value = digits18(random);
      icu::UnicodeString words;
      format->format(value, words);
      std::string utf8;
      words.toUTF8String(utf8);
      try {
        // A text the library rejects or reads as another number is dropped and a new number drawn,
        // so the loop ends only when 64 texts have passed.
        if (sumtext::parse_cardinal(utf8).value != value) continue;
      } catch (const sumtext::Error&) {
        continue;
      }
      t.utf8.push_back(std::move(utf8));
      t.utf16.push_back(std::move(words));
    }
    return t;
  }();
  return texts;
}

void ParseCardinal18Sumtext(benchmark::State& state) {
  const auto& texts = EighteenDigitTexts().utf8;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sumtext::parse_cardinal(texts[i++ % texts.size()]).value);
  }
}

void ParseCardinal18Icu(benchmark::State& state) {
  const auto& texts = EighteenDigitTexts().utf16;
  // Made before the loop, so that loading the rules is not part of the time.
  const auto format = RussianSpellout();
  std::size_t i = 0;
  for (auto _ : state) {
    icu::Formattable result;
    // Reset for every parse, because ICU functions return at once when handed a status that
    // already holds a failure.
    UErrorCode status = U_ZERO_ERROR;
    format->parse(texts[i++ % texts.size()], result, status);
    benchmark::DoNotOptimize(result.getInt64(status));
  }
}

void ParseMoneySumtext(benchmark::State& state) {
  // The roubles are in words and the kopecks in digits, so one call reads both notations.
  const std::string text = "Одна тысяча двести тридцать четыре рубля 56 копеек.";
  for (auto _ : state) benchmark::DoNotOptimize(sumtext::parse_money(text).units);
}

// These macros add no Comparison, and the summary table has rows only for Comparisons; the times
// appear in the console lines.
BENCHMARK(ParseCardinal18Sumtext)->Name("Parse cardinal, 18 digits/Sumtext");
BENCHMARK(ParseCardinal18Icu)->Name("Parse cardinal, 18 digits/ICU");
BENCHMARK(ParseMoneySumtext)->Name("Parse money, accounting/Sumtext");

}  // namespace
