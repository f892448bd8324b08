// sumtext/options.h — every option of every conversion by its name, one table for each, and
// options set from text through it.
//
//   #include <sumtext/options.h>
//   sumtext::MoneyOptions o;
//   sumtext::set_option(o, "case", "gen");          // o.grammatical_case = Case::genitive
//   sumtext::set_option(o, "zero_minor", "omit");   // o.zero_minor = false
//   sumtext::money("45", o);                        // "Сорока пяти рублей."
//   for (const auto& row : sumtext::options::kMoney) std::puts(row.name.data());   // case currency ...
//
// Every front reads these tables: the C interface sets options by these names, the Python
// keywords and the SQL parameters are these names, the command's long options are these names
// with '-' for '_', and its help, manual page and completion show the rows' help. A new option
// is a member of its struct and one row here; the fronts and their parity test take it from
// the row.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "sumtext/sumtext.h"

namespace sumtext {

// What an option reads from text.
enum class ValueKind : unsigned char {
  grammatical_case,  // a name of names::kCases
  gender,            // a name of names::kGenders
  money_format,      // a name of names::kMoneyFormats
  negative,          // a name of names::kNegatives
  currency,          // a code or a unit's name, as parse_currency reads it
  boolean,           // a name of names::kBooleans: "true", "false" …
  keep_omit,         // a name of names::kKeepOmit: "keep", "omit", or a boolean's
  automatic,         // "auto" (the default, decided by the other options), or a boolean
  text,              // any UTF-8 text: a unit, a separator, noun forms, a mask
  number_format,     // a name of names::kNumberFormats
};

// What a front needs to know of an option to offer it.
struct OptionAbout {
  std::string_view name;  // snake_case, as the member of the struct
  ValueKind kind;
  std::string_view default_value;  // as the option reads it; empty when there is none
  std::string_view example;        // a value it takes, as help and tests show it
  std::string_view help;           // UTF-8, one sentence without its full stop
  // The other options the example needs beside it, each "name=value" (forms needs the noun's
  // gender), so that the parity test shows it at work; empty where it needs none.
  std::array<std::string_view, 2> example_needs = {};
};

// One option of Options: what it is, and the member it sets.
template <typename Options>
struct Option {
  OptionAbout about;
  std::variant<Case Options::*, std::optional<Gender> Options::*, bool Options::*, std::optional<bool> Options::*,
               std::string_view Options::*, MoneyFormat Options::*, Negative Options::*, NumberFormat Options::*>
      member;
};

namespace options {

// clang-format off
inline constexpr Option<CardinalOptions> kCardinal[] = {
    {{"case", ValueKind::grammatical_case, "nom", "gen", "the case of the number"}, &CardinalOptions::grammatical_case},
    {{"gender", ValueKind::gender, "", "f", "the gender of the units: один, одна, одно (masculine unless a unit says)"},
     &CardinalOptions::gender},
    {{"animate", ValueKind::boolean, "false", "true", "the accusative of living beings: двух, not два"},
     &CardinalOptions::animate},
    {{"unit", ValueKind::text, "", "рубль", "a noun of the dictionary after the number, agreeing with it"},
     &CardinalOptions::unit},
    {{"noun", ValueKind::text, "", "рубль,рубля,рублей",
      "the noun's own forms after 1, after 2-4, after 5-9 and the teens, and after 0, parted by commas"},
     &CardinalOptions::noun},
    {{"mask", ValueKind::text, "", "%5d", "digits instead of words: a format string or an edit mask"},
     &CardinalOptions::mask},
    {{"forms", ValueKind::text, "", "упаковка,упаковки,упаковок",
      "any noun after the number by its nominative, genitive and genitive plural, parted by commas, with its gender",
      {"gender=f"}},
     &CardinalOptions::forms},
    {{"noun_forms", ValueKind::text, "", "путь, пути, пути, путь, путём, пути; пути, путей, путям, пути, путями, путях; m",
      "any noun after the number by its twelve forms, the singular and the plural in the order of the cases, and its gender"},
     &CardinalOptions::noun_forms},
    {{"trust_forms", ValueKind::boolean, "false", "true", "take the forms as given, without checking that they fit",
      {"forms=путь,пути,путей", "gender=m"}},
     &CardinalOptions::trust_forms},
    {{"negative", ValueKind::negative, "minus", "refuse", "what a number below zero does: минус пять, or an error"},
     &CardinalOptions::negative},
    {{"yo", ValueKind::boolean, "false", "true", "ё where it belongs: четырёх, трёхсот"}, &CardinalOptions::yo},
    {{"bare_thousand", ValueKind::boolean, "false", "true", "тысяча, миллион at the head without одна, один"},
     &CardinalOptions::bare_thousand},
    {{"nul", ValueKind::boolean, "false", "true", "нуль, нуля, нулю instead of ноль, ноля, нолю"},
     &CardinalOptions::nul},
    {{"format", ValueKind::number_format, "words", "contract",
      "how the number is written: in words, or the digits with the words in brackets (10 (десять) дней)"},
     &CardinalOptions::format},
    {{"separator", ValueKind::text, "", " ", "between groups of digits in the contract format (a no-break space unless given)"},
     &CardinalOptions::separator},
    {{"collective", ValueKind::boolean, "false", "true", "a collective numeral for 2 to 10: двое, трое … десятеро"},
     &CardinalOptions::collective},
    {{"both", ValueKind::boolean, "false", "true", "оба, обе for 2, by the gender"}, &CardinalOptions::both},
    {{"half", ValueKind::boolean, "false", "true", "полтораста for 150, полторы тысячи for 1500, полтора миллиона …"},
     &CardinalOptions::half},
};
// clang-format on

// clang-format off
inline constexpr Option<OrdinalOptions> kOrdinal[] = {
    {{"case", ValueKind::grammatical_case, "nom", "gen", "the case of the ordinal"}, &OrdinalOptions::grammatical_case},
    {{"gender", ValueKind::gender, "", "f", "the gender of the ordinal (masculine unless a unit says)"},
     &OrdinalOptions::gender},
    {{"animate", ValueKind::boolean, "false", "true", "the masculine accusative of a living being: второго"},
     &OrdinalOptions::animate},
    {{"unit", ValueKind::text, "", "день", "a noun of the dictionary after the ordinal, in the singular of the case"},
     &OrdinalOptions::unit},
    {{"forms", ValueKind::text, "", "упаковка,упаковки,упаковок",
      "any noun after the ordinal by its nominative, genitive and genitive plural, parted by commas, with its gender",
      {"gender=f"}},
     &OrdinalOptions::forms},
    {{"noun_forms", ValueKind::text, "", "путь, пути, пути, путь, путём, пути; пути, путей, путям, пути, путями, путях; m",
      "any noun after the ordinal by its twelve forms, the singular and the plural in the order of the cases, and its gender"},
     &OrdinalOptions::noun_forms},
    {{"trust_forms", ValueKind::boolean, "false", "true", "take the forms as given, without checking that they fit",
      {"forms=путь,пути,путей", "gender=m"}},
     &OrdinalOptions::trust_forms},
    {{"yo", ValueKind::boolean, "false", "true", "ё where it belongs: четвёртый, трёхсотый"}, &OrdinalOptions::yo},
    {{"bare_thousand", ValueKind::boolean, "false", "true", "тысяча at the head without одна: тысяча первый"},
     &OrdinalOptions::bare_thousand},
};
// clang-format on

// clang-format off
inline constexpr Option<MoneyOptions> kMoney[] = {
    {{"case", ValueKind::grammatical_case, "nom", "gen", "the case of the whole amount"}, &MoneyOptions::grammatical_case},
    {{"currency", ValueKind::currency, "RUB", "USD", "a code, or the name of the currency's unit (доллар США)"},
     &MoneyOptions::currency},
    {{"format", ValueKind::money_format, "accounting", "words", "how the amount is written"}, &MoneyOptions::format},
    {{"separator", ValueKind::text, "", " ", "between groups of digits in the contract format (a no-break space unless given)"},
     &MoneyOptions::separator},
    {{"capital", ValueKind::automatic, "auto", "true",
      "the first letter in upper case, inside the brackets in contract formats (auto: not in contract and contract_minor)"},
     &MoneyOptions::capital},
    {{"period", ValueKind::automatic, "auto", "true",
      "a closing full stop (auto: after the accounting and words formats only)"},
     &MoneyOptions::period},
    {{"zero_minor", ValueKind::keep_omit, "keep", "omit", "keep «00 копеек» or omit them"}, &MoneyOptions::zero_minor},
    {{"negative", ValueKind::negative, "refuse", "minus", "what an amount below zero does"}, &MoneyOptions::negative},
    {{"exact", ValueKind::boolean, "false", "true", "more decimals than the currency has is an error, not rounded"},
     &MoneyOptions::exact},
    {{"yo", ValueKind::boolean, "false", "true", "ё where it belongs: трёх рублей, рублём"}, &MoneyOptions::yo},
    {{"bare_thousand", ValueKind::boolean, "false", "true", "Тысяча рублей at the head without Одна"},
     &MoneyOptions::bare_thousand},
    {{"nul", ValueKind::boolean, "false", "true", "Нуль рублей instead of Ноль рублей"}, &MoneyOptions::nul},
    {{"abbrev", ValueKind::boolean, "false", "true", "the units abbreviated: 1\u00A0234 руб. 56 коп."},
     &MoneyOptions::abbrev},
    {{"vat", ValueKind::text, "", "20",
      "the VAT included at this rate in percent (в том числе НДС 20 % — …), or none (без НДС)"},
     &MoneyOptions::vat},
};
// clang-format on

// clang-format off
inline constexpr Option<FractionOptions> kFraction[] = {
    {{"case", ValueKind::grammatical_case, "nom", "gen", "the case of the fraction"}, &FractionOptions::grammatical_case},
    {{"unit", ValueKind::text, "", "процент", "a noun of the dictionary after the fraction"}, &FractionOptions::unit},
    {{"forms", ValueKind::text, "", "упаковка,упаковки,упаковок",
      "any noun after the fraction by its nominative, genitive and genitive plural, parted by commas, with its gender",
      {"gender=f"}},
     &FractionOptions::forms},
    {{"noun_forms", ValueKind::text, "", "путь, пути, пути, путь, путём, пути; пути, путей, путям, пути, путями, путях; m",
      "any noun after the fraction by its twelve forms, the singular and the plural in the order of the cases, and its gender"},
     &FractionOptions::noun_forms},
    {{"trust_forms", ValueKind::boolean, "false", "true", "take the forms as given, without checking that they fit",
      {"forms=путь,пути,путей", "gender=m"}},
     &FractionOptions::trust_forms},
    {{"gender", ValueKind::gender, "", "f", "the gender of a noun given by forms", {"forms=упаковка,упаковки,упаковок"}},
     &FractionOptions::gender},
    {{"animate", ValueKind::boolean, "false", "true", "whether a noun given by forms names a living being",
      {"forms=врач,врача,врачей", "gender=m"}},
     &FractionOptions::animate},
    {{"negative", ValueKind::negative, "minus", "refuse", "what a fraction below zero does: минус две целых, or an error"},
     &FractionOptions::negative},
    {{"yo", ValueKind::boolean, "false", "true", "ё where it belongs: трёх десятых"}, &FractionOptions::yo},
    {{"nul", ValueKind::boolean, "false", "true", "нуль целых instead of ноль целых"}, &FractionOptions::nul},
    {{"format", ValueKind::number_format, "words", "contract",
      "how the fraction is written: in words, or the digits as given with the words in brackets"},
     &FractionOptions::format},
    {{"separator", ValueKind::text, "", " ", "between groups of digits in the contract format (a no-break space unless given)"},
     &FractionOptions::separator},
    {{"half", ValueKind::boolean, "false", "true", "halves in words: полтора, два с половиной, половина"},
     &FractionOptions::half},
    {{"fraction_nouns", ValueKind::boolean, "false", "true",
      "половина, треть, четверть for the denominators 2, 3, 4 of a common fraction: три четверти"},
     &FractionOptions::fraction_nouns},
    {{"with_and", ValueKind::boolean, "false", "true", "и between the whole number and the fraction: одна и одна вторая"},
     &FractionOptions::with_and},
};
// clang-format on

// clang-format off
inline constexpr Option<DateOptions> kDate[] = {
    {{"case", ValueKind::grammatical_case, "nom", "gen", "the case of the day, of a month of a year, and of a year alone"},
     &DateOptions::grammatical_case},
    {{"format", ValueKind::text, "words", "mixed",
      "the layout: words, or mixed, digits for the day and the year with the month in words (21 декабря 2026 г.)"},
     &DateOptions::format},
    {{"abbrev_year", ValueKind::boolean, "false", "true", "г. for год, года, году in the words layout"},
     &DateOptions::abbrev_year},
};
// clang-format on

// clang-format off
inline constexpr Option<TimeOptions> kTime[] = {
    {{"case", ValueKind::grammatical_case, "nom", "dat", "the case of the hours, minutes and seconds"},
     &TimeOptions::grammatical_case},
    {{"no_zero", ValueKind::boolean, "false", "true", "leave ноль минут and ноль секунд out"}, &TimeOptions::no_zero},
    {{"yo", ValueKind::boolean, "false", "true", "ё where it belongs: четырёх часов"}, &TimeOptions::yo},
};
// clang-format on

}  // namespace options

// The conversions, in the order of their functions.
enum class Conversion : unsigned char { cardinal, ordinal, money, fraction, date, time };
inline constexpr std::string_view kConversionNames[] = {"cardinal", "ordinal", "money", "fraction", "date", "time"};

// What every option of a conversion is, in the order of its table.
SUMTEXT_API std::span<const OptionAbout> options_of(Conversion conversion) noexcept;

// Sets the option of that name (in any letter case) from text as the table reads it. A name
// that is no option, or a value that is none of the option's, raises Error (invalid_argument)
// and leaves options as they were. A text option views value, which must outlive options; a
// currency views static text. "auto" sets an automatic option back to unset.
SUMTEXT_API void set_option(CardinalOptions& options, std::string_view name, std::string_view value);
SUMTEXT_API void set_option(OrdinalOptions& options, std::string_view name, std::string_view value);
SUMTEXT_API void set_option(MoneyOptions& options, std::string_view name, std::string_view value);
SUMTEXT_API void set_option(FractionOptions& options, std::string_view name, std::string_view value);
SUMTEXT_API void set_option(DateOptions& options, std::string_view name, std::string_view value);
SUMTEXT_API void set_option(TimeOptions& options, std::string_view name, std::string_view value);

}  // namespace sumtext
