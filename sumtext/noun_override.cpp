// A paradigm written out form by form, for the nouns the rules cannot give.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "sumtext/internal/noun_derive.h"
#include "sumtext/names.h"
#include "sumtext/noun.h"
#include "sumtext/quote.h"

namespace sumtext {
namespace {

// Reads a paradigm given as twelve written forms and a gender, with no declension rules applied.
// The text is split at semicolons into singular, plural and kind, and then at commas; WrittenOut
// checks the forms, puts them in the order of Case and fills in the two forms used after numerals.
// Text of the wrong shape is refused with this reminder of the right one.
constexpr std::string_view kShape =
    "a paradigm is 'nom, gen, dat, acc, ins, pre; nom, gen, dat, acc, ins, pre; gender[, animate]'";

[[noreturn]] void Refuse(std::string_view part, std::string_view why) {
  throw Error(ErrorKind::invalid_argument, detail::Concat({quote(part), " ", why, ": ", kShape}));
}

std::string_view Trimmed(std::string_view text) noexcept {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Empty parts are kept, so "a,,b" gives three and empty text gives one; the result is never empty.
// The parts are views into the text and live no longer than it does.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    parts.push_back(Trimmed(text.substr(0, at)));
    text.remove_prefix(at + 1);
  }
  parts.push_back(Trimmed(text));
  return parts;
}

// The order of the Russian grammar: nominative, genitive, dative, accusative, instrumental,
// prepositional, as positions of Case.
constexpr std::array<std::size_t, 6> kGrammarOrder = {0, 1, 3, 2, 4, 5};

// The six forms of one number as they are given, in the grammar's order.
std::array<std::string_view, 6> Six(std::string_view part, std::string_view number) {
  const std::vector<std::string_view> forms = Split(part, ',');
  if (forms.size() != 6) {
    // The count must be settled before the copy below, which would run past an array of six if
    // there were more.
    Refuse(part, detail::Concat({"has ", std::to_string(forms.size()), " forms, not the six of the ", number}));
  }
  std::array<std::string_view, 6> out;
  std::copy(forms.begin(), forms.end(), out.begin());
  return out;
}

std::array<std::string, 6> ByCase(const std::array<std::string_view, 6>& forms, std::string_view what) {
  std::array<std::string, 6> out;
  // The third form given, the dative, goes to position 3 and the fourth, the accusative, to
  // position 2; the others keep their places. Words throws on a form that is empty or not Russian,
  // so no such form gets into a paradigm.
  for (std::size_t i = 0; i < 6; ++i) out[kGrammarOrder[i]] = detail::Joined(detail::Words(forms[i], what));
  return out;
}

bool Animacy(std::string_view name) {
  if (name == "animate") return true;
  if (name == "inanimate") return false;
  Refuse(name, "is neither 'animate' nor 'inanimate'");
}

}  // namespace

Paradigm parse_paradigm(std::string_view text) {
  // Checked in bytes before any splitting: a letter takes at most four bytes in UTF-8, and room
  // for sixteen forms leaves space beyond the twelve for separators and the gender.
  if (text.size() > std::size_t{16} * 4 * kMaxNounForm) Refuse(text, "is longer than any paradigm");
  const std::vector<std::string_view> parts = Split(text, ';');
  if (parts.size() != 3) Refuse(text, detail::Concat({"has ", std::to_string(parts.size()), " parts, not three"}));
  const auto singular = Six(parts[0], "singular");
  const auto plural = Six(parts[1], "plural");
  const std::vector<std::string_view> kind = Split(parts[2], ',');
  if (kind.size() > 2) Refuse(parts[2], "is more than a gender and animacy");
  const Gender gender = parse_gender(kind[0]);
  // Animacy left out means inanimate; a second word, even an empty one after a trailing comma,
  // must be one of the two names.
  return detail::WrittenOut(singular, plural, gender, kind.size() == 2 && Animacy(kind[1]));
}

namespace detail {

Paradigm WrittenOut(const std::array<std::string_view, 6>& singular, const std::array<std::string_view, 6>& plural,
                    Gender gender, bool animate) {
  Paradigm out;
  out.singular = ByCase(singular, "form of the singular");
  out.plural = ByCase(plural, "form of the plural");
  out.gender = gender;
  out.animate = animate;
  // Position 1 is the genitive: два доллара takes the singular one, пять долларов the plural.
  out.few = out.singular[1];
  out.count_plural = out.plural[1];
  return out;
}

}  // namespace detail
}  // namespace sumtext
