// sumtext/internal/refusal.h — what the UTF-8 conversions share to refuse an option or an
// input: the members checked, the quoting of refused text. Internal.
//
//   detail::CheckedCase(options.grammatical_case);        // Error for a value no member has
//   throw Error(ErrorKind::invalid_input, detail::Quoted(text, "is not a valid amount"));
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sumtext/quote.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {

// Longer than the name of any unit, currency, case, gender or format: a name this long is
// refused as none of them without being converted or compared.
inline constexpr std::size_t kLongerThanAnyName = 256;

[[noreturn]] void RefuseCase(Case grammatical_case);
[[noreturn]] void RefuseGender(Gender gender);

// The case itself; Error (invalid_argument) for a value that is none of the members.
inline Case CheckedCase(Case grammatical_case) {
  if (static_cast<unsigned>(grammatical_case) > static_cast<unsigned>(Case::prepositional)) {
    RefuseCase(grammatical_case);
  }
  return grammatical_case;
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

// Error (invalid_input) "'text' is too long: more than 65536 bytes" for an input longer than
// kMaxText, before anything of it is read.
void CheckLength(std::string_view text);

// "'text' why": how a message quotes the input it refuses, cut short and escaped.
std::string Quoted(std::string_view text, std::string_view why);

}  // namespace sumtext::detail
