// A paradigm from the three forms of a noun or of a phrase: adjectives and a noun
// ("кубический метр"), or a noun and words that do not change ("доллар США").
#include <algorithm>
#include <vector>

#include "sumtext/internal/convert.h"
#include "sumtext/internal/noun_derive.h"
#include "sumtext/noun.h"

namespace sumtext {
namespace {

using detail::Joined;
using detail::Word;
using detail::Words;

enum : std::size_t { kNom, kGen, kAcc };

struct Phrase {
  std::vector<Word> n, g, p;
};

Paradigm FromForms(const detail::NounForms& forms, const DictionaryForms& given) {
  Paradigm out;
  for (std::size_t c = 0; c < 6; ++c) {
    out.singular[c] = detail::Utf8(forms.singular[c]);
    out.plural[c] = detail::Utf8(forms.plural[c]);
  }
  out.few = out.singular[kGen];
  out.count_plural = out.plural[kGen];
  out.gender = given.gender;
  out.animate = given.animate;
  return out;
}

// A noun first, then words that stay as they are in every form.
Paradigm HeadAndTail(const Phrase& phrase, const DictionaryForms& given) {
  const std::vector<Word> tail(phrase.n.begin() + 1, phrase.n.end());
  for (const auto* form : {&phrase.g, &phrase.p}) {
    if (form->size() != phrase.n.size() || !std::equal(tail.begin(), tail.end(), form->begin() + 1)) {
      constexpr std::string_view kWhy =
          "' does: a phrase is adjectives and a noun, or a noun and words that do not change";
      detail::RefuseForm(form->front(),
                         detail::Concat({"does not end in '", Joined(tail), "' as '", Joined(phrase.n), kWhy}));
    }
  }
  const detail::NounForms head =
      detail::DeclineNoun({phrase.n[0], phrase.g[0], phrase.p[0]}, given.gender, given.animate, given.trusted);
  Paradigm out = FromForms(head, given);
  const std::string rest = detail::Concat({" ", Joined(tail)});
  for (auto* cases : {&out.singular, &out.plural}) {
    for (std::string& form : *cases) form += rest;
  }
  out.few += rest;
  out.count_plural += rest;
  return out;
}

// The given form of a phrase: whole, or its noun alone after the adjectives the rules give.
std::string PhraseForm(const std::vector<Word>& form, const std::vector<Word>& adjectives, std::string_view what,
                       bool trusted) {
  if (form.size() == 1) return detail::Concat({Joined(adjectives), " ", detail::Utf8(form[0])});
  const std::vector<Word> given(form.begin(), form.end() - 1);
  if (form.size() != adjectives.size() + 1) {
    detail::RefuseForm(form[0],
                       detail::Concat({"is not the ", what, " of the phrase: give it whole or the noun alone"}));
  }
  for (std::size_t i = 0; i < given.size() && !trusted; ++i) {
    if (detail::Folded(given[i]) != detail::Folded(adjectives[i])) {
      detail::RefuseForm(given[i], detail::Concat({"is not the ", what, " of the adjective: the rules give '",
                                                   detail::Utf8(adjectives[i]), "'"}));
    }
  }
  return Joined(form);
}

// Adjectives, each declined by its own ending, agreeing with the last word, the noun.
Paradigm AdjectivesAndNoun(const Phrase& phrase, const DictionaryForms& given) {
  const detail::NounForms noun = detail::DeclineNoun({phrase.n.back(), phrase.g.back(), phrase.p.back()}, given.gender,
                                                     given.animate, given.trusted);
  std::vector<detail::NounForms> adjectives;
  for (std::size_t i = 0; i + 1 < phrase.n.size(); ++i) {
    adjectives.push_back(detail::DeclineAdjective(phrase.n[i], given.gender, given.animate));
  }
  const auto words = [&](bool plural, std::size_t c) {
    std::vector<Word> out;
    out.reserve(adjectives.size());
    for (const auto& a : adjectives) out.push_back(plural ? a.plural[c] : a.singular[c]);
    return out;
  };
  Paradigm out;
  for (std::size_t c = 0; c < 6; ++c) {
    out.singular[c] = detail::Concat({Joined(words(false, c)), " ", detail::Utf8(noun.singular[c])});
    out.plural[c] = detail::Concat({Joined(words(true, c)), " ", detail::Utf8(noun.plural[c])});
  }
  out.singular[kNom] = Joined(phrase.n);
  out.singular[kGen] = PhraseForm(phrase.g, words(false, kGen), "genitive singular", given.trusted);
  out.plural[kGen] = PhraseForm(phrase.p, words(true, kGen), "genitive plural", given.trusted);
  if (given.animate) {
    if (given.gender == Gender::masculine) out.singular[kAcc] = out.singular[kGen];
    out.plural[kAcc] = out.plural[kGen];
  }
  // After 2, 3, 4 the noun stands in the genitive singular; a masculine or neuter noun's
  // adjectives in the genitive plural (два кубических метра), a feminine one's in the
  // nominative plural (две турецкие лиры).
  const std::size_t adjectiveCase = given.gender == Gender::feminine ? kNom : kGen;
  out.few = detail::Concat({Joined(words(true, adjectiveCase)), " ", detail::Utf8(noun.singular[kGen])});
  out.count_plural = out.plural[kGen];
  out.gender = given.gender;
  out.animate = given.animate;
  return out;
}

}  // namespace

Paradigm derive_noun(const DictionaryForms& given) {
  detail::CheckedGender(given.gender);
  const Phrase phrase{Words(given.nominative, "nominative singular"), Words(given.genitive, "genitive singular"),
                      Words(given.genitive_plural, "genitive plural")};
  if (phrase.n.size() == 1) {
    if (phrase.g.size() != 1 || phrase.p.size() != 1) {
      detail::RefuseForm(phrase.g.size() != 1 ? phrase.g[0] : phrase.p[0],
                         detail::Concat({"has more words than the nominative '", Joined(phrase.n), "'"}));
    }
    return FromForms(
        detail::DeclineNoun({phrase.n[0], phrase.g[0], phrase.p[0]}, given.gender, given.animate, given.trusted),
        given);
  }
  const bool adjectives = std::all_of(phrase.n.begin(), phrase.n.end() - 1,
                                      [&](const Word& word) { return detail::IsAdjective(word, given.gender); });
  return adjectives ? AdjectivesAndNoun(phrase, given) : HeadAndTail(phrase, given);
}

}  // namespace sumtext
