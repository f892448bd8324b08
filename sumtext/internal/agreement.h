// sumtext/internal/agreement.h — the agreement table of a noun with a number, shared by the
// writers of numerals, scale words, money and nouns. Internal to the library.
//
//   detail::Agreement(22, Case::accusative, Gender::masculine, true);  // "двадцать два студента": the 2-4 form
//   detail::Agreement(5, Case::dative, Gender::masculine, false);      // "пяти рублям": plural, dative
//
// Everything here is constexpr, so the word slots of the fast writers are built from it. A
// case or gender beyond the members is carried through as it is and matches no form.
#pragma once

#include <cstdint>

#include "sumtext/grammar.h"

namespace sumtext::detail {

// Which form of the noun follows a number: the singular of its case, the form after 2-4
// ("рубля", "турецкие лиры"), or the plural of its case (the counting genitive, "лет").
enum class NounNumber : uint8_t { Singular, Few, Plural };

// Which of the forms a caller gives, already in the case wanted, follows a number: after 1,
// after 2-4, after 0, 5-9 and the teens, after 0 and whole thousands, millions ...
enum class FormSlot : uint8_t { For1, For234, For05_9, For0 };

// How a number and its noun are written in one case.
struct NounAgreement {
  NounNumber number;
  Case nounCase;         // the case of the noun
  Case numeralCase;      // the case of the numeral's words
  bool lastOneGenitive;  // the animate accusative: a final "один" as "одного" ("двадцать одного")
  FormSlot slot;         // the caller's form, for a noun given as forms
};

// What a number ends in, as far as its noun is concerned.
enum class NumberEnding : uint8_t { ZeroOrScale, One, FewAlone, FewCompound, Other };

// Where a noun takes its case from, and how the numeral is written.
enum class NounCase : uint8_t { Asked, Genitive };
enum class NumeralCase : uint8_t { Asked, Genitive, LastOneGenitive };

struct AgreementCell {
  NounNumber number;
  NounCase noun;
  NumeralCase numeral;
  FormSlot slot;
};

// Columns: the nominative and inanimate accusative; the animate accusative; the other cases.
enum AgreementColumn { kDirect, kAnimate, kOblique };

namespace agreement_table {
using N = NounNumber;
using C = NounCase;
using M = NumeralCase;
using S = FormSlot;

// By NumberEnding (rows) and AgreementColumn (columns).
inline constexpr AgreementCell kCells[5][3] = {
    // 0, whole thousands, millions ...: "ноль рублей", "одной тысяче рублей", "две тысячи студентов".
    {{N::Plural, C::Genitive, M::Asked, S::For0},
     {N::Plural, C::Genitive, M::Asked, S::For0},
     {N::Plural, C::Genitive, M::Asked, S::For0}},
    // 1, 21, 101: "один рубль", "двадцать одного студента", "двадцати одному рублю". The
    // animate noun keeps its own accusative: the genitive's form for "студента", but "мужчину".
    {{N::Singular, C::Asked, M::Asked, S::For1},
     {N::Singular, C::Asked, M::LastOneGenitive, S::For1},
     {N::Singular, C::Asked, M::Asked, S::For1}},
    // 2, 3, 4 alone: "два рубля", "двух студентов", "двум рублям".
    {{N::Few, C::Asked, M::Asked, S::For234},
     {N::Plural, C::Genitive, M::Genitive, S::For05_9},
     {N::Plural, C::Asked, M::Asked, S::For234}},
    // 22, 103, 1004: "двадцать два рубля", "двадцать два студента", "двадцати двум рублям".
    {{N::Few, C::Asked, M::Asked, S::For234},
     {N::Few, C::Asked, M::Asked, S::For234},
     {N::Plural, C::Asked, M::Asked, S::For234}},
    // 5-20, 11-14, 25, 111: "пять рублей", "пять студентов", "пяти рублям".
    {{N::Plural, C::Genitive, M::Asked, S::For05_9},
     {N::Plural, C::Genitive, M::Asked, S::For05_9},
     {N::Plural, C::Asked, M::Asked, S::For05_9}},
};
}  // namespace agreement_table

constexpr NumberEnding EndingOf(uint64_t value) noexcept {
  if (value % 1000 == 0) return NumberEnding::ZeroOrScale;
  const uint64_t lastTwo = value % 100;
  const uint64_t last = value % 10;
  if (lastTwo >= 10 && lastTwo <= 20) return NumberEnding::Other;
  if (last == 1) return NumberEnding::One;
  if (last >= 2 && last <= 4) return value < 10 ? NumberEnding::FewAlone : NumberEnding::FewCompound;
  return NumberEnding::Other;
}

// The animate accusative of the singular is the genitive for masculine nouns only:
// "одного студента" but "одну студентку".
constexpr AgreementColumn ColumnOf(NumberEnding ending, Case grammaticalCase, Gender gender, bool animate) noexcept {
  if (grammaticalCase == Case::nominative) return kDirect;
  if (grammaticalCase != Case::accusative) return kOblique;
  if (!animate || (ending == NumberEnding::One && gender != Gender::masculine)) return kDirect;
  return kAnimate;
}

// The cell of the table, resolved for the case asked. Where the cell says genitive the noun
// is genitive even for a case out of range ("рублей" after 0 in any case); otherwise such a
// case stays as it is, and no form has an entry for it.
constexpr NounAgreement Agreement(uint64_t value, Case grammaticalCase, Gender gender, bool animate) noexcept {
  const NumberEnding ending = EndingOf(value);
  const AgreementCell& cell =
      agreement_table::kCells[static_cast<int>(ending)][ColumnOf(ending, grammaticalCase, gender, animate)];
  return {cell.number, cell.noun == NounCase::Genitive ? Case::genitive : grammaticalCase,
          cell.numeral == NumeralCase::Genitive ? Case::genitive : grammaticalCase,
          cell.numeral == NumeralCase::LastOneGenitive, cell.slot};
}

}  // namespace sumtext::detail
