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
//   sumtext::cardinal(10, {.unit = "рабочий день", .format = sumtext::NumberFormat::contract});
//                                                                   // "10 (десять) рабочих дней"
//   sumtext::money("1200", {.vat = "20"});
//                  // "Одна тысяча двести рублей 00 копеек, в том числе НДС 20 % — двести рублей 00 копеек."
//   sumtext::read_whole_number("5'000");                            // 5000
//   sumtext::cardinal(1304, {.grammatical_case = sumtext::Case::genitive, .yo = true, .bare_thousand = true});
//                                                                   // "тысячи трёхсот четырёх"
//   sumtext::cardinal(2, {.grammatical_case = sumtext::Case::genitive, .unit = "сутки"});   // "двух суток"
//   sumtext::cardinal(3, {.unit = "сотрудник", .collective = true});   // "трое сотрудников"
//   sumtext::fraction("1,5", {.unit = "рубль", .half = true});         // "полтора рубля"
//   sumtext::fraction("2/3");                                           // "две третьих"
//   sumtext::time("17:30");                             // "семнадцать часов тридцать минут"
//   sumtext::date("2026-12-21", {.format = "mixed"});   // "21 декабря 2026 г."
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

#include "sumtext/export.h"
#include "sumtext/grammar.h"  // IWYU pragma: export

namespace sumtext {

class Noun;  // a noun of any paradigm, made once: <sumtext/noun.h>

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
  // The message with every option it names spelled as a front spells its options: prefix
  // before the name, and underscore for each '_'. what() names them as the table does,
  // ("", '_'): "give its forms with forms=…"; the command's ("--", '-') gives "--forms=…".
  std::string spelled(std::string_view prefix, char underscore) const;

 private:
  ErrorKind kind_;
  std::string message_;
  std::string marked_;  // the message with the options' names marked, where it names any
};

// A unit is a noun of the dictionary by its nominative singular, in either letter case:
// "рубль", "процент", "рабочий день", "студент". It agrees with the number in every case, and
// brings its own gender and animacy, so giving a gender or animate with it is an error.

// What a number or an amount below zero does.
enum class Negative : unsigned char {
  refuse,  // Error (out_of_range)
  minus,  // with «минус» in every case: "минус пяти", "Минус один рубль 50 копеек."
};

// How a cardinal or a fraction is written: in words, or the digits with the words in brackets
// after them, "10 (десять) рабочих дней".
enum class NumberFormat : unsigned char { words, contract };

struct CardinalOptions {
  Case grammatical_case = Case::nominative;
  std::optional<Gender> gender = std::nullopt;  // of the units, "один" "одна" "одно"; masculine unless a unit says
  bool animate = false;        // the accusative of living beings: "вижу двух", not "вижу два"
  std::string_view unit = {};  // a noun after the number, agreeing with it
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
  bool yo = false;                      // ё where it belongs: "четырёх", "трёхсот"
  bool bare_thousand = false;           // "тысяча", "миллион" at the head, without "одна", "один"
  bool nul = false;  // "нуль", "нуля", "нулю" instead of "ноль", "ноля", "нолю"
  NumberFormat format = NumberFormat::words;  // contract: "10 (десять) рабочих дней", "минус 5 (минус пять)"
  std::string_view separator = {};  // between groups of three digits in contract; empty: a no-break space
  // A collective numeral, 2 to 10, for persons and nouns with only plural forms: "трое
  // сотрудников", "двоих" (the animate accusative), "четверо суток". A feminine noun, or one
  // that names no living being and has a singular, raises Error (invalid_argument); another
  // number Error (out_of_range).
  bool collective = false;
  // «оба», «обе» for 2, by the gender: "обоих студентов", "обеим сторонам"; another number
  // raises Error (out_of_range).
  bool both = false;
  // «полтора» for one and a half of a hundred or of a scale word: 150 "полтораста", 1500
  // "полторы тысячи", 1500000 "полтора миллиона"; another number raises Error (out_of_range).
  bool half = false;
  // A noun of any paradigm made once (sumtext::Noun, <sumtext/noun.h>), as forms or
  // noun_forms give it, which it cannot stand with; it brings its own gender and animacy.
  const Noun* any_noun = nullptr;
};

