// The options of reading set by name from text, through options::kParse.
#include <array>
#include <string>

#include "sumtext/internal/convert.h"
#include "sumtext/internal/names.h"
#include "sumtext/parse.h"

namespace sumtext {
namespace {

constexpr auto kParseAbout = [] {
  std::array<OptionAbout, std::size(options::kParse)> about{};
  for (std::size_t i = 0; i < about.size(); ++i) about[i] = options::kParse[i].about;
  return about;
}();

// "'strikt' is not an option of parse; did you mean 'strict'? The options: strict".
[[noreturn]] void RefuseName(std::string_view name) {
  const auto close =
      detail::Closest(name, kParseAbout.size(), [](std::size_t i) { return std::span(&kParseAbout[i].name, 1); });
  std::string why = close.empty() ? "is not an option of parse; the"
                                  : "is not an option of parse; did you mean '" + std::string(close) + "'? The";
  why += " options:";
  for (const OptionAbout& row : kParseAbout) why.append(" ").append(row.name);
  throw Error(ErrorKind::invalid_argument, detail::Quoted(name, why));
}

}  // namespace

std::span<const OptionAbout> parse_options_of() noexcept { return kParseAbout; }

void set_option(ParseOptions& options, std::string_view name, std::string_view value) {
  for (const Option<ParseOptions>& row : options::kParse) {
    if (!detail::SameName(name, row.about.name)) continue;
    // Every option of reading is a switch.
    options.*std::get<bool ParseOptions::*>(row.member) = parse_boolean(value);
    return;
  }
  RefuseName(name);
}

}  // namespace sumtext
