// cli/pages/pages.h — the manual page and the bash completion of sumtext, written from the
// same tables of modes and options as its help, so that the three never disagree.
//
//   std::fputs(sumtext::cli::ManualPage("1.0.0").c_str(), stdout);   // roff for man(1)
//   std::fputs(sumtext::cli::BashCompletion().c_str(), stdout);      // for bash-completion
#pragma once

#include <string>
#include <string_view>

namespace sumtext::cli {

std::string ManualPage(std::string_view version);
std::string BashCompletion();

}  // namespace sumtext::cli
