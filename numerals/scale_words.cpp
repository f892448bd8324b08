// The scale words, thousand to quintillion, by case and agreement.
#include <array>

#include "numerals/detail.h"

namespace svNumerals::detail {
namespace {

using platform::Word;

// A scale word in one case: the form after 1, after 2-4, and after 0, 5-9 and the teens.
// In the oblique cases the third form is empty and the second serves for every plural.
struct Forms {
  Word one, few, many;
};

// Each scale word by case: nominative, genitive, accusative, dative, instrumental, prepositional.
using ScaleRow = std::array<Forms, kCaseCount>;

constexpr ScaleRow kScales[] = {
    {{{"тысяча", "тысячи", "тысяч"},
      {"тысячи", "тысяч", ""},
      {"тысячу", "тысячи", "тысяч"},
      {"тысяче", "тысячам", ""},
      {"тысячей", "тысячами", ""},
      {"тысяче", "тысячах", ""}}},
    {{{"миллион", "миллиона", "миллионов"},
      {"миллиона", "миллионов", ""},
      {"миллион", "миллиона", "миллионов"},
      {"миллиону", "миллионам", ""},
      {"миллионом", "миллионами", ""},
      {"миллионе", "миллионах", ""}}},
    {{{"миллиард", "миллиарда", "миллиардов"},
      {"миллиарда", "миллиардов", ""},
      {"миллиард", "миллиарда", "миллиардов"},
      {"миллиарду", "миллиардам", ""},
      {"миллиардом", "миллиардами", ""},
      {"миллиарде", "миллиардах", ""}}},
    {{{"триллион", "триллиона", "триллионов"},
      {"триллиона", "триллионов", ""},
      {"триллион", "триллиона", "триллионов"},
      {"триллиону", "триллионам", ""},
      {"триллионом", "триллионами", ""},
      {"триллионе", "триллионах", ""}}},
    {{{"квадриллион", "квадриллиона", "квадриллионов"},
      {"квадриллиона", "квадриллионов", ""},
      {"квадриллион", "квадриллиона", "квадриллионов"},
      {"квадриллиону", "квадриллионам", ""},
      {"квадриллионом", "квадриллионами", ""},
      {"квадриллионе", "квадриллионах", ""}}},
    {{{"квинтиллион", "квинтиллиона", "квинтиллионов"},
      {"квинтиллиона", "квинтиллионов", ""},
      {"квинтиллион", "квинтиллиона", "квинтиллионов"},
      {"квинтиллиону", "квинтиллионам", ""},
      {"квинтиллионом", "квинтиллионами", ""},
      {"квинтиллионе", "квинтиллионах", ""}}},
};

}  // namespace

std::string_view ScaleWord(int group, unsigned groupValue, enumPad pad) noexcept {
  if (group < 2 || group > 7 || !IsValid(pad)) return {};
  const Forms& f = kScales[group - 2][pad];
  return AgreeingForm(groupValue % 100, f.one.view(), f.few.view(), f.many.view());
}

// Thousands are feminine (одна тысяча), the higher scales masculine (один миллион).
enumSex ScaleGender(int group) noexcept { return group == 2 ? wsWoman : wsMan; }

}  // namespace svNumerals::detail
