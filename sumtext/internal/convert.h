// sumtext/internal/convert.h — what the UTF-8 conversions share: options turned into the
// writers' terms, and the quoting of refused input. Internal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sumtext/internal/noun_view.h"
#include "sumtext/quote.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {

// Longer than the name of any unit, currency, case, gender or format: a name this long is
// refused as none of them without being converted or compared.
inline constexpr std::size_t kLongerThanAnyName = 256;

[[noreturn]] void RefuseCase(Case grammatical_case);
[[noreturn]] void RefuseGender(Gender gender);

// The case and gender as they are; Error (invalid_argument) for a value that is none of the
// members.
inline Case CheckedCase(Case grammatical_case) {
  if (static_cast<unsigned>(grammatical_case) > static_cast<unsigned>(Case::prepositional))
    RefuseCase(grammatical_case);
  return grammatical_case;
}

inline Gender CheckedGender(Gender gender) {
  if (static_cast<unsigned>(gender) > static_cast<unsigned>(Gender::neuter)) RefuseGender(gender);
  return gender;
}

// Whether a number below zero is written with «минус» before its words, in every case;
// Error (invalid_argument) for a value that is none of the members.
[[noreturn]] void RefuseNegative(Negative negative);
inline bool WritesMinus(Negative negative) {
  if (negative == Negative::minus) return true;
  if (negative != Negative::refuse) RefuseNegative(negative);
  return false;
}
inline constexpr std::string_view kMinus = "минус ";

// Error (out_of_range) for a number below zero that is refused: "-5 is below zero; ...".
[[noreturn]] void RefuseBelowZero(int64_t value);

// The noun of the dictionary a unit names; nullptr for an empty name, and Error
// (invalid_argument) for a name the dictionary lacks. With a unit, a gender or animate given
// too is an Error: the noun has its own.
const NounView* Unit(std::string_view name, const std::optional<Gender>& gender, bool animate);

// Error (invalid_input) "'text' is too long: more than 65536 bytes" for an input longer than
// kMaxText, before anything of it is read.
void CheckLength(std::string_view text);

// "'text' why": how a message quotes the input it refuses, cut short and escaped.
std::string Quoted(std::string_view text, std::string_view why);

}  // namespace sumtext::detail
