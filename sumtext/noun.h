// sumtext/noun.h — any noun, from the three forms every Russian dictionary gives, in UTF-8.
//
//   #include <sumtext/noun.h>
//   const sumtext::Paradigm box = sumtext::derive_noun({"упаковка", "упаковки", "упаковок",
//   sumtext::Gender::feminine}); box.singular[4];              // "упаковкой": by sumtext::Case, the instrumental
//   box.plural[3];                // "упаковкам"
//
//   sumtext::derive_noun({"кубический метр", "метра", "метров", sumtext::Gender::masculine}).few;
//                                 // "кубических метра", as in «два кубических метра»
//   sumtext::derive_noun({"врач", "врача", "врачей", sumtext::Gender::masculine, true}).singular[2];  // "врача"
//
//   // Where the rules cannot give a noun, all twelve forms: nominative, genitive, dative,
//   // accusative, instrumental, prepositional; the same in the plural; the gender; animacy.
//   sumtext::parse_paradigm("путь, пути, пути, путь, путем, пути; пути, путей, путям, пути, путями, путях; m");
//
//   // A noun made once, counted by any conversion through its options:
//   const auto doctor = sumtext::Noun::from_forms("врач", "врача", "врачей", sumtext::Gender::masculine, true);
//   sumtext::cardinal(2, {.grammatical_case = sumtext::Case::accusative, .any_noun = &doctor});   // "двух врачей"
//   sumtext::unit_abbreviation("килограмм");   // "кг": a unit of the dictionary after digits
//
//   // The Windows-1251 writers count it through sumtext::Cp1251Noun (sumtext/cp1251_noun.h).
//
// Forms given that do not look like the forms they are said to be raise sumtext::Error
// (invalid_argument) with the reason, unless trusted. docs/nouns.md has the rules.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "sumtext/export.h"
#include "sumtext/sumtext.h"

namespace sumtext {

// The longest form a noun may have, in letters: longer forms are refused.
inline constexpr std::size_t kMaxNounForm = 64;

// The three forms of a noun as a dictionary gives them, with its gender and animacy. A
// phrase "кубический метр" may give its genitives whole ("кубического метра") or as the
// noun alone ("метра").
struct DictionaryForms {
  std::string_view nominative;       // nominative singular: "упаковка"
  std::string_view genitive;         // genitive singular: "упаковки"
  std::string_view genitive_plural;  // genitive plural: "упаковок"
  Gender gender = Gender::masculine;
  bool animate = false;
  bool trusted = false;  // take the forms as they are given, without checking that they fit
};

// Every form a noun needs to follow a number. No form is empty.
struct Paradigm {
  std::array<std::string, 6>
      singular;                       // by Case: nominative, genitive, accusative, dative, instrumental, prepositional
  std::array<std::string, 6> plural;  // by Case
  std::string few;           // after 2, 3, 4 in the nominative: "рубля", "кубических метра"
  std::string count_plural;  // the genitive plural after a number
  Gender gender = Gender::masculine;
  bool animate = false;
};

// The paradigm of a noun by the regular declension rules. Forms that are not Russian words
// (letters, hyphens, single spaces between words), or longer than kMaxNounForm letters,
// raise Error (invalid_argument); so do forms that do not fit each other, unless trusted.
SUMTEXT_API Paradigm derive_noun(const DictionaryForms& forms);

// The paradigm written out: "nom, gen, dat, acc, ins, pre; nom, gen, dat, acc, ins, pre;
// gender[, animate]" — the singular, the plural (each in the order of the Russian grammar),
// a gender as parse_gender reads it, and "animate" or "inanimate" (default). Spaces around
// the forms do not count. Any other text raises Error (invalid_argument) saying what is
// wrong where.
SUMTEXT_API Paradigm parse_paradigm(std::string_view text);

// How invoices, waybills and tables abbreviate a unit of the dictionary after digits, the unit
// named as CardinalOptions::unit names it: "шт." for "штука", "м²" for "квадратный метр", "сут"
// for "сутки"; empty for a unit they write in full ("раз"). UTF-8 static text. A name the dictionary lacks raises
// Error (invalid_argument) as a unit does.
SUMTEXT_API std::string_view unit_abbreviation(std::string_view unit);

// The nouns with plural forms only that CardinalOptions::unit takes besides the dictionary's
// ("сутки", "часы", "ножницы" …): they have no gender, and are counted «одни сутки», «двое
// суток», «пять суток».
SUMTEXT_API std::span<const std::string_view> plural_only_units();

namespace detail {
struct NounView;
}  // namespace detail

// A noun of any paradigm, made once and counted by any number of conversions through the
// any_noun member of their options. It holds its own text; the options view it.
//
//   const auto box = sumtext::Noun::from_forms("упаковка", "упаковки", "упаковок", sumtext::Gender::feminine);
//   sumtext::cardinal(21, {.grammatical_case = sumtext::Case::instrumental, .any_noun = &box});
//                                            // "двадцатью одной упаковкой"
//   const sumtext::Noun way({"путь", "пути", "пути", "путь", "путем", "пути"},
//                           {"пути", "путей", "путям", "пути", "путями", "путях"}, sumtext::Gender::masculine);
//   sumtext::ordinal(2, {.grammatical_case = sumtext::Case::instrumental, .any_noun = &way});   // "вторым путем"
class SUMTEXT_API Noun {
 public:
  // The noun of derive_noun: from its nominative, genitive and genitive plural, with its
  // gender and animacy. Error (invalid_argument) for forms derive_noun refuses.
  static Noun from_forms(std::string_view nominative, std::string_view genitive, std::string_view genitive_plural,
                         Gender gender, bool animate = false);
  explicit Noun(const DictionaryForms& forms);
  // All twelve forms, each number in the order of the Russian grammar: nominative, genitive,
  // dative, accusative, instrumental, prepositional, as parse_paradigm reads them. Error
  // (invalid_argument) for a form that is not Russian words.
  Noun(const std::array<std::string_view, 6>& singular, const std::array<std::string_view, 6>& plural, Gender gender,
       bool animate = false);

  // Copies share the text, which lives as long as any of them. A noun has no move of its
  // own, so one moved from is copied and still counts as the noun it was.
  Noun(const Noun&) = default;
  Noun& operator=(const Noun&) = default;
  ~Noun() = default;

  const Paradigm& paradigm() const noexcept;
  // The noun as the conversions count it; internal to the library.
  const detail::NounView& view() const noexcept;

 private:
  struct Held;  // the paradigm and the view over it, shared by copies

  explicit Noun(Paradigm paradigm);

  std::shared_ptr<const Held> held_;
};

}  // namespace sumtext
