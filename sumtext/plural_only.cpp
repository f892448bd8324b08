// Nouns that have only plural forms («сутки», «ножницы»), counted: «одни сутки», «двое
// суток», «пять суток», «двадцати двух суток».
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sumtext/internal/convert.h"
#include "sumtext/internal/counted.h"
#include "sumtext/internal/names.h"
#include "sumtext/noun.h"

namespace sumtext::detail {
namespace {

using Plural = std::array<std::string_view, 6>;

// The plural by case: nominative, genitive, accusative, dative, instrumental, prepositional,
// and how documents write the noun after digits: «сут» is the sign of ГОСТ 8.417-2002 for the
// day, as «ч» is the hour's; the others are written as words.
// These are the plural-only nouns that documents count; «деньги» is counted by its units.
struct PluralOnlyNoun {
  Plural plural;
  std::string_view abbreviation;
};

// clang-format off
constexpr PluralOnlyNoun kPluralOnly[] = {
    {{"сутки", "суток", "сутки", "суткам", "сутками", "сутках"}, "сут"},
    {{"часы", "часов", "часы", "часам", "часами", "часах"}, ""},
    {{"ножницы", "ножниц", "ножницы", "ножницам", "ножницами", "ножницах"}, ""},
    {{"брюки", "брюк", "брюки", "брюкам", "брюками", "брюках"}, ""},
    {{"ворота", "ворот", "ворота", "воротам", "воротами", "воротах"}, ""},
    {{"сани", "саней", "сани", "саням", "санями", "санях"}, ""},
    {{"очки", "очков", "очки", "очкам", "очками", "очках"}, ""},
    {{"весы", "весов", "весы", "весам", "весами", "весах"}, ""},
    {{"щипцы", "щипцов", "щипцы", "щипцам", "щипцами", "щипцах"}, ""},
    {{"выборы", "выборов", "выборы", "выборам", "выборами", "выборах"}, ""},
    {{"переговоры", "переговоров", "переговоры", "переговорам", "переговорами", "переговорах"}, ""},
    {{"каникулы", "каникул", "каникулы", "каникулам", "каникулами", "каникулах"}, ""},
};
// clang-format on

// «один» before a plural-only noun, by case.
constexpr Plural kOnePlural = {"одни", "одних", "одни", "одним", "одними", "одних"};

bool IsDirect(Case c) noexcept { return c == Case::nominative || c == Case::accusative; }

[[noreturn]] void RefuseFew(int64_t value, const CountedNoun& noun) {
  throw Error(ErrorKind::out_of_range,
              std::to_string(value) + " cannot be written with '" + noun.name +
                  "' in the nominative or accusative: a noun with only plural forms has no form after 22, 23, 24 "
                  "and the like; reword it with another noun («двадцать два дня») or in another case («в течение "
                  "двадцати двух суток»)");
}

}  // namespace

bool IsPluralOnly(std::string_view name) {
  if (name.empty()) return false;
  // A caller mostly names one unit over and over, so the answer for the last name is kept.
  thread_local std::string last;
  thread_local bool lastIsPluralOnly = false;
  if (name == last) return lastIsPluralOnly;
  const bool found = name.size() < kLongerThanAnyName &&
                     std::any_of(std::begin(kPluralOnly), std::end(kPluralOnly),
                                 [&](const PluralOnlyNoun& p) { return SameName(name, p.plural[0]); });
  last = name;
  lastIsPluralOnly = found;
  return found;
}

namespace {

const PluralOnlyNoun* Named(std::string_view name) {
  if (name.empty() || name.size() >= kLongerThanAnyName) return nullptr;
  const auto it = std::find_if(std::begin(kPluralOnly), std::end(kPluralOnly),
                               [&](const PluralOnlyNoun& p) { return SameName(name, p.plural[0]); });
  return it == std::end(kPluralOnly) ? nullptr : it;
}

}  // namespace

bool FindPluralOnly(std::string_view name, CountedNoun& noun) {
  const PluralOnlyNoun* found = Named(name);
  if (found == nullptr) return false;
  noun = CountedNoun{};
  noun.name = found->plural[0];
  for (std::size_t c = 0; c < found->plural.size(); ++c) noun.plural[c] = found->plural[c];
  noun.count_plural = found->plural[1];
  noun.plural_only = true;
  return true;
}

std::optional<std::string_view> PluralOnlyAbbreviation(std::string_view name) {
  const PluralOnlyNoun* found = Named(name);
  if (found == nullptr) return std::nullopt;
  return found->abbreviation;
}

void AppendPluralOnly(std::string& out, int64_t value, const CardinalOptions& options, const CountedNoun& noun) {
  const Case c = options.grammatical_case;
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const uint64_t last = magnitude % 10;
  const bool teen = magnitude % 100 / 10 == 1;
  CardinalOptions words{.grammatical_case = c,
                        .negative = options.negative,
                        .yo = options.yo,
                        .bare_thousand = options.bare_thousand,
                        .nul = options.nul};
  std::string text;
  if (last == 1 && !teen) {
    // «одни» after the rest of the number in the same case: «двадцать одни сутки».
    if (value < 0 && !WritesMinus(options.negative)) RefuseBelowZero(value);
    if (value < 0) text += kMinus;
    if (magnitude > 1) {
      cardinal_to(text, static_cast<int64_t>(magnitude - 1), words);
      text += ' ';
    }
    text += kOnePlural[static_cast<std::size_t>(c)];
    AppendNoun(text, noun.plural[static_cast<std::size_t>(c)], noun, options.yo);
  } else if (last >= 2 && last <= 4 && !teen && IsDirect(c)) {
    // Only a collective numeral stands before such a noun: «двое суток»; «двадцать два»
    // has none.
    if (magnitude > 4) RefuseFew(value, noun);
    if (value < 0 && !WritesMinus(options.negative)) RefuseBelowZero(value);
    if (value < 0) text += kMinus;
    AppendCollective(text, static_cast<int64_t>(magnitude), {.grammatical_case = c}, &noun);
  } else {
    cardinal_to(text, value, words);
    // After 0 and whole thousands the genitive plural stands in every case, as «тысяча» and
    // «ноль» rule it; elsewhere the oblique cases agree: «пяти суткам».
    const bool rules = magnitude == 0 || magnitude % 1000 == 0;
    AppendNoun(text, rules || IsDirect(c) ? noun.count_plural : PluralAfterNumber(noun, c), noun, options.yo);
  }
  out += text;
}

}  // namespace sumtext::detail

namespace sumtext {

std::span<const std::string_view> plural_only_units() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const detail::PluralOnlyNoun& noun : detail::kPluralOnly) out.push_back(noun.plural[0]);
    return out;
  }();
  return names;
}

}  // namespace sumtext
