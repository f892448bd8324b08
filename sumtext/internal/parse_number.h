// sumtext/internal/parse_number.h — the words of a cardinal numeral read into its value and
// the cases and genders they agree in. Internal.
//
//   parse::Words words("двадцати одного рубля");
//   parse::Number n = parse::ReadNumber(words.all(), words.text(), false);
//   // n.value 21, n.words 2, n.forms: genitive masculine and neuter, the animate accusative
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "sumtext/internal/parse_text.h"
#include "sumtext/internal/parse_words.h"
#include "sumtext/parse.h"

namespace sumtext::parse {

struct Number {
  int64_t value = 0;
  std::size_t words = 0;              // how many of the words it took; 0 when the first is no numeral
  Forms forms = 0;                    // the forms all its words share
  bool agrees = true;                 // false: a word shares no form with those before it
  bool genderOnly = false;            // that word would agree in another gender
  std::string_view disagreeing = {};  // that word as written
  bool endsInScale = false;    // the last word is «тысяч», «миллиона» …: a noun after it is in
                               // the genitive plural
  Kind lastKind = Kind::none;  // of the last word taken
  int smallestPower = 7;       // of the last scale word taken; 7 when there is none
};

// Whether a numeral of kind `next` may follow one of kind `previous` (none: the first word).
bool MayFollow(Kind previous, Kind next) noexcept;

// Reads the numerals at the start of tokens, up to the first word that is none. A numeral
// that cannot follow the one before raises Error quoting text; so does a word that does not
// agree with those before it when strict, and a number beyond 2^63-1 — or, for the
// magnitude of a negative one, beyond 2^63, which is read as INT64_MIN.
Number ReadNumber(std::span<const Token> tokens, std::string_view text, bool strict, bool negative = false);

// The words after a leading «минус» (or «-»), setting negative when there is one. A «минус»
// with nothing after it raises Error quoting text.
std::span<const Token> AfterMinus(std::span<const Token> tokens, std::string_view text, bool& negative);

// Which form of a noun follows a number: after 1, after 2-4, or after the others.
enum class Tail : uint8_t { one, few, many };
constexpr Tail TailOf(int64_t value) noexcept {
  const int64_t lastTwo = value % 100;
  const int64_t last = value % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return Tail::many;
  if (last == 1) return Tail::one;
  if (last >= 2 && last <= 4) return Tail::few;
  return Tail::many;
}

// 1000 to the power: the value of a scale word.
constexpr int64_t PowerOfThousand(int power) noexcept {
  int64_t scale = 1;
  for (int i = 0; i < power; ++i) scale *= 1000;
  return scale;
}

// The cases and genders of forms as the sets of the public interface.
CaseSet CasesOf(Forms forms) noexcept;
GenderSet GendersOf(Forms forms) noexcept;

}  // namespace sumtext::parse
