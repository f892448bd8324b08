// sumtext/internal/counted.h — the constructions a cardinal can take beyond the plain one:
// nouns that have only plural forms («двое суток»), collective numerals («трое сотрудников»),
// «оба/обе», and «полтора» in its whole forms («полтораста», «полторы тысячи»). Internal.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sumtext/internal/noun_view.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {

// The forms of a counted noun a construction writes, in UTF-8.
struct CountedNoun {
  std::string name;                   // the nominative singular, or plural for a plural-only noun
  std::array<std::string, 6> plural;  // by Case
  std::string genitive;               // the genitive singular; empty for a plural-only noun
  std::string few;                    // after 2-4 in the nominative: "рубля"
  std::string count_plural;           // the genitive plural after a number: "человек"
  Gender gender = Gender::masculine;
  bool animate = false;
  bool plural_only = false;
  bool from_dictionary = true;  // spelled by the dictionary, so ё may be put in it
};

// The noun of the dictionary that has only plural forms and is named name ("сутки", "Часы"),
// in any letter case with ё read as е; false when name is none of them.
bool FindPluralOnly(std::string_view name, CountedNoun& noun);
// The same question alone, answered without building the noun.
bool IsPluralOnly(std::string_view name);
// How documents write such a noun after digits ("сут"), empty where they write the word;
// nothing when name is none of them.
std::optional<std::string_view> PluralOnlyAbbreviation(std::string_view name);

// The forms of a noun of the dictionary or given by forms.
CountedNoun CountedOf(const NounView& noun, bool from_dictionary);

// Whether the options ask for a construction of this file rather than a plain cardinal.
bool IsConstruction(const CardinalOptions& options);

// cardinal_to for those options. out is as it was when it throws.
void AppendConstruction(std::string& out, int64_t value, const CardinalOptions& options);

// The words of the construction for one number, without a noun, and the noun's form that
// follows them, appended to out; each refuses what it cannot write with Error.
void AppendPluralOnly(std::string& out, int64_t value, const CardinalOptions& options, const CountedNoun& noun);
void AppendCollective(std::string& out, int64_t value, const CardinalOptions& options, const CountedNoun* noun);
void AppendBoth(std::string& out, int64_t value, const CardinalOptions& options, const CountedNoun* noun);
void AppendHalfWhole(std::string& out, int64_t value, const CardinalOptions& options, const CountedNoun* noun);

// The noun's plural form in the case after a counted number: the genitive plural after a
// number is the noun's counting one ("человек").
std::string_view PluralAfterNumber(const CountedNoun& noun, Case grammatical_case);

// " " and the form, appended, with ё put in a dictionary noun when asked.
void AppendNoun(std::string& out, std::string_view form, const CountedNoun& noun, bool yo);

}  // namespace sumtext::detail
