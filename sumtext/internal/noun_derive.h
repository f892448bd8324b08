// sumtext/internal/noun_derive.h — what the derivation of a paradigm shares: words as letters,
// the letter classes the spelling rules name, and the declension of one noun and of one
// adjective. Internal.
//
//   detail::Word n = detail::Letters("упаковка");
//   detail::NounForms forms = detail::DeclineNoun({n, Letters("упаковки"), Letters("упаковок")}, Gender::feminine,
//   false); detail::Utf8(forms.singular[4]);   // "упаковкой"
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sumtext/noun.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {

// A word as its letters, so that endings are cut and added by letter.
using Word = std::u32string;

// The letters of UTF-8 text; nullopt when it is not UTF-8.
std::optional<Word> Letters(std::string_view utf8);
std::string Utf8(const Word& word);

char32_t Lower(char32_t letter) noexcept;
// The word in lower case with ё as е: what endings are matched against.
Word Folded(const Word& word);

bool IsRussianLetter(char32_t letter) noexcept;
bool IsVowel(char32_t letter) noexcept;    // а е ё и о у ы э ю я
bool IsVelar(char32_t letter) noexcept;    // г к х
bool IsHushing(char32_t letter) noexcept;  // ж ш щ ч
// After these ы is written и, and an unstressed о is written е (ц keeps ы).
bool TakesI(char32_t letter) noexcept;  // г к х ж ш щ ч

bool EndsWith(const Word& folded, std::u32string_view ending) noexcept;
// The word without its last count letters.
Word Cut(const Word& word, std::size_t count);
// stem + ending, the ending in upper case when the stem's last letter is.
Word Join(const Word& stem, std::u32string_view ending);

// The words of a form: Russian letters and hyphens, parted by single spaces, at most
// kMaxNounForm letters in all; Error (invalid_argument) naming the form, what, otherwise.
std::vector<Word> Words(std::string_view utf8, std::string_view what);
// The words parted by single spaces, in UTF-8.
std::string Joined(const std::vector<Word>& words);

// Forms by Case, as Paradigm holds them.
using Cases = std::array<Word, 6>;

struct NounForms {
  Cases singular;
  Cases plural;
};

// The three forms of one word.
struct ThreeForms {
  Word nominative;
  Word genitive;
  Word genitivePlural;
};

// The twelve forms of one noun by its declension (docs/nouns.md), the accusative by
// animacy. Forms that do not fit raise Error (invalid_argument), unless trusted.
NounForms DeclineNoun(const ThreeForms& forms, Gender gender, bool animate, bool trusted);

// Whether word is an adjective's nominative singular of that gender: -ый -ий -ой, -ая -яя, -ое -ее.
bool IsAdjective(const Word& word, Gender gender) noexcept;
// The twelve forms of an adjective agreeing with a noun of that gender and animacy.
NounForms DeclineAdjective(const Word& nominative, Gender gender, bool animate);

// The parts one after another: how messages are put together.
std::string Concat(std::initializer_list<std::string_view> parts);

// Error (invalid_argument): "'form' " and why.
[[noreturn]] void RefuseForm(const Word& form, std::string_view why);

// A paradigm from its twelve forms, each number in the grammar's order (nominative, genitive,
// dative, accusative, instrumental, prepositional); Error (invalid_argument) for a form that
// is not Russian words.
Paradigm WrittenOut(const std::array<std::string_view, 6>& singular, const std::array<std::string_view, 6>& plural,
                    Gender gender, bool animate);

}  // namespace sumtext::detail
