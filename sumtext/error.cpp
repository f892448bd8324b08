#include "sumtext/sumtext.h"

namespace sumtext {

Error::Error(ErrorKind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

const char* Error::what() const noexcept { return message_.c_str(); }

}  // namespace sumtext
