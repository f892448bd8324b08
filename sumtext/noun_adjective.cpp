// The declension of an adjective that agrees with a noun: hard (новый), soft (синий), after
// г к х (кубический), after ж ш щ ч (рабочий, большой).
#include "sumtext/internal/noun_derive.h"

namespace sumtext::detail {
namespace {

// The vowels an adjective's endings are spelled with.
struct Vowels {
  char32_t o;  // о or е: -ого/-его, -ой/-ей, -ом/-ем
  char32_t y;  // ы or и: -ым/-им, -ые/-ие
  bool soft;   // -яя, -юю in the feminine
};

std::u32string_view EndingOf(Gender gender) noexcept {
  switch (gender) {
    case Gender::masculine: return U"ый ий ой";
    case Gender::feminine: return U"ая яя";
    case Gender::neuter: break;
  }
  return U"ое ее";
}

// By the nominative's ending and the stem's last letter. An unstressed о is written е after
// ж ш щ ч ц; the feminine -ая after them is taken as unstressed (рабочая, рабочей).
Vowels VowelsOf(const Word& folded) {
  const char32_t last = folded[folded.size() - 3];
  const bool hushed = IsHushing(last) || last == U'ц';
  const bool i = TakesI(last);
  const std::u32string_view ending = std::u32string_view(folded).substr(folded.size() - 2);
  if (ending == U"ий" || ending == U"ее" || ending == U"яя") {
    if (IsVelar(last)) return {U'о', U'и', false};
    return {U'е', U'и', !hushed};
  }
  if (ending == U"ая") return {hushed ? U'е' : U'о', i ? U'и' : U'ы', false};
  return {U'о', i ? U'и' : U'ы', false};  // -ый, -ой, -ое
}

}  // namespace

bool IsAdjective(const Word& word, Gender gender) noexcept {
  if (word.size() < 3) return false;
  const Word folded = Folded(word);
  const std::u32string_view ending = std::u32string_view(folded).substr(folded.size() - 2);
  const std::u32string_view endings = EndingOf(gender);
  for (std::size_t at = 0; at + 2 <= endings.size(); at += 3) {
    if (endings.substr(at, 2) == ending) return !IsVowel(folded[folded.size() - 3]);
  }
  return false;
}

NounForms DeclineAdjective(const Word& nominative, Gender gender, bool animate) {
  const Vowels v = VowelsOf(Folded(nominative));
  const Word stem = Cut(nominative, 2);
  const auto with = [&](std::u32string ending) {
    for (char32_t& letter : ending) {
      if (letter == U'O') letter = v.o;
      if (letter == U'Y') letter = v.y;
    }
    return Join(stem, ending);
  };
  NounForms out;
  if (gender == Gender::feminine) {
    const Word oblique = with(U"Oй");
    out.singular = {nominative, oblique, with(v.soft ? U"юю" : U"ую"), oblique, oblique, oblique};
  } else {
    const Word genitive = with(U"Oго");
    out.singular = {nominative,   genitive,    animate && gender == Gender::masculine ? genitive : nominative,
                    with(U"Oму"), with(U"Yм"), with(U"Oм")};
  }
  out.plural = {with(U"Yе"), with(U"Yх"), animate ? with(U"Yх") : with(U"Yе"), with(U"Yм"), with(U"Yми"), with(U"Yх")};
  return out;
}

}  // namespace sumtext::detail