struct OrdinalOptions {
  Case grammatical_case = Case::nominative;
  std::optional<Gender> gender = std::nullopt;
  bool animate = false;        // the masculine accusative of a living being: "вижу второго"
  std::string_view unit = {};  // a noun after the ordinal, in the singular of the case: "пятой странице"
  // A noun of any paradigm instead of a unit, as CardinalOptions takes it.
  std::string_view forms = {};
  std::string_view noun_forms = {};
  bool trust_forms = false;
  bool yo = false;                 // ё where it belongs: "четвёртый", "трёхсотый"
  bool bare_thousand = false;      // "тысяча первый", without "одна"
  const Noun* any_noun = nullptr;  // a noun of any paradigm made once, as CardinalOptions takes it
};

// How an amount is written; 1234.56 in the nominative:
enum class MoneyFormat : unsigned char {
  accounting,  // "Одна тысяча двести тридцать четыре рубля 56 копеек."
  words,  // "Одна тысяча двести тридцать четыре рубля пятьдесят шесть копеек."
  contract,  // "1 234 (одна тысяча двести тридцать четыре) рубля 56 копеек"
  contract_full,  // "1 234,56 (Одна тысяча двести тридцать четыре рубля 56 копеек)"
  contract_minor,  // "1 234 (одна тысяча двести тридцать четыре) рубля 56 (пятьдесят шесть) копеек"
};

struct MoneyOptions {
  Case grammatical_case = Case::nominative;
  std::string_view currency = "RUB";  // a code, RUB USD EUR CNY GBP CHF JPY KZT BYN UAH TRY INR AED,
                                      // or the whole unit's name, "доллар США"
  MoneyFormat format = MoneyFormat::accounting;
  std::string_view separator = {};  // between groups of three digits in contract; empty: a no-break space
  // The first letter in upper case; in the contract formats the first inside the brackets,
  // "1 234 (Одна тысяча …)". Unset: in accounting, words and contract_full, as their amount
  // opens a sentence or a bracket, and not in contract and contract_minor.
  std::optional<bool> capital = std::nullopt;
  std::optional<bool> period = std::nullopt;  // a closing full stop; unset, after accounting and words only, as
                                              // a contract's amount stands inside a sentence
  bool zero_minor = true;  // "00 копеек" kept; false leaves it out: "Сорок пять рублей."
  Negative negative = Negative::refuse;
  bool exact = false;          // more decimals than the currency has is an Error (invalid_input), not rounded
  bool yo = false;             // ё where it belongs: "трёх рублей", "рублём"
  bool bare_thousand = false;  // "Тысяча рублей" at the head, without "Одна"
  bool nul = false;            // "Нуль рублей" instead of "Ноль рублей"
  // The units abbreviated: "1 234 руб. 56 коп." in accounting (the whole units in digits),
  // "… рубля 56 копеек) руб." after contract_full, "руб." and "коп." for the nouns elsewhere.
  bool abbrev = false;
  // The VAT included in the amount, appended in the same layout: a rate 0 .. 100 with up to two
  // decimals, written as given ("20", "12,5"), gives ", в том числе НДС 20 % — двести рублей
  // 00 копеек", computed on the amount's minor units and rounded half away from zero; "none"
  // gives ", без НДС"; empty, nothing. Another rate is an Error (invalid_argument).
  std::string_view vat = {};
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
  bool yo = false;                      // ё where it belongs: "трёх десятых"
  bool nul = false;                     // "нуль целых" instead of "ноль целых"
  NumberFormat format = NumberFormat::words;  // contract: "12,5 (двенадцать целых пять десятых) процента"
  std::string_view separator = {};  // between groups of three digits in contract; empty: a no-break space
  // A whole and a half in words: "1,5" "полтора" ("полторы" for a feminine unit, "полутора"
  // in the oblique cases), "2,5" "два с половиной", "0,5" "половина"; other fractions as ever.
  bool half = false;
  // A common fraction's denominators 2, 3, 4 as the nouns «половина», «треть», «четверть»:
  // "3/4" "три четверти", "1/3" "одна треть", "1/2" "половина".
  bool fraction_nouns = false;
  // A whole number joined to its fraction by «и»: "1 1/2" "одна и одна вторая", not "одна
  // целая одна вторая".
  bool with_and = false;
  const Noun* any_noun = nullptr;  // a noun of any paradigm made once, as CardinalOptions takes it
};

struct DateOptions {
  Case grammatical_case = Case::nominative;
  // The layout: "words" (the default), or "mixed", the digits of the day and the year with
  // the month in words, as letters and acts write it: "21 декабря 2026 г.", "2026 г.".
  std::string_view format = "words";
  bool abbrev_year = false;  // "г." for «год» in words: "двадцать первое декабря две тысячи двадцать шестого г."
};

