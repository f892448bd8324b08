// Writes one Windows-1251 and one UTF-8 example, each checked against the text it must give.
#include <cstdio>
#include <string>

#include <sumtext/sumtext.h>

#include "numerals/words.h"
#include "platform/text.h"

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
  using namespace svNumerals;
  using namespace platform::literals;
  const AnsiString text = TCustomWord::Num2Word(21, wpR, wsMan, "рубля"_cp1251, "рублей"_cp1251, "", "");
  Expect(platform::AnsiToUtf8(text), "двадцати одного рубля");
  Expect(sumtext::cardinal(21, sumtext::Case::genitive, sumtext::Gender::masculine), "двадцати одного");
  return failures == 0 ? 0 : 1;
}
