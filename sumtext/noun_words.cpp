// The words of a form as the derivation takes them.
#include <string>

#include "sumtext/internal/noun_derive.h"
#include "sumtext/noun.h"
#include "sumtext/quote.h"

namespace sumtext::detail {

// The words of a form: Russian letters and hyphens, parted by single spaces.
std::vector<Word> Words(std::string_view utf8, std::string_view what) {
  const std::optional<Word> letters = Letters(utf8);
  if (!letters) throw Error(ErrorKind::invalid_argument, Concat({quote(utf8), " is not UTF-8: the ", what}));
  if (letters->empty()) throw Error(ErrorKind::invalid_argument, Concat({"the ", what, " is empty"}));
  // The limit covers the whole phrase in code points, spaces and hyphens included, not each word.
  if (letters->size() > kMaxNounForm) {
    RefuseForm(*letters, Concat({"is longer than a noun: the ", what, " has more than ", std::to_string(kMaxNounForm),
                                 " letters"}));
  }
  // Starts with one empty word, so back() is valid from the first letter on.
  std::vector<Word> words(1);
  bool fits = true;
  for (const char32_t letter : *letters) {
    const bool letterOfWord = IsRussianLetter(letter) || (letter == U'-' && !words.back().empty());
    // A space must follow a letter, which rules out a leading space, a double one and one after a
    // hyphen.
    fits = fits && (letterOfWord || (letter == U' ' && !words.back().empty() && words.back().back() != U'-'));
    if (letter == U' ') {
      words.emplace_back();
    } else {
      words.back() += letter;
    }
  }
  // The loop cannot see how the text ends: a trailing space leaves an empty last word, and a
  // trailing hyphen is still on it. Words built from text that does not fit are dropped here.
  if (!fits || words.back().empty() || words.back().back() == U'-') {
    RefuseForm(*letters, Concat({"is not a word of Russian: the ", what,
                                 " is Russian letters and hyphens, with single spaces between words"}));
  }
  return words;
}

std::string Joined(const std::vector<Word>& words) {
  std::string out;
  for (const Word& word : words) {
    if (!out.empty()) out += ' ';
    out += Utf8(word);
  }
  return out;
}

}  // namespace sumtext::detail
