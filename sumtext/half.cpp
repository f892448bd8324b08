// «Полтора» and the halves: «полтораста», «полторы тысячи», «полтора рубля», «полутора
// процентов», «два с половиной часа», «половина процента».
#include <array>
#include <string>

#include "sumtext/internal/convert.h"
#include "sumtext/internal/counted.h"
#include "sumtext/internal/half.h"
#include "sumtext/internal/spelling.h"

namespace sumtext::detail {
namespace {

using Words = std::array<std::string_view, 6>;

// By case: nominative, genitive, accusative, dative, instrumental, prepositional.
constexpr Words kHalfMasculine = {"полтора", "полутора", "полтора", "полутора", "полутора", "полутора"};
constexpr Words kHalfFeminine = {"полторы", "полутора", "полторы", "полутора", "полутора", "полутора"};
constexpr Words kHundredAndHalf = {"полтораста",  "полутораста", "полтораста",
                                   "полутораста", "полутораста", "полутораста"};
constexpr Words kHalfNoun = {"половина", "половины", "половину", "половине", "половиной", "половине"};

// A scale word after «полтора»: the genitive singular, then the plural by case.
struct Scale {
  int64_t value;  // 1.5 of it
  Gender gender;
  std::string_view genitive;
  Words plural;
};
// clang-format off
constexpr Scale kScales[] = {
    {1'500, Gender::feminine, "тысячи", {"тысячи", "тысяч", "тысячи", "тысячам", "тысячами", "тысячах"}},
    {1'500'000, Gender::masculine, "миллиона",
     {"миллионы", "миллионов", "миллионы", "миллионам", "миллионами", "миллионах"}},
    {1'500'000'000, Gender::masculine, "миллиарда",
     {"миллиарды", "миллиардов", "миллиарды", "миллиардам", "миллиардами", "миллиардах"}},
    {1'500'000'000'000, Gender::masculine, "триллиона",
     {"триллионы", "триллионов", "триллионы", "триллионам", "триллионами", "триллионах"}},
    {1'500'000'000'000'000, Gender::masculine, "квадриллиона",
     {"квадриллионы", "квадриллионов", "квадриллионы", "квадриллионам", "квадриллионами", "квадриллионах"}},
    {1'500'000'000'000'000'000, Gender::masculine, "квинтиллиона",
     {"квинтиллионы", "квинтиллионов", "квинтиллионы", "квинтиллионам", "квинтиллионами", "квинтиллионах"}},
};
// clang-format on

bool IsDirect(Case c) noexcept { return c == Case::nominative || c == Case::accusative; }

std::size_t At(Case c) noexcept { return static_cast<std::size_t>(c); }

const Words& HalfOf(Gender gender) noexcept { return gender == Gender::feminine ? kHalfFeminine : kHalfMasculine; }

// «полтора» and the noun: the 2-4 form after the nominative and accusative, the plural of
// the case after the others. A noun with only plural forms has no form after «полтора».
void AppendOneAndHalf(std::string& out, Case c, const CountedNoun* noun, Gender gender, bool yo) {
  if (noun != nullptr && noun->plural_only && IsDirect(c)) {
    throw Error(ErrorKind::out_of_range,
                "1,5 cannot be written with '" + noun->name +
                    "' in the nominative or accusative: a noun with only plural forms has no form after «полтора»; "
                    "write «полутора " +
                    noun->count_plural + "» in another case, or «тридцать шесть часов»");
  }
  out += HalfOf(noun != nullptr ? noun->gender : gender)[At(c)];
  if (noun != nullptr)
    AppendNoun(out, IsDirect(c) ? std::string_view(noun->few) : PluralAfterNumber(*noun, c), *noun, yo);
}

}  // namespace

void AppendHalfWhole(std::string& out, int64_t value, const CardinalOptions& options, const CountedNoun* noun) {
  const Case c = options.grammatical_case;
  if (value < 0 && !WritesMinus(options.negative)) RefuseBelowZero(value);
  const int64_t magnitude = value < 0 && value != INT64_MIN ? -value : value;
  if (value < 0) out += kMinus;
  if (magnitude == 150) {
    out += kHundredAndHalf[At(c)];
  } else {
    const Scale* scale = nullptr;
    for (const Scale& s : kScales) scale = s.value == magnitude ? &s : scale;
    if (scale == nullptr) {
      throw Error(ErrorKind::out_of_range,
                  std::to_string(value) +
                      " has no «полтора» form: that is 150 (полтораста), 1500 (полторы тысячи), "
                      "1500000 (полтора миллиона) and so on for each scale word");
    }
    out += HalfOf(scale->gender)[At(c)];
    out += ' ';
    out += IsDirect(c) ? scale->genitive : scale->plural[At(c)];
  }
  if (noun == nullptr) return;
  // After «полтораста» the noun agrees as after «сто»; after a scale word it stays in the
  // genitive plural, as after «тысяча».
  const bool agrees = magnitude == 150 && !IsDirect(c);
  AppendNoun(out, agrees ? PluralAfterNumber(*noun, c) : std::string_view(noun->count_plural), *noun, options.yo);
}

bool IsHalf(std::string_view decimals) noexcept {
  return !decimals.empty() && decimals[0] == '5' && decimals.find_first_not_of('0', 1) == std::string_view::npos;
}

void AppendHalf(std::string& out, const NumberText& number, bool below, const FractionOptions& options,
                const NounView* unit) {
  const Case c = options.grammatical_case;
  std::optional<CountedNoun> noun;
  if (unit != nullptr) noun = CountedOf(*unit, !options.unit.empty());
  const CountedNoun* counted = noun ? &*noun : nullptr;
  std::string text(below ? kMinus : std::string_view());
  if (number.whole == 0) {
    // «половина» is a noun, and the unit after it stays in the genitive singular.
    text += kHalfNoun[At(c)];
    if (counted != nullptr) AppendNoun(text, counted->genitive, *counted, options.yo);
  } else if (number.whole == 1) {
    AppendOneAndHalf(text, c, counted, options.gender.value_or(Gender::masculine), options.yo);
  } else {
    // «N с половиной»: the noun agrees with N as if the half were not there.
    const auto whole = static_cast<int64_t>(number.whole);
    cardinal_to(text, whole,
                {.grammatical_case = c,
                 .gender = counted != nullptr ? counted->gender : options.gender,
                 .animate = counted != nullptr ? counted->animate : options.animate,
                 .yo = options.yo,
                 .nul = options.nul});
    text += " с половиной";
    if (unit != nullptr) {
      const NounAgreement agreement = Agreement(number.whole, CheckedCase(c), unit->gender, unit->animate);
      const std::size_t start = text.size();
      text += ' ';
      text += FormFor(*unit, agreement);
      if (options.yo && !options.unit.empty()) Respell(text, start, {.yo = true});
    }
  }
  out += text;
}

void AppendPluralOnlyHalf(std::string& out, const NumberText& number, bool below, const FractionOptions& options,
                          const CountedNoun& noun) {
  const Case c = options.grammatical_case;
  std::string text(below ? kMinus : std::string_view());
  if (number.whole == 0) {
    text += kHalfNoun[At(c)];
    AppendNoun(text, noun.count_plural, noun, options.yo);
  } else if (number.whole == 1) {
    AppendOneAndHalf(text, c, &noun, Gender::masculine, options.yo);
  } else {
    // The whole number counts the noun as a cardinal does, and the half stands before it.
    std::string words;
    cardinal_to(words, static_cast<int64_t>(number.whole),
                {.grammatical_case = c, .unit = noun.name, .yo = options.yo, .nul = options.nul});
    const std::size_t space = words.rfind(' ');
    text.append(words, 0, space);
    text += " с половиной";
    text.append(words, space);
  }
  out += text;
}

}  // namespace sumtext::detail
