// sumtext/internal/convert.h — what the UTF-8 conversions share: options turned into the
// Windows-1251 library's terms, and its errors turned into sumtext::Error. Internal.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "numerals/enums.h"
#include "numerals/nouns.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "sumtext/quote.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {

// Longer than the name of any unit, currency, case, gender or format: a name this long is
// refused as none of them without being converted or compared.
inline constexpr std::size_t kLongerThanAnyName = 256;

[[noreturn]] void RefuseCase(Case grammatical_case);
[[noreturn]] void RefuseGender(Gender gender);

// The library's case and gender; Error (invalid_argument) for a value that is none of the
// members.
inline svNumerals::enumPad Pad(Case grammatical_case) {
  const auto value = static_cast<unsigned>(grammatical_case);
  if (value >= svNumerals::kCaseCount) RefuseCase(grammatical_case);
  return static_cast<svNumerals::enumPad>(value);
}

inline svNumerals::enumSex Sex(Gender gender) {
  const auto value = static_cast<unsigned>(gender);
  if (value >= svNumerals::kGenderCount) RefuseGender(gender);
  return static_cast<svNumerals::enumSex>(value);
}

// The noun of the dictionary a unit names; nullptr for an empty name, and Error
// (invalid_argument) for a name the dictionary lacks. With a unit, a gender or animate given
// too is an Error: the noun has its own.
const svNumerals::TNoun* Unit(std::string_view name, const std::optional<Gender>& gender, bool animate);

// The Windows-1251 text of a UTF-8 input; Error (invalid_input) "'text' why" when it is not
// UTF-8 or holds a character the code page lacks, which no number, amount or date has, and
// when it is longer than kMaxText, before anything of it is converted.
platform::AnsiString InputText(std::string_view utf8, const char* why);

// "'text' why": how a message quotes the input it refuses, cut short and escaped.
std::string Quoted(std::string_view text, std::string_view why);

// The library's Windows-1251 message in UTF-8, with its quote of the whole input (ansi, as
// given) replaced by the quote every message makes of the given text.
std::string LibraryMessage(std::string_view message, std::string_view given, std::string_view ansi);

// The kind of a conversion error of the library, by its message.
ErrorKind KindOf(const platform::EConvertError& error) noexcept;

// Runs a conversion of the Windows-1251 library on the input given (ansi, as InputText made
// it) and raises its failures as Error, with the message in UTF-8; belowZero is what its
// invalid-operation error means for this call.
template <typename Convert>
auto Guarded(Convert&& convert, std::string_view given, std::string_view ansi, std::string_view belowZero) {
  try {
    return std::forward<Convert>(convert)();
  } catch (const platform::EConvertError& e) {
    throw Error(KindOf(e), LibraryMessage(e.Message(), given, ansi));
  } catch (const platform::EInvalidOp& e) {
    throw Error(ErrorKind::out_of_range, std::string(belowZero));
  }
}

}  // namespace sumtext::detail
