// sumtext/cp1251_noun.h — a noun of the UTF-8 API for the Windows-1251 writers, which count a
// TNoun. Part of the Windows-1251 API, built in it (numerals/cp1251_noun.cpp): installed with
// its headers, under include/sumtext-compat/.
//
//   const sumtext::Paradigm box = sumtext::derive_noun({"упаковка", "упаковки", "упаковок",
//   sumtext::Gender::feminine}); const sumtext::Cp1251Noun noun(box); svNumerals::Num2Word(21, svNumerals::wpT,
//   noun.noun());   // "двадцатью одной упаковкой", Windows-1251
#pragma once

#include <array>
#include <string>

#include "numerals/nouns.h"
#include "sumtext/export.h"
#include "sumtext/noun.h"

namespace sumtext {

// A paradigm in Windows-1251, owning its text, for the writers that count a TNoun.
class SUMTEXT_API Cp1251Noun {
 public:
  // Error (invalid_argument) for a form that is not UTF-8 or has a character the code page lacks.
  explicit Cp1251Noun(const Paradigm& paradigm);
  explicit Cp1251Noun(const Noun& noun);
  Cp1251Noun(const Cp1251Noun& other);
  Cp1251Noun& operator=(const Cp1251Noun& other);
  ~Cp1251Noun() = default;

  const svNumerals::TNoun& noun() const noexcept { return noun_; }

 private:
  void Point() noexcept;

  std::array<std::string, 14> texts_;  // the singular, the plural, the few form, the counting plural
  svNumerals::TNoun noun_;
};

}  // namespace sumtext
