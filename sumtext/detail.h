// sumtext/detail.h — what the UTF-8 conversions share. Not part of the public interface.
#pragma once

#include <string>
#include <utility>

#include "numerals/enums.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {

// The library's case and gender for the public ones; Error (invalid_argument) for a value
// that is none of the members.
svNumerals::enumPad Pad(Case grammatical_case);
svNumerals::enumSex Sex(Gender gender);
bool KopecksAsDigits(MoneyFormat format);

// Runs a conversion of the Windows-1251 layer and raises its failures as Error, with the
// message in UTF-8; negative is what its invalid-operation error means for this call.
template <typename Convert>
auto Guarded(Convert&& convert, const char* negative) {
  try {
    return std::forward<Convert>(convert)();
  } catch (const platform::EConvertError& e) {
    throw Error(ErrorKind::invalid_input, platform::AnsiToUtf8(e.Message()));
  } catch (const platform::EInvalidOp& e) {
    throw Error(ErrorKind::out_of_range, e.Message() + ": " + negative);
  }
}

}  // namespace sumtext::detail