struct TimeOptions {
  Case grammatical_case = Case::nominative;  // "в семнадцать часов" (acc.), "к семнадцати часам" (dat.)
  bool no_zero = false;  // "ноль минут" and "ноль секунд" left out: "17:00" is "семнадцать часов"
  bool yo = false;  // ё where it belongs: "четырёх часов"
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
SUMTEXT_API void cardinal_to(std::string& out, int64_t value, Case grammatical_case, Gender gender = Gender::masculine);

// A whole number 0 .. 2^63-1 as an ordinal: "двадцать первый", "двухтысячного".
SUMTEXT_API std::string ordinal(int64_t value, const OrdinalOptions& options = {});
inline std::string ordinal(int64_t value, Case grammatical_case, Gender gender = Gender::masculine) {
  return ordinal(value, OrdinalOptions{.grammatical_case = grammatical_case, .gender = gender});
}

// The same words appended to out; with a string that has room, no allocation. When it throws,
// out is as it was.
SUMTEXT_API void ordinal_to(std::string& out, int64_t value, const OrdinalOptions& options = {});
SUMTEXT_API void ordinal_to(std::string& out, int64_t value, Case grammatical_case, Gender gender = Gender::masculine);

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
//
// A common fraction "2/3" is the numerator, a feminine cardinal, and the denominator, an
// ordinal that agrees with it: "одна вторая", "две третьих", "двум третьим", "одна
// двухтысячная"; a mixed number "1 1/2" (one space) has «целая» between: "одна целая одна
// вторая". Numerator and denominator are at most 2^63-1; a denominator 0, or a mixed number
// whose fraction is not below one, raises Error (invalid_input).
SUMTEXT_API std::string fraction(std::string_view value, const FractionOptions& options = {});

// A date "2026-12-21" or "21.12.2026", or a year alone "2026", in words; the month is always
// in the genitive, and the dative and prepositional come without their prepositions. A month
// of a year "2026-12" is the month in the case and the year in the genitive ("декабре две
// тысячи двадцать шестого года", as after «в»); a day of a month "--12-21" or "21.12" is the
// day in the case and the month in the genitive ("двадцать первое декабря"). A date that does
// not exist raises Error (invalid_input); a format that is none of the layouts Error
// (invalid_argument).
SUMTEXT_API std::string date(std::string_view value, Case grammatical_case = Case::nominative);
SUMTEXT_API std::string date(std::string_view value, const DateOptions& options);

// The time of day "17:30", "5:07" or "17:30:15" in words: "семнадцать часов тридцать минут",
// "пять часов семь минут", "… пятнадцать секунд"; the seconds only when written. Hours are 0
// to 24, and 24 only as "24:00", the end of a day, as "00:00" is its start; minutes and
// seconds are two digits, 00 to 59. Anything else raises Error (invalid_input).
SUMTEXT_API std::string time(std::string_view value, const TimeOptions& options = {});

// A whole number typed in digits, as every mode reads a whole part: an optional sign, plain
// digits or groups of three parted by a space, U+00A0, U+202F or an apostrophe ("1 234",
// "5'000"), blanks at either end. Text that is no whole number raises Error (invalid_input)
// "'12a' is not a number"; one beyond -2^63 .. 2^63-1, Error (out_of_range).
SUMTEXT_API int64_t read_whole_number(std::string_view text);

// The member a name stands for, in any letter case (ё read as е); <sumtext/names.h> lists
// them. Cases: "nom" "gen" "acc" "dat" "ins" "pre", the English names ("genitive"), the Russian
// ones ("родительный"), short ("род") and of one letter ("р"). Genders: "m" "f" "n", "masc"
// "fem" "neut", "masculine" …, "м" "ж" "с", "муж" "жен" "ср", "мужской" …. Formats:
// "accounting" "words" "contract" "contract_full" "contract_minor" (or "contract-full" …), and for
// numbers "words" "contract"; ways with amounts below zero: "refuse" "minus". Any other
// name raises Error (invalid_argument) quoting it, listing the names, and suggesting the one
// meant when a single name is close to it: "did you mean 'genitive'?".
SUMTEXT_API Case parse_case(std::string_view name);
SUMTEXT_API Gender parse_gender(std::string_view name);
SUMTEXT_API MoneyFormat parse_money_format(std::string_view name);
SUMTEXT_API Negative parse_negative(std::string_view name);
SUMTEXT_API NumberFormat parse_number_format(std::string_view name);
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
