/*
 * Carries option names through error messages between pairs of marks: the constructor stores the
 * plain text for what() and, if marks occur, the marked original, from which spelled() rewrites
 * the names in the caller's style.
 */
#include "sumtext/internal/option_name.h"
#include "sumtext/sumtext.h"

namespace sumtext {
namespace {

constexpr char kMark = detail::kOptionMark;

std::string Unmarked(std::string_view marked) {
  std::string out;
  out.reserve(marked.size());
  for (const char c : marked) {
    if (c != kMark) out += c;
  }
  return out;
}

}  // namespace

Error::Error(ErrorKind kind, std::string message) : kind_(kind) {
  if (message.find(kMark) == std::string::npos) {
    message_ = std::move(message);
  } else {
    // Must come before the move below, which leaves message unspecified.
    message_ = Unmarked(message);
    marked_ = std::move(message);
  }
}

const char* Error::what() const noexcept { return message_.c_str(); }

std::string Error::spelled(std::string_view prefix, char underscore) const {
  if (marked_.empty()) return message_;
  std::string out;
  bool inName = false;
  for (const char c : marked_) {
    if (c == kMark) {
      if (!inName) out += prefix;
      inName = !inName;
    } else {
      // With prefix "--" and underscore '-', a marked any_noun becomes --any-noun; underscores
      // outside names stay.
      out += inName && c == '_' ? underscore : c;
    }
  }
  return out;
}

namespace detail {

std::string OptionName(std::string_view name) {
  std::string out(1, kMark);
  out.append(name).append(1, kMark);
  return out;
}

}  // namespace detail
}  // namespace sumtext
