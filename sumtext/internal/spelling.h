// sumtext/internal/spelling.h — the spelling switches over words already written in UTF-8:
// ё where it belongs, the «нуль» series, and a bare «тысяча» at the head. Internal.
//
//   std::string out = "четырех тысяч";
//   detail::Respell(out, 0, {.yo = true});                 // "четырёх тысяч"
//   out = "одна тысяча один";
//   detail::Respell(out, 0, {.bare_thousand = true});      // "тысяча один"
//
// Only the library's own words pass through here: a caller passes the position where they
// begin, and a noun of the caller's own stays after the range or out of it.
#pragma once

#include <cstddef>
#include <string>

namespace sumtext::detail {

struct Spelling {
  bool yo = false;
  bool nul = false;
  bool bare_thousand = false;

  constexpr bool Any() const noexcept { return yo || nul || bare_thousand; }
};

// Rewrites the words of out[from, to) as the spelling asks. The ё and «нуль» keep every
// word's length and its first letter; a bare thousand drops the «один» at the head of the
// words (after a «минус»), handing its capital on.
void Respell(std::string& out, std::size_t from, std::size_t to, const Spelling& spelling);
inline void Respell(std::string& out, std::size_t from, const Spelling& spelling) {
  Respell(out, from, out.size(), spelling);
}

}  // namespace sumtext::detail
