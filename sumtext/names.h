// sumtext/names.h — the names of the options' values, the one table every front reads.
//
//   #include <sumtext/names.h>
//   sumtext::parse_case("genitive");            // Case::genitive, as are "gen", "Родительный", "род", "р"
//   sumtext::parse_gender("ж");                 // Gender::feminine
//   sumtext::parse_currency("доллар сша");      // "USD"
//   for (const auto& row : sumtext::names::kCases) std::puts(row.names[0].data());   // nom gen acc ...
//
// A name matches in any letter case, Russian letters too, and ё reads as е. The parse_*
// functions themselves are declared in <sumtext/sumtext.h>; this header adds the tables, so a
// front can list the names in its help or completion without keeping a copy of them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "sumtext/sumtext.h"

namespace sumtext {

// One member and every name it goes by.
template <typename Enum>
struct NamedMember {
  Enum member;
  std::array<std::string_view, 6> names;  // the canonical name first, then the others; unused places empty
  std::string_view about = {};            // what the member does, for a front's help; empty when the name says it
};

namespace names {

// Every table stands in the order of its enumeration.

// English short and full, Russian full, short and one letter.
// clang-format off
inline constexpr NamedMember<Case> kCases[] = {
    {Case::nominative, {"nom", "nominative", "именительный", "им", "и"}},
    {Case::genitive, {"gen", "genitive", "родительный", "род", "р"}},
    {Case::accusative, {"acc", "accusative", "винительный", "вин", "в"}},
    {Case::dative, {"dat", "dative", "дательный", "дат", "д"}},
    {Case::instrumental, {"ins", "instrumental", "творительный", "твор", "т"}},
    {Case::prepositional, {"pre", "prepositional", "предложный", "пред", "п"}},
};
// clang-format on

// English one letter, short and full; Russian one letter, short and full.
// clang-format off
inline constexpr NamedMember<Gender> kGenders[] = {
    {Gender::masculine, {"m", "masc", "masculine", "м", "муж", "мужской"}},
    {Gender::feminine, {"f", "fem", "feminine", "ж", "жен", "женский"}},
    {Gender::neuter, {"n", "neut", "neuter", "с", "ср", "средний"}},
};
// clang-format on

// clang-format off
inline constexpr NamedMember<MoneyFormat> kMoneyFormats[] = {
    {MoneyFormat::accounting, {"accounting"}, "minor units in digits"},
    {MoneyFormat::words, {"words"}, "both in words"},
    {MoneyFormat::contract,
     {"contract"},
     "the digits, then the words in brackets: 1\u00A0234 (одна тысяча двести тридцать четыре) рубля 56 копеек"},
    {MoneyFormat::contract_full,
     {"contract_full", "contract-full"},
     "the whole amount in digits, then in words in brackets: 1\u00A0234,56 (Одна тысяча двести тридцать четыре "
     "рубля 56 копеек)"},
    {MoneyFormat::contract_minor,
     {"contract_minor", "contract-minor"},
     "contract with the minor units in words too: 56 (пятьдесят шесть) копеек"},
};
// clang-format on

// clang-format off
inline constexpr NamedMember<NumberFormat> kNumberFormats[] = {
    {NumberFormat::words, {"words"}, "the number in words"},
    {NumberFormat::contract, {"contract"}, "the digits, then the words in brackets: 10 (десять) рабочих дней"},
};
// clang-format on

// clang-format off
inline constexpr NamedMember<Negative> kNegatives[] = {
    {Negative::refuse, {"refuse"}, "an amount below zero is an error"},
    {Negative::minus, {"minus"}, "amounts below zero with «минус»"},
};
// clang-format on

// A switch given as text.
// clang-format off
inline constexpr NamedMember<bool> kBooleans[] = {
    {true, {"true", "yes", "on", "1"}},
    {false, {"false", "no", "off", "0"}},
};
// clang-format on

// Whether «00 копеек» is written; a switch's own names work as well.
// clang-format off
inline constexpr NamedMember<bool> kKeepOmit[] = {
    {true, {"keep", "true", "yes", "on", "1"}, "«00 копеек» written"},
    {false, {"omit", "false", "no", "off", "0"}, "left out: «Сорок пять рублей.»"},
};
// clang-format on

}  // namespace names

// The kinds of names that the parse functions read.
enum class NameKind : unsigned char {
  grammatical_case,
  gender,
  money_format,
  negative,
  currency,
  boolean,
  keep_omit,
  number_format
};

// What the parse function of kind says of a name it refuses, after the name in quotes, for a
// front that quotes the name itself:
//
//   sumtext::why_not_named(sumtext::NameKind::grammatical_case, "genitiv");
//   // "is not a case; did you mean 'genitive'? The cases: nom gen acc dat ins pre (or ...)"
SUMTEXT_API std::string why_not_named(NameKind kind, std::string_view name);

}  // namespace sumtext
