// tests/examples/example_check.h — what the programs made from the documentation's examples
// use to check the texts their comments promise.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "sumtext/sumtext.h"
// An example of the Windows-1251 API is built with its headers, and its texts are shown in
// UTF-8; one of the UTF-8 API sees the core's headers alone.
#if __has_include("platform/text.h")
#include "platform/errors.h"
#include "platform/text.h"
#define SUMTEXT_EXAMPLE_CP1251 1
#endif

namespace example {

// Text as the documentation shows it: UTF-8, whichever API wrote it.
inline std::string AsUtf8(std::string_view text) {
#ifdef SUMTEXT_EXAMPLE_CP1251
  return platform::AnsiToUtf8(text);
#else
  return std::string(text);
#endif
}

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
  if (got == want || AsUtf8(got) == want) return;
  std::fprintf(stderr, "%s: gives \"%s\", the example says \"%.*s\"\n", where, AsUtf8(got).c_str(),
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
    std::fprintf(stderr, "the example throws: %s\n", AsUtf8(e.what()).c_str());
    return EXIT_FAILURE;
  }
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace example
