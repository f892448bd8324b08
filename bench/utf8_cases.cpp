// The UTF-8 interface measured: into a string reused from call to call, which then needs no
// allocation, and against the Windows-1251 writer followed by its conversion to UTF-8.
#include "utf8_cases.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "money/amount.h"
#include "numerals/words.h"
#include "platform/text.h"
#include "sumtext/sumtext.h"

namespace bench {
namespace {

// Appends to one string that lives as long as the benchmark; the size stands for the text.
template <class Options>
auto IntoReusedString(Options options) {
  return [options, out = std::string()](int64_t value) mutable {
    out.clear();
    sumtext::cardinal_to(out, value, options);
    return out.size();
  };
}

// Amounts below 10^9 with two decimals, grouped by spaces as a person writes them: "12 345,67".
const std::vector<std::string>& GroupedAmounts() {
  static const std::vector<std::string> texts = [] {
    std::mt19937_64 random(61);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < kInputCount; ++i) {
      const std::string units = std::to_string(random() % 1'000'000'000);
      std::string text;
      for (std::size_t d = 0; d < units.size(); ++d) {
        if (d > 0 && (units.size() - d) % 3 == 0) text += ' ';
        text += units[d];
      }
      char minor[8];
      std::snprintf(minor, sizeof minor, ",%02u", static_cast<unsigned>(random() % 100));
      out.push_back(text + minor);
    }
    return out;
  }();
  return texts;
}

void AddMoney(Registry& r) {
  // One amount, the figure docs/performance.md counts instructions of, against the words of
  // its whole part alone.
  static const std::vector<std::string> one(kInputCount, "1234.56");
  static const std::vector<int64_t> units(kInputCount, 1234);
  r.AddPeer(
      {"money_1234_56_vs_cardinal", "money(\"1234.56\") vs cardinal(1234)", 0, "Cardinal"},
      [](benchmark::State& state) { Measure(state, one, [](const std::string& v) { return sumtext::money(v); }); },
      [](benchmark::State& state) { Measure(state, units, [](int64_t v) { return sumtext::cardinal(v); }); });
  r.AddPeer(
      {"money_text_vs_cp1251", "money vs Money2Word + conversions, < 10^9", 1, "Cp1251"},
      [](benchmark::State& state) {
        Measure(state, GroupedAmounts(), [](const std::string& v) { return sumtext::money(v); });
      },
      [](benchmark::State& state) {
        Measure(state, GroupedAmounts(), [](const std::string& v) {
          return platform::AnsiToUtf8(svNumerals::Money2Word(std::string_view(platform::Utf8ToAnsi(v)), svNumerals::wpI,
                                                             svNumerals::MoneyOptions{}));
        });
      });
}

}  // namespace

void AddUtf8(Registry& r) {
  AddMoney(r);
  r.Add(
      {"cardinal_to_18digits_genitive", "cardinal_to, reused string, 18 digits, gen.", 100},
      [](benchmark::State& state) {
        Measure(state, EighteenDigits(),
                IntoReusedString(sumtext::CardinalOptions{.grammatical_case = sumtext::Case::genitive}));
      },
      &EighteenDigits(), "%spellout-cardinal-masculine-genitive");
  r.AddPeer(
      {"cardinal_18digits_vs_cp1251", "cardinal vs Num2Word + AnsiToUtf8, 18 d.", 1, "Cp1251"},
      [](benchmark::State& state) { Measure(state, EighteenDigits(), [](int64_t v) { return sumtext::cardinal(v); }); },
      [](benchmark::State& state) {
        Measure(state, EighteenDigits(), [](int64_t v) {
          return platform::AnsiToUtf8(
              svNumerals::TCustomWord::Num2Word(v, svNumerals::wpI, svNumerals::wsMan, "", "", "", ""));
        });
      });
  r.AddPeer(
      {"cardinal_unit_vs_cp1251", "cardinal with a unit vs Num2Word + conv.", 1, "Cp1251"},
      [](benchmark::State& state) {
        Measure(state, BelowThousand(), [](int64_t v) {
          return sumtext::cardinal(v, {.grammatical_case = sumtext::Case::dative, .unit = "рубль"});
        });
      },
      [](benchmark::State& state) {
        const svNumerals::TNoun& rouble = svNumerals::NounByName(platform::Utf8ToAnsi("рубль"));
        Measure(state, BelowThousand(), [&rouble](int64_t v) {
          return platform::AnsiToUtf8(svNumerals::TCustomWord::Num2Word(v, svNumerals::wpD, rouble));
        });
      });
}

}  // namespace bench
