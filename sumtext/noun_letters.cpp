// Words as letters, and the letter classes that Russian spelling rules name.
#include <algorithm>

#include "sumtext/internal/noun_derive.h"
#include "sumtext/internal/utf8.h"
#include "sumtext/quote.h"

namespace sumtext::detail {

// Turns UTF-8 into words of code points and back, and answers what the declension rules ask about
// a letter or an ending. The letter classes lower the letter first and so take capitals too, while
// EndsWith compares exactly and needs a word that has been through Folded. Stems come from Cut and
// forms from Join; Concat and RefuseForm build the texts of errors. Letters gives up at the first
// bytes that do not decode, so a caller gets the whole word or nothing.
std::optional<Word> Letters(std::string_view utf8) {
  Word word;
  word.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t letter = 0;
    const std::size_t length = DecodeUtf8(utf8, pos, letter);
    if (length == 0) return std::nullopt;
    word.push_back(letter);
    pos += length;
  }
  return word;
}

std::string Utf8(const Word& word) {
  std::string out;
  out.reserve(word.size() * 2);
  for (const char32_t letter : word) {
    if (letter < 0x80) {
      out += static_cast<char>(letter);
    } else if (letter < 0x800) {
      // Two bytes hold the Russian letters: Я, U+042F, gives 0xD0 from its upper bits and 0xAF
      // from its lower six.
      out += static_cast<char>(0xC0 | (letter >> 6));
      out += static_cast<char>(0x80 | (letter & 0x3F));
    } else if (letter < 0x10000) {
      out += static_cast<char>(0xE0 | (letter >> 12));
      out += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (letter & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (letter >> 18));
      out += static_cast<char>(0x80 | ((letter >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (letter & 0x3F));
    }
  }
  return out;
}

char32_t Lower(char32_t letter) noexcept {
  // А to Я lie 32 below а to я in the same order, so one shift serves them all; Ё stands outside
  // that run.
  if (letter >= U'А' && letter <= U'Я') return letter + (U'а' - U'А');
  if (letter == U'Ё') return U'ё';
  return letter;
}

namespace {

char32_t Upper(char32_t letter) noexcept {
  if (letter >= U'а' && letter <= U'я') return letter - (U'а' - U'А');
  if (letter == U'ё') return U'Ё';
  return letter;
}

bool IsUpper(char32_t letter) noexcept { return Lower(letter) != letter; }

bool OneOf(char32_t letter, std::u32string_view letters) noexcept {
  return letters.find(Lower(letter)) != std::u32string_view::npos;
}

}  // namespace

// Changes letter for letter, so the length and positions match the original word, and forms
// differing only in capitals or in ё for е compare equal.
Word Folded(const Word& word) {
  Word folded(word.size(), U' ');
  std::transform(word.begin(), word.end(), folded.begin(), [](char32_t letter) {
    const char32_t lower = Lower(letter);
    return lower == U'ё' ? U'е' : lower;
  });
  return folded;
}

bool IsRussianLetter(char32_t letter) noexcept {
  // The small letters follow the capitals directly, so one range covers both; Ё and ё lie on
  // either side of it.
  return (letter >= U'А' && letter <= U'я') || letter == U'Ё' || letter == U'ё';
}

bool IsVowel(char32_t letter) noexcept { return OneOf(letter, U"аеёиоуыэюя"); }
bool IsVelar(char32_t letter) noexcept { return OneOf(letter, U"гкх"); }
bool IsHushing(char32_t letter) noexcept { return OneOf(letter, U"жшщч"); }
bool TakesI(char32_t letter) noexcept { return IsVelar(letter) || IsHushing(letter); }

bool EndsWith(const Word& folded, std::u32string_view ending) noexcept {
  return std::u32string_view(folded).ends_with(ending);
}

// The smaller count keeps the subtraction from wrapping: cutting 3 letters from a word of 2 leaves
// an empty word.
Word Cut(const Word& word, std::size_t count) { return word.substr(0, word.size() - std::min(count, word.size())); }

Word Join(const Word& stem, std::u32string_view ending) {
  Word out = stem;
  // The stem's last letter decides the case of the ending: ДОЛЛАР with "а" gives ДОЛЛАРА, Доллар
  // gives Доллара.
  const bool upper = !stem.empty() && IsUpper(stem.back());
  for (const char32_t letter : ending) out += upper ? Upper(letter) : letter;
  return out;
}

std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (const std::string_view part : parts) out.append(part);
  return out;
}

void RefuseForm(const Word& form, std::string_view why) {
  std::string message = quote(Utf8(form));
  message.append(" ").append(why);
  throw Error(ErrorKind::invalid_argument, std::move(message));
}

}  // namespace sumtext::detail
