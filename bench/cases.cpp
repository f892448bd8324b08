// The benchmarks: one conversion an iteration, inputs cycled, allocations counted first.
#include "cases.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "measure.h"
#include "money/money.h"
#include "numerals/fraction.h"
#include "numerals/words.h"
#include "ordinals/date.h"
#include "ordinals/ordinals.h"
#include "platform/text.h"
#include "reference_cases.h"
#include "sumtext/sumtext.h"
#include "utf8_cases.h"

namespace bench {
namespace {

using namespace svNumerals;
using platform::AnsiString;

// The number in words, in a case and with a noun fixed for each benchmark.
AnsiString Cardinal(int64_t value, enumPad pad, const AnsiString (&noun)[3]) {
  // Static, so the empty last argument is built on the first call only and later iterations pay no
  // construction for it.
  static const AnsiString none;
  return TCustomWord::Num2Word(value, pad, wsMan, noun[0], noun[1], noun[2], none);
}

// The lambdas registered here run after this function has returned. They can still use the two
// noun arrays without capturing them because the arrays are static; as plain locals they would be
// gone by then. The inputs are also handed over by address, which works because each list outlives
// the registry.
void AddCardinals(Registry& r) {
  static const AnsiString none[3];
  static const AnsiString rouble[3] = {platform::Utf8ToAnsi("рубль"), platform::Utf8ToAnsi("рубля"),
                                       platform::Utf8ToAnsi("рублей")};
  // The rule set named last has to match the case and gender passed to Cardinal, here genitive
  // masculine, or ICU would be timed on a different text.
  r.Add(
      {"Num2Word_18digits_genitive", "Num2Word, 18 digits, genitive", 40},
      [](benchmark::State& state) {
        Measure(state, EighteenDigits(), [](int64_t v) { return Cardinal(v, wpR, none); });
      },
      &EighteenDigits(), "%spellout-cardinal-masculine-genitive");
  r.Add(
      {"Num2Word_below1000_nominative", "Num2Word, below 1000, nominative", 8},
      [](benchmark::State& state) {
        Measure(state, BelowThousand(), [](int64_t v) { return Cardinal(v, wpI, none); });
      },
      &BelowThousand(), "%spellout-cardinal-masculine");
  // The noun is given only to the library: the ICU side receives the same numbers and a plain
  // nominative rule set, so the library does the extra work of choosing among the three noun
  // forms.
  r.Add(
      {"Num2Word_18digits_noun", "Num2Word, 18 digits, with a noun"},
      [](benchmark::State& state) {
        Measure(state, EighteenDigits(), [](int64_t v) { return Cardinal(v, wpI, rouble); });
      },
      &EighteenDigits(), "%spellout-cardinal-masculine");
  // A dictionary noun: the agreement table picks the form and the numeral's case.
  r.Add(
      {"Num2Word_18digits_unit", "Num2Word, 18 digits, dictionary noun, dative"},
      [](benchmark::State& state) {
        // The dictionary is searched once, before Measure is called, so the lookup stays out of
        // the measured conversions.
        static const svNumerals::TNoun& noun = svNumerals::NounByName(platform::Utf8ToAnsi("рубль"));
        Measure(state, EighteenDigits(), [](int64_t v) { return TCustomWord::Num2Word(v, wpD, noun); });
      },
      &EighteenDigits(), "%spellout-cardinal-masculine-dative");
}

// The upper bound is exclusive, so the values run from 0 to 19 999. The list is made on first use
// and keeps one address from then on, which the registration below relies on.
const std::vector<int64_t>& BelowTwentyThousand() {
  static const std::vector<int64_t> values = Values(0, 20'000);
  return values;
}

void AddOrdinals(Registry& r) {
  r.Add(
      {"Num2Ord_below20000", "Num2Ord, below 20 000, nominative", 8},
      [](benchmark::State& state) {
        Measure(state, BelowTwentyThousand(), [](int64_t v) { return TOrdWord::Num2Ord(v, wpI, wsMan, false); });
      },
      &BelowTwentyThousand(), "%spellout-ordinal-masculine");
}

const std::vector<long double>& AmountsBelowBillion() {
  static const std::vector<long double> amounts = Amounts(1'000'000'000);
  return amounts;
}

// The same amounts as decimal text with two decimals, as the command reads them.
const std::vector<std::string>& AmountTextsBelowBillion() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    for (const long double v : AmountsBelowBillion()) {
      // An amount below 10^9 with two decimals takes about 13 characters and the terminator, so 32
      // bytes leave room. An amount of 1234.5 becomes "1234.50".
      char text[32];
      std::snprintf(text, sizeof text, "%.2Lf", v);
      out.emplace_back(text);
    }
    return out;
  }();
  return texts;
}

// Both loops capture their loop variable by value, since the benchmark bodies run after the loops
// have ended. No inputs or rule set are passed, unlike for the cardinals.
void AddMoney(Registry& r) {
  for (const auto format : {mfAccounting, mfContract}) {
    const bool contract = format == mfContract;
    r.Add({contract ? "Money2Word_text_contract" : "Money2Word_text",
           contract ? "Money2Word of text, below 10^9, contract format" : "Money2Word of text, below 10^9, accounting"},
          [format](benchmark::State& state) {
            MoneyOptions options;
            // Set once outside the measured lambda, which may hold a reference because options
            // lives until Measure returns.
            options.format = format;
            Measure(state, AmountTextsBelowBillion(), [&options](const std::string& v) {
              return TRurWord::Money2Word(std::string_view(v), wpI, options);
            });
          });
  }
  for (const bool digits : {false, true}) {
    r.Add({digits ? "Rur2Word_kopecks_digits" : "Rur2Word_kopecks_words",
           digits ? "Rur2Word, below 10^9, kopecks as digits" : "Rur2Word, below 10^9, kopecks in words"},
          [digits](benchmark::State& state) {
            Measure(state, AmountsBelowBillion(),
                    [digits](long double v) { return TRurWord::Rur2Word(v, wpI, digits); });
          });
  }
}

// Decimal texts: a whole part below 10^12 and one to six decimals, "719754095950,80".
const std::vector<std::string>& Fractions() {
  static const std::vector<std::string> texts = [] {
    // The three lists are read with one index and the loop is bounded by wholes alone, so they
    // must have the same length.
    const std::vector<int64_t> wholes = Values(0, 1'000'000'000'000), decimals = Values(1, 7),
                               digits = Values(0, 1'000'000);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < wholes.size(); ++i) {
      const int count = static_cast<int>(decimals[i]);
      // Ten to the power of count, used to cut the decimals to that many digits. With count 4 and
      // digits 50012 the remainder is 12, and the zero-padded width prints "0012"; without the
      // padding the text would have two decimals instead of four.
      int64_t limit = 1;
      for (int d = 0; d < count; ++d) limit *= 10;
      char text[48];
      std::snprintf(text, sizeof text, "%lld,%0*lld", static_cast<long long>(wholes[i]), count,
                    static_cast<long long>(digits[i] % limit));
      out.emplace_back(text);
    }
    return out;
  }();
  return texts;
}

// Dates YYYY-MM-DD of the years 1000 to 2999, days 1 to 28.
const std::vector<std::string>& Dates() {
  static const std::vector<std::string> texts = [] {
    // Stopping at day 28 makes every combination a real date, February included, with no need to
    // look at leap years.
    const std::vector<int64_t> years = Values(1000, 3000), months = Values(1, 13), days = Values(1, 29);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < years.size(); ++i) {
      char text[16];
      std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(years[i]), static_cast<int>(months[i]),
                    static_cast<int>(days[i]));
      out.emplace_back(text);
    }
    return out;
  }();
  return texts;
}

