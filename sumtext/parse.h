// sumtext/parse.h — Russian words read back as numbers, in UTF-8.
//
//   #include <sumtext/parse.h>
//   sumtext::parse_cardinal("двадцати одного").value;                  // 21
//   sumtext::parse_cardinal("двадцати одного").cases;                  // genitive, and accusative of
//                                                                        // living beings
//   sumtext::parse_cardinal("Пять рублей").unit_name;                   // "рубль"
//   sumtext::parse_ordinal("двухтысячного").value;                     // 2000
//   sumtext::parse_money("Одна тысяча двести тридцать четыре рубля 56 копеек.").minor;   // 56
//   sumtext::parse_fraction("двенадцать целых пять десятых процента").decimals;        // 1
//   sumtext::parse_date("двадцать первого декабря две тысячи двадцать шестого года").year;  // 2026
//   sumtext::check_money("1234.56", "Одна тысяча двести тридцать четыре рубля 56 копеек.").matches;
//                                                                        // true
//
// The words may stand in any case, gender and letter case, with ё or е, «нуль» or «ноль», with
// or without «одна» before «тысяча», and with any blanks between them. A text that is not a
// number raises sumtext::Error (invalid_input) quoting the text and naming the first word that
// does not fit: "'двадцать одного два': 'два' cannot follow 'одного'". A value beyond 2^63-1
// raises Error (out_of_range). The views in a result look into the text given, or into static
// text; they live as long as the text given does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sumtext/export.h"
#include "sumtext/sumtext.h"

namespace sumtext {

// Cases a text can be read in: «пять» is nominative or accusative, «двух» genitive or
// prepositional.
struct CaseSet {
  unsigned char bits = 0;
  constexpr bool contains(Case c) const noexcept { return (bits >> static_cast<unsigned>(c) & 1U) != 0; }
  constexpr bool empty() const noexcept { return bits == 0; }
  friend constexpr bool operator==(CaseSet, CaseSet) = default;
};

// Genders a text can be read in: «одного» is masculine or neuter, «пять» any.
struct GenderSet {
  unsigned char bits = 0;
  constexpr bool contains(Gender g) const noexcept { return (bits >> static_cast<unsigned>(g) & 1U) != 0; }
  constexpr bool empty() const noexcept { return bits == 0; }
  friend constexpr bool operator==(GenderSet, GenderSet) = default;
};

// The forms of a noun counted by the number, given by the caller instead of the dictionary's:
// after 1 («рубль»), after 2-4 («рубля») and after 5-20 and 0 («рублей»).
struct GivenNoun {
  std::string_view one;
  std::string_view few;
  std::string_view many;
};

struct ParseOptions {
  // Strict: every word in one case and gender, the noun agreeing; lenient (the default) also
  // reads a text whose words mix them, and says so in `agrees`.
  bool strict = false;
  // A noun that may follow the number besides those of the dictionary.
  GivenNoun noun = {};
};

// What the words of a number say besides the value.
struct Reading {
  CaseSet cases;              // every case all the words can be in
  GenderSet genders;          // every gender the words can be in; all three when none shows
  bool animate_possible = false;  // they can be the accusative of living beings: «двух студентов»
  bool agrees = true;         // false: the words mix cases or genders (only when lenient)
  std::string_view disagreeing = {};  // the first word that does not agree with those before it
  bool gender_mismatch = false;       // that word would agree in another gender: «два тысячи»
  std::string_view unit = {};       // the noun after the number as written: «рублей»; empty if none
  std::string_view unit_name = {};  // its nominative singular: «рубль», or the given `one`
};

struct ParsedCardinal : Reading {
  int64_t value = 0;
};

struct ParsedOrdinal : Reading {
  int64_t value = 0;
};

// An amount: units and minor units carry the amount's sign, as «минус» gives it.
struct ParsedMoney {
  int64_t units = 0;
  int64_t minor = 0;
  std::string_view currency = {};   // the code: "RUB", "USD"
  MoneyFormat format = MoneyFormat::accounting;  // words: minor units in words too; contract:
                                                 // the digits, then the words in brackets
  bool digits_only = false;         // the whole units were given in digits alone: «1 234 руб. 56 коп.»
  Reading reading;                  // of the whole units' words
};

// A decimal fraction, whole + fraction / 10^decimals: «двенадцать целых пять десятых» is
// {12, 5, 1}; a whole number without parts has decimals 0.
struct ParsedFraction {
  int64_t whole = 0;
  int64_t fraction = 0;
  int decimals = 0;
  Reading reading;  // of the whole part, with the noun after the number («процента»)
};

// A date, or a year alone (month and day 0).
struct ParsedDate {
  int year = 0;
  int month = 0;
  int day = 0;
  CaseSet cases;  // of the day, or of the year alone
};

SUMTEXT_API ParsedCardinal parse_cardinal(std::string_view text, const ParseOptions& options = {});
SUMTEXT_API ParsedOrdinal parse_ordinal(std::string_view text, const ParseOptions& options = {});
SUMTEXT_API ParsedMoney parse_money(std::string_view text, const ParseOptions& options = {});
SUMTEXT_API ParsedFraction parse_fraction(std::string_view text, const ParseOptions& options = {});
SUMTEXT_API ParsedDate parse_date(std::string_view text, const ParseOptions& options = {});

// How the words of an amount differ from the amount.
enum class Difference : unsigned char {
  none,         // the words say the amount, in the case asked
  value,        // they say another amount
  currency,     // they name another currency
  case_form,    // a word is in another case than the rest, or than the case asked
  gender,       // a word is of the wrong gender: «два тысячи»
  spelling,     // a word is misspelt; `suggestion` is the word within one letter of it
  not_amount,   // the words do not read as an amount
};

struct MoneyCheck {
  bool matches = false;
  Difference difference = Difference::not_amount;
  std::string message;     // what differs, quoting the words: "'два' does not agree in gender with the rest"
  std::string word;        // the word at fault, as written; empty when none is
  std::string suggestion;  // the word meant, for a misspelling
  std::string expected;    // the amount in words, as money(amount_text, options) writes it
};

// Whether words say the amount amount_text is, in options' currency and case. The amount and
// options are read as money() reads them, and raise Error as it does; the words never raise.
//
//   check_money("1000", "Два тысячи рублей 00 копеек.").difference;   // Difference::gender
SUMTEXT_API MoneyCheck check_money(std::string_view amount_text, std::string_view words,
                                   const MoneyOptions& options = {});

}  // namespace sumtext
