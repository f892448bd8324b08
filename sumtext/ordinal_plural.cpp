// The plural of an ordinal: its masculine nominative without the ending, then the plural's.
#include "sumtext/internal/ordinal_plural.h"

#include <array>
#include <string_view>

namespace sumtext::detail {
namespace {

using CaseEndings = std::array<std::string_view, 6>;

// The plural endings by case: nominative, genitive, accusative, dative, instrumental,
// prepositional. Every ordinal but «третий» is of the hard declension («первый», «второй»).
constexpr CaseEndings kHardPlural = {"ые", "ых", "ые", "ым", "ыми", "ых"};
constexpr CaseEndings kThirdPlural = {"ьи", "ьих", "ьи", "ьим", "ьими", "ьих"};

}  // namespace

void AppendOrdinalPlural(std::string& out, uint64_t value, Case grammatical_case, const OrdinalOptions& spelling) {
  std::string word = ordinal(static_cast<int64_t>(value), {.yo = spelling.yo, .bare_thousand = spelling.bare_thousand});
  constexpr std::string_view kThird = "ий";
  const bool third = word.ends_with(kThird);
  word.resize(word.size() - kThird.size());  // "ый", "ой" and "ий" are two letters of two bytes
  const auto c = static_cast<std::size_t>(grammatical_case);
  word += third ? kThirdPlural[c] : kHardPlural[c];
  out += word;
}

}  // namespace sumtext::detail