// Each conversion is measured twice on the same texts and in the same case, once through the
// svNumerals function and once through its sumtext counterpart, so the two rows of a pair can be
// set side by side.
void AddFractionsAndDates(Registry& r) {
  r.Add({"Frac2Word_genitive", "Frac2Word, 12 + 1-6 digits, genitive"}, [](benchmark::State& state) {
    Measure(state, Fractions(), [](const std::string& v) { return Frac2Word(v, wpR); });
  });
  r.Add({"Date2Word_nominative", "Date2Word, years 1000-2999, nominative"}, [](benchmark::State& state) {
    Measure(state, Dates(), [](const std::string& v) { return Date2Word(v, wpI); });
  });
  r.Add({"fraction_genitive", "fraction, 12 + 1-6 digits, genitive"}, [](benchmark::State& state) {
    Measure(state, Fractions(),
            [](const std::string& v) { return sumtext::fraction(v, {.grammatical_case = sumtext::Case::genitive}); });
  });
  r.Add({"date_nominative", "date, years 1000-2999, nominative"}, [](benchmark::State& state) {
    Measure(state, Dates(), [](const std::string& v) { return sumtext::date(v); });
  });
}

}  // namespace

// The order of these calls is the order of the returned comparisons.
std::vector<Comparison> RegisterBenchmarks() {
  Registry r;
  AddCardinals(r);
  AddOrdinals(r);
  AddMoney(r);
  AddFractionsAndDates(r);
  AddUtf8(r);
  AddAgainstReference(r);
  return r.Take();
}

}  // namespace bench
