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
#include <span>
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

namespace options {

// The options of reading, by name, as every front offers them; see sumtext/options.h.
inline constexpr Option<ParseOptions> kParse[] = {
    {{"strict", ValueKind::boolean, "false", "true",
      "every word in one case and gender, the noun agreeing: mixed forms are an error"},
     &ParseOptions::strict},
};

}  // namespace options

// What every option of reading is, in the order of options::kParse.
SUMTEXT_API std::span<const OptionAbout> parse_options_of() noexcept;

// Sets the option of reading of that name from text, as set_option does a conversion's.
SUMTEXT_API void set_option(ParseOptions& options, std::string_view name, std::string_view value);

// What the words of a number say besides the value.
struct Reading {
  CaseSet cases;                      // every case all the words can be in
  GenderSet genders;                  // every gender the words can be in; all three when none shows
  bool animate_possible = false;      // they can be the accusative of living beings: «двух студентов»
  bool agrees = true;                 // false: the words mix cases or genders (only when lenient)
  std::string_view disagreeing = {};  // the first word that does not agree with those before it
  bool gender_mismatch = false;       // that word would agree in another gender: «два тысячи»
  std::string_view unit = {};         // the noun after the number as written: «рублей»; empty if none
  std::string_view unit_name = {};    // its nominative singular: «рубль», or the given `one`
  bool noun_singular = false;         // the noun is in the singular: «один рубль», «два рубля»
  bool noun_plural = false;           // the noun is in the plural: «пять рублей», «двум рублям»
};

// Below zero after «минус» or «-»: «минус пяти» is -5.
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
  std::string_view currency = {};                // the code: "RUB", "USD"
  MoneyFormat format = MoneyFormat::accounting;  // words: minor units in words too; contract:
                                                 // the digits, then the words in brackets
  bool digits_only = false;  // the whole units were given in digits alone: «1 234 руб. 56 коп.»
  Reading reading;           // of the whole units' words
  bool has_minor = false;    // the minor units were written, in digits or in words
};

// A decimal fraction, whole + fraction / 10^decimals: «двенадцать целых пять десятых» is
// {12, 5, 1}; a whole number without parts has decimals 0. After «минус» both whole and
// fraction carry the sign: «минус две целых пять десятых» is {-2, -5, 1}.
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

// What a reader gives, as every front shows it: the value as text, and what the words showed.
struct ParsedValue {
  // "21", "-5"; money with its minor digits and code, "1234.56 RUB", "1234 JPY"; a fraction in
  // decimals, "12.5", "-0.25"; a date "2026-12-21", or a year alone "2026".
  std::string value;
  Reading reading;  // of a date, its cases alone; of money, the whole units' words
};

// Reads text with the reader of the conversion: parse_cardinal for Conversion::cardinal, and
// so on; raises Error as that reader does.
//
//   parse_as(Conversion::money, "Сорок пять рублей 05 копеек.").value;   // "45.05 RUB"
SUMTEXT_API ParsedValue parse_as(Conversion kind, std::string_view text, const ParseOptions& options = {});

// The kinds of words parse_as reads; another raises Error (invalid_argument).
inline constexpr Conversion kReadKinds[] = {Conversion::cardinal, Conversion::ordinal, Conversion::money,
                                            Conversion::fraction, Conversion::date};

// The cases and genders of a reading by the first names of names::kCases and names::kGenders,
// the noun's grammatical number ("sg", "pl", "sg,pl") and its dictionary name, tab-separated,
// "-" for what there is none of; a mixed reading ends in the word that does not fit:
//
//   describe_reading(parse_cardinal("двух рублей"));   // "gen\tm\tpl\tрубль"
//   describe_reading(parse_cardinal("пять рубля"));    // "nom,acc\tm,f,n\t-\tрубль\tdisagrees: 'рубля'"
SUMTEXT_API std::string describe_reading(const Reading& reading);

// How the words of an amount differ from the amount.
enum class Difference : unsigned char {
  none,        // the words say the amount, in the case asked
  value,       // they say another amount
  currency,    // they name another currency
  case_form,   // a word is in another case than the rest, or than the case asked
  gender,      // a word is of the wrong gender: «два тысячи»
  spelling,    // a word is misspelt; `suggestion` is the word within one letter of it
  not_amount,  // the words do not read as an amount
};

struct MoneyCheck {
  bool matches = false;
  Difference difference = Difference::not_amount;
  std::string message;     // what differs, quoting the words: "'два' does not agree in gender with the rest"
  std::string word;        // the word at fault, as written; empty when none is
  std::string suggestion;  // the word meant, for a misspelling
  std::string expected;    // the amount in words, as money(amount_text, options) writes it, in
                           // the format and case of the words when they read as an amount
};

// Whether words say the amount amount_text is, in options' currency and case. The amount and
// options are read as money() reads them, and raise Error as it does; the words never raise.
// An amount may end in a space and a currency's code, as parse_as writes it ("2.01 USD"),
// which then stands for options' currency.
//
//   check_money("1000", "Два тысячи рублей 00 копеек.").difference;   // Difference::gender
SUMTEXT_API MoneyCheck check_money(std::string_view amount_text, std::string_view words,
                                   const MoneyOptions& options = {});

// A check as one line for a person, as every front reports it: empty when the words match;
// otherwise what differs, then the correct words in the case and format the words were in:
//
//   check_report(check_money("1234.56", "Одна тысяча двести тридцать четыре рубля"));
//   // "the minor units are missing: the amount is 1234.56; in words: Одна тысяча двести
//   //  тридцать четыре рубля 56 копеек."
SUMTEXT_API std::string check_report(const MoneyCheck& check);

}  // namespace sumtext
