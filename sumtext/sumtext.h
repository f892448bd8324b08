// sumtext/sumtext.h — numbers in Russian words, in UTF-8.
//
//   #include <sumtext/sumtext.h>
//   sumtext::cardinal(21, sumtext::Case::genitive, sumtext::Gender::masculine);   // "двадцати одного"
//   sumtext::cardinal(2, {.grammatical_case = sumtext::Case::dative, .gender = sumtext::Gender::feminine});
//                                                                                  // "двум"
//   sumtext::ordinal(3, sumtext::Case::nominative, sumtext::Gender::feminine);    // "третья"
//   sumtext::ordinal(2, {.grammatical_case = sumtext::Case::accusative, .animate = true});  // "второго"
//   sumtext::money("1234.56");            // "Одна тысяча двести тридцать четыре рубля 56 копеек."
//   sumtext::money("1,01", {.grammatical_case = sumtext::Case::accusative,
//                           .format = sumtext::MoneyFormat::words});
//                                         // "Один рубль одну копейку."
//   sumtext::cardinal(5, {.grammatical_case = sumtext::parse_case("твор")});   // "пятью"
//
//   std::string out;
//   sumtext::cardinal_to(out, 21, sumtext::Case::genitive, sumtext::Gender::masculine);  // appends
//
// Every text, given and returned, is UTF-8. A bad argument raises sumtext::Error, whose what()
// says what was wrong with which input; no function returns a wrong text instead.
#pragma once

#include <cstdint>
#include <exception>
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
  invalid_argument,  // an option out of its range: a case or gender that is not one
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

struct CardinalOptions {
  Case grammatical_case = Case::nominative;
  Gender gender = Gender::masculine;  // of the units: "один", "одна", "одно"
};

struct OrdinalOptions {
  Case grammatical_case = Case::nominative;
  Gender gender = Gender::masculine;
  bool animate = false;  // the accusative of a living being: "вижу второго человека"
};

// How an amount is written.
enum class MoneyFormat : unsigned char {
  accounting,  // the kopecks in digits: "Один рубль 01 копейка."
  words,       // the kopecks in words too: "Один рубль одна копейка."
};

struct MoneyOptions {
  Case grammatical_case = Case::nominative;
  MoneyFormat format = MoneyFormat::accounting;
};

// The members named as the command names them, in either letter case: cases "nom" "gen" "acc"
// "dat" "ins" "pre", their Russian names ("родительный") and short ones ("род"); genders "m"
// "f" "n", "masc" "fem" "neut" and Russian ("муж" "жен" "ср"); formats "accounting" "words".
// Any other name raises Error (invalid_argument) quoting it.
SUMTEXT_API Case parse_case(std::string_view name);
SUMTEXT_API Gender parse_gender(std::string_view name);
SUMTEXT_API MoneyFormat parse_money_format(std::string_view name);

// A whole number 0 .. 2^63-1 in words; a negative number raises Error (out_of_range).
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

// An amount of roubles given as decimal text ("1234.56", "1234,56", "-0", "+7"), exactly as
// written: the kopecks are rounded half away from zero on the digits themselves, so "2.675"
// gives 2 roubles 68 kopecks. Text that is not a decimal number raises Error (invalid_input);
// a negative amount, or one with no exact kopecks, Error (out_of_range).
SUMTEXT_API std::string money(std::string_view amount, const MoneyOptions& options = {});

}  // namespace sumtext
