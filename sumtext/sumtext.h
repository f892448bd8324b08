// sumtext/sumtext.h — numbers in Russian words, in UTF-8.
//
//   #include <sumtext/sumtext.h>
//   sumtext::cardinal(21, sumtext::Case::genitive, sumtext::Gender::masculine);   // "двадцати одного"
//   sumtext::cardinal(21, {.grammatical_case = sumtext::Case::genitive, .unit = "рубль"});
//                                                                   // "двадцати одного рубля"
//   sumtext::cardinal(2, {.grammatical_case = sumtext::Case::accusative, .unit = "студент"});
//                                                                   // "двух студентов"
//   sumtext::ordinal(3, sumtext::Case::nominative, sumtext::Gender::feminine);    // "третья"
//   sumtext::ordinal(21, {.grammatical_case = sumtext::Case::genitive, .unit = "день"});
//                                                                   // "двадцать первого дня"
//   sumtext::money("1234.56");       // "Одна тысяча двести тридцать четыре рубля 56 копеек."
//   sumtext::money("85000", {.format = sumtext::MoneyFormat::contract, .separator = " "});
//                                    // "85 000 (восемьдесят пять тысяч) рублей 00 копеек"
//   sumtext::money("2.01", {.currency = "USD"});                   // "Два доллара США 01 цент."
//   sumtext::fraction("12,5", {.unit = "процент"});    // "двенадцать целых пять десятых процента"
//   sumtext::date("2026-12-21", sumtext::Case::genitive);
//                         // "двадцать первого декабря две тысячи двадцать шестого года"
//   sumtext::cardinal(5, {.grammatical_case = sumtext::parse_case("твор")});        // "пятью"
//   sumtext::cardinal(-5, {.grammatical_case = sumtext::Case::genitive});          // "минус пяти"
//   sumtext::cardinal(1304, {.grammatical_case = sumtext::Case::genitive, .yo = true, .bare_thousand = true});
//                                                                   // "тысячи трёхсот четырёх"
//
//   std::string out;
//   sumtext::cardinal_to(out, 21, sumtext::Case::genitive, sumtext::Gender::masculine);  // appends
//   sumtext::ordinal_to(out, 3, sumtext::Case::nominative, sumtext::Gender::feminine);    // appends
//
// Every text, given and returned, is UTF-8. A bad argument raises sumtext::Error, whose what()
// says what was wrong with which input; no function returns a wrong text instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace sumtext {

// The grammatical case (падеж).
enum class Case : unsigned char { nominative, genitive, accusative, dative, instrumental, prepositional };

// The grammatical gender (род).
enum class Gender : unsigned char { masculine, feminine, neuter };

// What kind of argument a conversion refused.
enum class ErrorKind : unsigned char {
  invalid_argument,  // an option that is none of its values: a case, an unknown unit or currency
  invalid_input,     // the number, amount or date text does not read as one
  out_of_range,      // the value reads, but has no words: negative, or too large
};

// The one exception of this interface. what() is UTF-8 and quotes the offending input.
class SUMTEXT_API Error : public std::exception {
 public:
  Error(ErrorKind kind, std::string message);
  const char* what() const noexcept override;
  ErrorKind kind() const noexcept { return kind_; }

 private:
  ErrorKind kind_;
  std::string message_;
};

// A unit is a noun of the dictionary by its nominative singular, in either letter case:
// "рубль", "процент", "рабочий день", "студент". It agrees with the number in every case, and
// brings its own gender and animacy, so giving a gender or animate with it is an error.

// What a number or an amount below zero does.
enum class Negative : unsigned char {
  refuse,  // Error (out_of_range)
  minus,   // with «минус» in every case: "минус пяти", "Минус один рубль 50 копеек."
};

