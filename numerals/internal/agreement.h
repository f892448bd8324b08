// numerals/internal/agreement.h — the agreement table of a noun with a number, shared by the writers
// of numerals, scale words, money and the public Agree. Internal to the library.
//
//   detail::Agreement(22, wpV, wsMan, true);                  // "двадцать два студента": the 2-4 form
//   detail::FormFor({"рубль", "рубля", "рублей", ""}, TFormSlot::For0);   // "рублей"
//
// Everything here is constexpr, so the word slots of the fast writer are built from it.
#pragma once

#include <cstdint>
#include <string_view>

#include "numerals/enums.h"
#include "numerals/nouns.h"

namespace svNumerals::detail {

// What a number ends in, as far as its noun is concerned.
enum class NumberEnding : uint8_t { ZeroOrScale, One, FewAlone, FewCompound, Other };

// Where a noun takes its case from, and how the numeral is written.
enum class NounCase : uint8_t { Asked, Genitive };
enum class NumeralCase : uint8_t { Asked, Genitive, LastOneGenitive };

struct AgreementCell {
  TNounNumber number;
  NounCase noun;
  NumeralCase numeral;
  TFormSlot slot;
};

// Columns: the nominative and inanimate accusative; the animate accusative; the other cases.
enum AgreementColumn { kDirect, kAnimate, kOblique };

namespace agreement_table {
using N = TNounNumber;
using C = NounCase;
using M = NumeralCase;
using S = TFormSlot;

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
constexpr AgreementColumn ColumnOf(NumberEnding ending, enumPad pad, enumSex gender, bool animate) noexcept {
  if (pad == wpI) return kDirect;
  if (pad != wpV) return kOblique;
  if (!animate || (ending == NumberEnding::One && gender != wsMan)) return kDirect;
  return kAnimate;
}

// The cell of the table, resolved for the case asked. Where the cell says genitive the noun
// is genitive even for a case out of range ("рублей" after 0 in any case); otherwise such a
// case stays as it is, and no form has an entry for it.
constexpr TAgreement Agreement(uint64_t value, enumPad pad, enumSex gender, bool animate) noexcept {
  const NumberEnding ending = EndingOf(value);
  const AgreementCell& cell = agreement_table::kCells[static_cast<int>(ending)][ColumnOf(ending, pad, gender, animate)];
  return {cell.number, cell.noun == NounCase::Genitive ? wpR : pad, cell.numeral == NumeralCase::Genitive ? wpR : pad,
          cell.numeral == NumeralCase::LastOneGenitive, cell.slot};
}

// A given form by its slot: an empty form after 0, 5-9 falls back to the form after 2-4, and
// an empty form after 0 to that.
constexpr std::string_view FormFor(const TNounForms& forms, TFormSlot slot) noexcept {
  const std::string_view plural = forms.wordFor05_9.empty() ? forms.wordFor234 : forms.wordFor05_9;
  switch (slot) {
    case TFormSlot::For1: return forms.wordFor1;
    case TFormSlot::For234: return forms.wordFor234;
    case TFormSlot::For05_9: return plural;
    case TFormSlot::For0: break;
  }
  return forms.wordFor0.empty() ? plural : forms.wordFor0;
}

// A form of a paradigm; empty for a case out of range.
constexpr std::string_view FormOf(const TNoun& noun, const TAgreement& a) noexcept {
  if (!IsValid(a.nounPad)) return {};
  switch (a.number) {
    case TNounNumber::Singular:
      return a.nounPad == wpP && noun.locativeAfterCardinal ? noun.Locative() : noun.singular[a.nounPad];
    case TNounNumber::Few: return noun.Few();
    case TNounNumber::Plural: break;
  }
  return a.nounPad == wpR ? noun.CountPlural() : noun.plural[a.nounPad];
}

}  // namespace svNumerals::detail
