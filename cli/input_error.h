// cli/input_error.h — a number the command cannot convert, said in plain words.
//
//   throw sumtext::cli::InputError("is out of range");
//   // reported as: sumtext: line 3: '9223372036854775808' is out of range
//
// The message is what follows the quoted input; the batch puts the quote in front, so a
// converter never repeats the input itself. Other platform::Exception messages work too.
#pragma once

#include "platform/errors.h"

namespace sumtext::cli {

class InputError : public platform::EConvertError {
 public:
  using platform::EConvertError::EConvertError;
};

}  // namespace sumtext::cli
