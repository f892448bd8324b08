// numerals/nouns.h — nouns that agree with a number in every case: the paradigm of a noun,
// the one agreement rule, and the dictionary of units that documents count.
//
//   using namespace svNumerals;
//   using namespace platform::literals;   // "…"_cp1251, see platform/text.h
//   const TNoun& rouble = NounByName("рубль"_cp1251);    // "Рубль" and "РУБЛЬ" find it too
//   Num2Word(21, wpD, rouble);                           // "двадцати одному рублю" (cardinal.h)
//   Num2Word(1000, wpD, rouble);                         // "одной тысяче рублей"
//   Num2Word(21, wpV, NounByName("студент"_cp1251));     // "двадцать одного студента"
//   Num2Ord(21, wpR, NounByName("день"_cp1251));         // "двадцать первого дня" (ordinals/ordinal.h)
//
//   TAgreement a = Agree(2, wpV, wsMan, true);           // the animate accusative of 2
//   a.numeralPad;                                        // wpR: "двух"
//   NounFor(NounByName("студент"_cp1251), a);            // "студентов"
//
// A TNoun does not own its texts: it views Windows-1251 text that outlives it (the
// dictionary's nouns view static tables). All text is Windows-1251; the comments show
// results as text.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "numerals/enums.h"
#include "platform/export.h"

namespace svNumerals {

// The forms of a noun or noun phrase ("рабочий день", "доллар США") that counting needs.
struct TNoun {
  std::array<std::string_view, kCaseCount> singular;  // by case: wpI .. wpP
  std::array<std::string_view, kCaseCount> plural;    // by case: wpI .. wpP
  // The nominative (and inanimate accusative) after 2, 3, 4: "рубля", "белорусских рубля",
  // "турецкие лиры". Empty: the genitive singular.
  std::string_view few;
  // The genitive plural after a number where it differs from plural[wpR]: "лет", "человек".
  std::string_view countPlural;
  // The locative after "в", "на" where it differs from the prepositional: "году".
  std::string_view locative;
  enumSex gender = wsMan;
  bool animate = false;
  // The locative follows a cardinal as well as an ordinal: "в одном году", "в двадцати
  // одном году"; without it a cardinal takes the prepositional, "в одном часе езды".
  bool locativeAfterCardinal = false;

  // The dictionary name: the nominative singular.
  constexpr std::string_view Name() const noexcept { return singular[wpI]; }
  constexpr std::string_view Few() const noexcept { return few.empty() ? singular[wpR] : few; }
  constexpr std::string_view CountPlural() const noexcept { return countPlural.empty() ? plural[wpR] : countPlural; }
  constexpr std::string_view Locative() const noexcept { return locative.empty() ? singular[wpP] : locative; }
};

// Which form of the noun follows a number.
enum class TNounNumber : uint8_t {
  Singular,  // singular of TAgreement::nounPad
  Few,       // TNoun::Few()
  Plural,    // plural of nounPad; the genitive is TNoun::CountPlural()
};

// Which of the forms a caller gives, already in the case wanted, follows a number: after 1,
// after 2-4, after 0, 5-9 and the teens, after 0 and whole thousands, millions ...
enum class TFormSlot : uint8_t { For1, For234, For05_9, For0 };

// How a number and its noun are written in one case.
struct TAgreement {
  TNounNumber number;
  enumPad nounPad;       // the case of the noun
  enumPad numeralPad;    // the case of the numeral's words
  bool lastOneGenitive;  // the animate accusative: a final "один" as "одного" ("двадцать одного")
  TFormSlot slot;        // the caller's form, for a noun given as forms
};

// The agreement of a noun of that gender and animacy with value in case pad:
//
//   value ends in              nominative, inanimate acc.   animate accusative          other cases
//   0, whole 1000, 10^6 ...    genitive plural              genitive plural             genitive plural
//   1 (not 11)                 singular of the case         masculine: the numeral as   singular of the case
//                                                           the genitive, the noun's
//                                                           own accusative
//   2-4 (not 12-14)            the 2-4 form                 2, 3, 4 alone: genitive     plural of the case
//                                                           compounds: as inanimate
//   5-20, 11-14, others        genitive plural              genitive plural             plural of the case
//
// The numeral's words take pad but where the table says genitive. A case out of range stays
// as it is, so NounFor gives no noun, but where the table says genitive plural.
SUMTEXT_API TAgreement Agree(uint64_t value, enumPad pad, enumSex gender, bool animate) noexcept;

// The form of noun that the agreement asks for; empty for a case out of range.
SUMTEXT_API std::string_view NounFor(const TNoun& noun, const TAgreement& agreement) noexcept;

// The forms a caller gives for a noun, already in the case wanted. An empty wordFor05_9 means
// wordFor234, an empty wordFor0 means wordFor05_9 (or wordFor234).
struct TNounForms {
  std::string_view wordFor1;
  std::string_view wordFor234;
  std::string_view wordFor05_9;
  std::string_view wordFor0;
};

// The given form that the agreement asks for, with the fallbacks above.
SUMTEXT_API std::string_view NounFor(const TNounForms& forms, const TAgreement& agreement) noexcept;

// The dictionary, in the order it lists its nouns.
SUMTEXT_API std::span<const TNoun> Nouns() noexcept;
// The noun whose nominative singular is name, ignoring letter case; nullptr for none.
SUMTEXT_API const TNoun* FindNoun(std::string_view name) noexcept;
// The same; a name the dictionary lacks raises platform::EConvertError naming it.
SUMTEXT_API const TNoun& NounByName(std::string_view name);
// Why the dictionary has no noun of that name, in words that follow the quoted name: "is not
// a noun of the dictionary", or for a noun that has only plural forms ("сутки") "has only
// plural forms and cannot be counted by a numeral". Empty when it has one.
SUMTEXT_API std::string_view WhyNoNoun(std::string_view name) noexcept;
// How documents abbreviate the noun after digits: "шт.", "кг", "м²". In UTF-8, as the code
// page lacks ² and ³; empty for a noun they do not abbreviate.
SUMTEXT_API std::string_view AbbreviationOf(const TNoun& noun) noexcept;

}  // namespace svNumerals
