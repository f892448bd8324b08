// Collective numerals, «двое» … «десятеро», and «оба/обе», with the nouns they count.
#include <array>
#include <string>

#include "sumtext/internal/convert.h"
#include "sumtext/internal/counted.h"
#include "sumtext/internal/spelling.h"

namespace sumtext::detail {
namespace {

using Words = std::array<std::string_view, 6>;

// By case: nominative, genitive, accusative (inanimate), dative, instrumental, prepositional.
// The animate accusative is the genitive.
// clang-format off
constexpr Words kCollective[] = {
    {"двое", "двоих", "двое", "двоим", "двоими", "двоих"},
    {"трое", "троих", "трое", "троим", "троими", "троих"},
    {"четверо", "четверых", "четверо", "четверым", "четверыми", "четверых"},
    {"пятеро", "пятерых", "пятеро", "пятерым", "пятерыми", "пятерых"},
    {"шестеро", "шестерых", "шестеро", "шестерым", "шестерыми", "шестерых"},
    {"семеро", "семерых", "семеро", "семерым", "семерыми", "семерых"},
    {"восьмеро", "восьмерых", "восьмеро", "восьмерым", "восьмерыми", "восьмерых"},
    {"девятеро", "девятерых", "девятеро", "девятерым", "девятерыми", "девятерых"},
    {"десятеро", "десятерых", "десятеро", "десятерым", "десятерыми", "десятерых"},
};
// clang-format on
constexpr Words kBothMasculine = {"оба", "обоих", "оба", "обоим", "обоими", "обоих"};
constexpr Words kBothFeminine = {"обе", "обеих", "обе", "обеим", "обеими", "обеих"};

bool IsDirect(Case c) noexcept { return c == Case::nominative || c == Case::accusative; }

// The case whose words stand: the animate accusative is the genitive.
std::size_t WordCase(Case c, bool animate) noexcept {
  return static_cast<std::size_t>(c == Case::accusative && animate ? Case::genitive : c);
}

[[noreturn]] void Refuse(ErrorKind kind, std::string why) { throw Error(kind, std::move(why)); }

// Collective numerals count persons and other living beings named by masculine or neuter
// nouns, and nouns with only plural forms.
void CheckCountsCollectively(const CardinalOptions& options, const CountedNoun* noun) {
  if (noun == nullptr) {
    if (options.gender == Gender::feminine) {
      Refuse(ErrorKind::invalid_argument,
             "collective numerals do not count feminine nouns («трое студенток» is not said): write «три»");
    }
    return;
  }
  if (noun->plural_only) return;
  if (noun->gender == Gender::feminine) {
    Refuse(ErrorKind::invalid_argument,
           "unit " + Quoted(noun->name,
                            "is feminine, and collective numerals do not count feminine nouns "
                            "(«трое студенток» is not said): write the cardinal, «три студентки»"));
  }
  if (!noun->animate) {
    Refuse(ErrorKind::invalid_argument,
           "unit " + Quoted(noun->name,
                            "names no living being and has a singular, and collective numerals count "
                            "persons («трое сотрудников») and nouns with only plural forms («трое "
                            "суток»): write the cardinal"));
  }
}

// The noun after the collective or «оба»: after the nominative and inanimate accusative the
// form given, otherwise the plural the case asks.
void AppendCountedNoun(std::string& out, const CardinalOptions& options, const CountedNoun& noun, bool animate,
                       std::string_view direct) {
  const Case c = options.grammatical_case;
  const bool plainDirect = c == Case::nominative || (c == Case::accusative && !animate);
  AppendNoun(out, plainDirect ? direct : PluralAfterNumber(noun, c == Case::accusative ? Case::genitive : c), noun,
             options.yo);
}

}  // namespace

void AppendCollective(std::string& out, int64_t value, const CardinalOptions& options, const CountedNoun* noun) {
  // The noun first: what the options refuse whatever the number is refused for every number.
  CheckCountsCollectively(options, noun);
  if (value < 2 || value > 10) {
    Refuse(ErrorKind::out_of_range, std::to_string(value) +
                                        " has no collective numeral: the collective numerals are двое … десятеро, "
                                        "for 2 to 10");
  }
  const bool animate = noun != nullptr ? noun->animate : options.animate;
  out += kCollective[static_cast<std::size_t>(value - 2)][WordCase(options.grammatical_case, animate)];
  if (noun != nullptr) AppendCountedNoun(out, options, *noun, animate, noun->count_plural);
}

void AppendBoth(std::string& out, int64_t value, const CardinalOptions& options, const CountedNoun* noun) {
  if (value != 2) {
    Refuse(ErrorKind::out_of_range, std::to_string(value) + " is not two, and «оба», «обе» count two");
  }
  if (noun != nullptr && noun->plural_only && IsDirect(options.grammatical_case)) {
    Refuse(ErrorKind::out_of_range,
           "unit " + Quoted(noun->name,
                            "has only plural forms, and «оба» has no nominative or accusative with such "
                            "a noun; write «и те и другие " +
                                noun->name + "» or another case («обоих " + noun->count_plural + "»)"));
  }
  const Gender gender = noun != nullptr ? noun->gender : options.gender.value_or(Gender::masculine);
  const bool animate = noun != nullptr ? noun->animate : options.animate;
  const Words& words = gender == Gender::feminine ? kBothFeminine : kBothMasculine;
  out += words[WordCase(options.grammatical_case, animate)];
  if (noun != nullptr) AppendCountedNoun(out, options, *noun, animate, noun->few);
}

}  // namespace sumtext::detail
