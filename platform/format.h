// platform/format.h — formatted output of one or more numbers into text.
//
//   platform::Format("%2.2d", int64_t{5});            // "05"
//   platform::Format("%-6d|", int64_t{-12});          // "-12   |"
//   platform::Format("%x", int64_t{255});             // "FF"
//   platform::Format("%0.2f", 2.675L);                // "2.68"
//   platform::Format("%s", int64_t{1});               // throws EConvertError
//
//   const platform::FormatArg args[] = {int64_t{3}, 2.5L};
//   platform::Format("%1:.1f/%0:d", args);            // "2.5/3"
//
// Conversions follow the classic %[index:][-][width][.precision]type syntax; see the README
// for the full table. Widths, precisions and indexes are at most 4096. Floating values are
// judged at 18 significant digits and rounded half away from zero. The output never depends
// on the process locale.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/export.h"
#include "platform/text.h"

namespace platform {

// One argument of Format: a 64-bit integer or a long double (80 bits on x86-64).
using FormatArg = std::variant<int64_t, long double>;

// Lays the arguments into the mask. A conversion that does not suit its argument, an
// unknown type letter, a missing argument, an index out of range or a mask that ends
// inside a conversion raises EConvertError "Format 'MASK' invalid or incompatible with argument".
SUMTEXT_API AnsiString Format(std::string_view mask, std::span<const FormatArg> args);

// The same, appended to out; on an error out is left as it was.
SUMTEXT_API void FormatTo(AnsiString& out, std::string_view mask, std::span<const FormatArg> args);

// One-argument forms. Any integral type formats as a 64-bit integer, any floating type as
// long double, so Format("%d", 5) and Format("%f", 0.5) are not ambiguous.
template <typename T>
requires std::is_arithmetic_v<T> AnsiString Format(std::string_view mask, T value) {
  const FormatArg arg =
      std::is_integral_v<T> ? FormatArg(static_cast<int64_t>(value)) : FormatArg(static_cast<long double>(value));
  return Format(mask, std::span<const FormatArg>(&arg, 1));
}

}  // namespace platform
