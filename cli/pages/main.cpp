// sumtext_pages: writes the manual page or the bash completion of sumtext to standard output.
//
//   sumtext_pages man > sumtext.1
//   sumtext_pages bash-completion > sumtext
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/pages/pages.h"
#include "sumtext/version.h"

int main(int argc, char** argv) {
  const std::string_view what = argc == 2 ? argv[1] : "";
  std::string text;
  if (what == "man") {
    text = sumtext::cli::ManualPage(SUMTEXT_VERSION);
  } else if (what == "bash-completion") {
    text = sumtext::cli::BashCompletion();
  } else {
    std::fputs("usage: sumtext_pages man|bash-completion\n", stderr);
    return 2;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  return written && std::fflush(stdout) == 0 ? 0 : 1;
}
