// tests/examples/example_check.h — what the programs made from the documentation's examples
// use to check the texts their comments promise.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/text.h"
#include "sumtext/sumtext.h"

namespace example {

inline int failures = 0;

// A whole program's main() returns 0 whatever its checks found; this makes its exit status
// tell.
struct Verdict {
  ~Verdict() {
    if (failures != 0) std::_Exit(EXIT_FAILURE);
  }
};
inline Verdict verdict;

// A text the example says it gives, in UTF-8 as the documentation shows it; the library's
// Windows-1251 results are compared through their UTF-8.
inline void Check(std::string_view got, std::string_view want, const char* where) {
  if (got == want || platform::AnsiToUtf8(got) == want) return;
  std::fprintf(stderr, "%s: gives \"%s\", the example says \"%.*s\"\n", where, platform::AnsiToUtf8(got).c_str(),
               static_cast<int>(want.size()), want.data());
  ++failures;
}

// A statement the example says raises Exception.
template <class Exception, class Statement>
void CheckThrows(Statement statement, const char* where) {
  try {
    statement();
  } catch (const Exception&) {
    return;
  }
  std::fprintf(stderr, "%s: raises nothing, the example says it raises an exception\n", where);
  ++failures;
}

// Runs the body of an example; an exception it lets out fails it.
template <class Body>
int Run(Body body) {
  try {
    body();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the example throws: %s\n", platform::AnsiToUtf8(e.what()).c_str());
    return EXIT_FAILURE;
  }
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace example