struct CardinalOptions {
  Case grammatical_case = Case::nominative;
  std::optional<Gender> gender = std::nullopt;  // of the units, "один" "одна" "одно"; masculine unless a unit says
  bool animate = false;          // the accusative of living beings: "вижу двух", not "вижу два"
  std::string_view unit = {};         // a noun after the number, agreeing with it
  // The caller's own noun after the number, its forms parted by commas: after 1, after 2-4,
  // after 5-9 and the teens, after 0 and whole thousands ("рубль,рубля,рублей"). Only the
  // forms the case needs must be given (the genitive "рубля,рублей", the dative
  // "рублю,рублям,,рублей"); one form alone follows every number. It takes gender and
  // animate as they are given, so it cannot stand with a unit.
  std::string_view noun = {};
  // Digits instead of words, laid into a format string ("%5d") or an edit mask ("000 000;0;_",
  // see docs/edit-masks.md), with the noun after them. An edit mask that would lose a digit
  // or the sign raises Error (invalid_input); negative numbers have digits, so a mask takes them.
  std::string_view mask = {};
  // A noun of any paradigm after the number instead of a unit: its three dictionary forms,
  // nominative, genitive and genitive plural, parted by commas ("упаковка,упаковки,упаковок"),
  // with its gender (required) and animate as given; or all twelve forms as parse_paradigm
  // reads them (sumtext/noun.h), which carry their own gender and animacy. Forms that do not
  // look like the forms they are said to be raise Error (invalid_argument) unless
  // trust_forms. Only one of unit, noun, forms and noun_forms can be given.
  std::string_view forms = {};
  std::string_view noun_forms = {};
  bool trust_forms = false;
  Negative negative = Negative::minus;  // below zero: "минус пять", "минус пяти" in every case
  bool yo = false;             // ё where it belongs: "четырёх", "трёхсот"
  bool bare_thousand = false;  // "тысяча", "миллион" at the head, without "одна", "один"
  bool nul = false;            // "нуль", "нуля", "нулю" instead of "ноль", "ноля", "нолю"
};

struct OrdinalOptions {
  Case grammatical_case = Case::nominative;
  std::optional<Gender> gender = std::nullopt;
  bool animate = false;   // the masculine accusative of a living being: "вижу второго"
  std::string_view unit = {};  // a noun after the ordinal, in the singular of the case: "пятой странице"
  // A noun of any paradigm instead of a unit, as CardinalOptions takes it.
  std::string_view forms = {};
  std::string_view noun_forms = {};
  bool trust_forms = false;
  bool yo = false;             // ё where it belongs: "четвёртый", "трёхсотый"
  bool bare_thousand = false;  // "тысяча первый", without "одна"
};

// How an amount is written; 1234.56 in the nominative:
enum class MoneyFormat : unsigned char {
  accounting,  // "Одна тысяча двести тридцать четыре рубля 56 копеек."
  words,       // "Одна тысяча двести тридцать четыре рубля пятьдесят шесть копеек."
  contract,    // "1 234 (одна тысяча двести тридцать четыре) рубля 56 копеек."
};

struct MoneyOptions {
  Case grammatical_case = Case::nominative;
  std::string_view currency = "RUB";  // a code, RUB USD EUR CNY GBP CHF JPY KZT BYN UAH TRY INR AED,
                                      // or the whole unit's name, "доллар США"
  MoneyFormat format = MoneyFormat::accounting;
  std::string_view separator = {};  // between groups of three digits in contract; empty: a no-break space
  bool capital = true;         // the first letter in upper case
  std::optional<bool> period = std::nullopt;  // a closing full stop; unset, after accounting and words only, as
                               // a contract's amount stands inside a sentence
  bool zero_minor = true;      // "00 копеек" kept; false leaves it out: "Сорок пять рублей."
  Negative negative = Negative::refuse;
  bool exact = false;          // more decimals than the currency has is an Error (invalid_input), not rounded
  bool yo = false;             // ё where it belongs: "трёх рублей", "рублём"
  bool bare_thousand = false;  // "Тысяча рублей" at the head, without "Одна"
  bool nul = false;            // "Нуль рублей" instead of "Ноль рублей"
};

struct FractionOptions {
  Case grammatical_case = Case::nominative;
  std::string_view unit = {};  // in the genitive singular after a fraction: "процента"
  // A noun of any paradigm instead of a unit, as CardinalOptions takes it; gender and animate
  // are those of a noun given by forms, which a whole number agrees with ("одна упаковка").
  std::string_view forms = {};
  std::string_view noun_forms = {};
  bool trust_forms = false;
  std::optional<Gender> gender = std::nullopt;
  bool animate = false;
  Negative negative = Negative::minus;  // below zero: "минус две целых пять десятых"
  bool yo = false;             // ё where it belongs: "трёх десятых"
  bool nul = false;            // "нуль целых" instead of "ноль целых"
};

struct DateOptions {
  Case grammatical_case = Case::nominative;
};

// The longest text money(), fraction() and date() read, in bytes: a longer one raises Error
// (invalid_input) before any of it is read. No amount, number or date comes near it.
inline constexpr std::size_t kMaxText = 65536;

