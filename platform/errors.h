// platform/errors.h — the exception classes of the platform layer.
//
//   try { platform::StrToInt64("12a"); }
//   catch (const platform::EConvertError& e) { e.what(); }  // "'12a' is not a valid integer value"
//
// Every error the library raises derives from platform::Exception, which carries its
// message in what(). Messages quote the offending input as it was given (Windows-1251).
#pragma once

#include <exception>
#include <string>

#include "platform/export.h"

namespace platform {

class SUMTEXT_API Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }

 private:
  std::string message_;
};

// A text could not be converted: not a number, not valid UTF-8, a bad format string.
class SUMTEXT_API EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// An invalid floating-point operation. The conversions raise it for a number that has no
// words: a negative whole number, or an amount of -1 or less.
class SUMTEXT_API EInvalidOp : public Exception {
 public:
  EInvalidOp() : Exception("Invalid floating point operation") {}
};

// The silent exception: the application's default handling swallows it without a message.
class SUMTEXT_API EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
  using Exception::Exception;
};

// A component was given an invalid or duplicate name, or misused its owner.
class SUMTEXT_API EComponentError : public Exception {
 public:
  using Exception::Exception;
};

// A form file could not be read; the message names the line and the property.
class SUMTEXT_API EReadError : public Exception {
 public:
  using Exception::Exception;
};

// A form file could not be written.
class SUMTEXT_API EWriteError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace platform
