// The UTF-8 interface measured: into a string reused from call to call, which then needs no
// allocation, and against the Windows-1251 writer followed by its conversion to UTF-8.
#include "utf8_cases.h"

#include <string>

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

}  // namespace

void AddUtf8(Registry& r) {
  r.Add({"cardinal_to_18digits_genitive", "cardinal_to, reused string, 18 digits, gen.", 100},
        [](benchmark::State& state) {
          Measure(state, EighteenDigits(),
                  IntoReusedString(sumtext::CardinalOptions{.grammatical_case = sumtext::Case::genitive}));
        },
        &EighteenDigits(), "%spellout-cardinal-masculine-genitive");
  r.AddPeer({"cardinal_18digits_vs_cp1251", "cardinal vs Num2Word + AnsiToUtf8, 18 d.", 1, "Cp1251"},
            [](benchmark::State& state) {
              Measure(state, EighteenDigits(), [](int64_t v) { return sumtext::cardinal(v); });
            },
            [](benchmark::State& state) {
              Measure(state, EighteenDigits(), [](int64_t v) {
                return platform::AnsiToUtf8(
                    svNumerals::TCustomWord::Num2Word(v, svNumerals::wpI, svNumerals::wsMan, "", "", "", ""));
              });
            });
  r.AddPeer({"cardinal_unit_vs_cp1251", "cardinal with a unit vs Num2Word + conv.", 1, "Cp1251"},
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