// A whole number in words; below zero with «минус» ("минус пяти"), or with Negative::refuse
// Error (out_of_range).
SUMTEXT_API std::string cardinal(int64_t value, const CardinalOptions& options = {});
inline std::string cardinal(int64_t value, Case grammatical_case, Gender gender = Gender::masculine) {
  return cardinal(value, CardinalOptions{.grammatical_case = grammatical_case, .gender = gender});
}

// The same words appended to out, for callers that reuse one string. When it throws, out is
// as it was.
SUMTEXT_API void cardinal_to(std::string& out, int64_t value, const CardinalOptions& options = {});
inline void cardinal_to(std::string& out, int64_t value, Case grammatical_case, Gender gender = Gender::masculine) {
  cardinal_to(out, value, CardinalOptions{.grammatical_case = grammatical_case, .gender = gender});
}

// A whole number 0 .. 2^63-1 as an ordinal: "двадцать первый", "двухтысячного".
SUMTEXT_API std::string ordinal(int64_t value, const OrdinalOptions& options = {});
inline std::string ordinal(int64_t value, Case grammatical_case, Gender gender = Gender::masculine) {
  return ordinal(value, OrdinalOptions{.grammatical_case = grammatical_case, .gender = gender});
}

// The same words appended to out; with a string that has room, no allocation. When it throws,
// out is as it was.
SUMTEXT_API void ordinal_to(std::string& out, int64_t value, const OrdinalOptions& options = {});
inline void ordinal_to(std::string& out, int64_t value, Case grammatical_case, Gender gender = Gender::masculine) {
  ordinal_to(out, value, OrdinalOptions{.grammatical_case = grammatical_case, .gender = gender});
}

// An amount given as decimal text, exactly as written: "1234.56", "1234,56", "1 234 567,89"
// (groups of three parted by spaces or no-break spaces). Decimals beyond the currency's are
// rounded half away from zero on the digits themselves, so "2.675" is 2 roubles 68 kopecks.
// Text that is not an amount raises Error (invalid_input); an amount beyond 2^63-1 whole
// units, or below zero with Negative::refuse, Error (out_of_range).
SUMTEXT_API std::string money(std::string_view amount, const MoneyOptions& options = {});

// A decimal fraction as written, up to six decimals: "12,5" is "двенадцать целых пять
// десятых", "12,50" "двенадцать целых пятьдесят сотых"; without decimals, a cardinal. Below
// zero with «минус» ("-2,5" is "минус две целых пять десятых"), or with Negative::refuse
// Error (out_of_range).
SUMTEXT_API std::string fraction(std::string_view value, const FractionOptions& options = {});

// A date "2026-12-21" or "21.12.2026", or a year alone "2026", in words; the month is always
// in the genitive, and the dative and prepositional come without their prepositions. A date
// that does not exist raises Error (invalid_input).
SUMTEXT_API std::string date(std::string_view value, Case grammatical_case = Case::nominative);
inline std::string date(std::string_view value, const DateOptions& options) {
  return date(value, options.grammatical_case);
}

// The member a name stands for, in any letter case (ё read as е); <sumtext/names.h> lists
// them. Cases: "nom" "gen" "acc" "dat" "ins" "pre", the English names ("genitive"), the Russian
// ones ("родительный"), short ("род") and of one letter ("р"). Genders: "m" "f" "n", "masc"
// "fem" "neut", "masculine" …, "м" "ж" "с", "муж" "жен" "ср", "мужской" …. Formats:
// "accounting" "words" "contract"; ways with amounts below zero: "refuse" "minus". Any other
// name raises Error (invalid_argument) quoting it, listing the names, and suggesting the one
// meant when a single name is close to it: "did you mean 'genitive'?".
SUMTEXT_API Case parse_case(std::string_view name);
SUMTEXT_API Gender parse_gender(std::string_view name);
SUMTEXT_API MoneyFormat parse_money_format(std::string_view name);
SUMTEXT_API Negative parse_negative(std::string_view name);
// A switch: "true" "yes" "on" "1", or "false" "no" "off" "0"; keep_omit also reads "keep"
// (true) and "omit" (false).
SUMTEXT_API bool parse_boolean(std::string_view name);
SUMTEXT_API bool parse_keep_omit(std::string_view name);

// The code of a currency named by its code or by its whole unit's name, in any letter case:
// "usd" and "доллар США" are "USD". The result views static text, and ends in a NUL.
SUMTEXT_API std::string_view parse_currency(std::string_view name);

}  // namespace sumtext

// The tables of the names that the parse functions read.
#include "sumtext/names.h"  // IWYU pragma: export
// Every option by its name, and set_option.
#include "sumtext/options.h"  // IWYU pragma: export
