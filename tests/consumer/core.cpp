// A program of the UTF-8 core alone: it is built with the core's headers and nothing else on
// its include path, and checks what it writes and reads back.
#include <cstdio>
#include <string>

#include <sumtext/noun.h>
#include <sumtext/parse.h>
#include <sumtext/sumtext.h>
#include <sumtext/sumtext_c.h>
#include <sumtext/version.h>

namespace {

int failures = 0;

void Expect(const std::string& got, const char* want) {
  std::printf("%s\n", got.c_str());
  if (got != want) {
    std::fprintf(stderr, "expected \"%s\"\n", want);
    ++failures;
  }
}

}  // namespace

int main() {
  Expect(sumtext::cardinal(21, {.grammatical_case = sumtext::Case::genitive, .unit = "рубль"}),
         "двадцати одного рубля");
  Expect(sumtext::money("1234.56"), "Одна тысяча двести тридцать четыре рубля 56 копеек.");
  Expect(sumtext::derive_noun({"упаковка", "упаковки", "упаковок", sumtext::Gender::feminine}).singular[4],
         "упаковкой");
  Expect(std::to_string(sumtext::parse_cardinal("двадцати одного").value), "21");
  char buffer[64];
  sumtext_cardinal(3, nullptr, buffer, sizeof buffer);
  Expect(buffer, "три");
  return failures == 0 ? 0 : 1;
}
