// The declension of one noun from its nominative, genitive singular and genitive plural:
// the class from the ending and gender, the oblique stem from the genitive, the nominative
// plural from the genitive singular and the stem, the other plural cases from the plural stem.
#include <string>

#include "sumtext/internal/noun_derive.h"

namespace sumtext::detail {
namespace {

enum : std::size_t { kNom, kGen, kAcc, kDat, kIns, kPre };

struct Given {
  const ThreeForms& forms;
  Word n, g, p;  // folded
  bool trusted;
};

// The noun's stated form, checked against what the rules expect of it.
void Expect(const Given& given, const Word& form, const Word& folded, const Word& expected, std::string_view what) {
  if (given.trusted || folded == Folded(expected)) return;
  RefuseForm(form, Concat({"is not the ", what, " of '", Utf8(given.forms.nominative), "': the rules give '",
                           Utf8(expected), "'"}));
}

// A genitive plural must come from the stem (a fleeting vowel may change its last two
// letters) and end as a genitive plural does: in a consonant, -ь or -й, never in a vowel.
void ExpectGenitivePlural(const Given& given, const Word& stem, bool masculine) {
  if (given.trusted) return;
  const Word& p = given.p;
  const Word root = Cut(Folded(stem), 2);
  std::string why;
  if (p.empty() || IsVowel(p.back())) {
    why = "is not a genitive plural: it ends in a vowel";
  } else if (!p.starts_with(root)) {
    why = Concat({"is not a genitive plural of '", Utf8(given.forms.nominative), "': it does not begin with its stem"});
  } else if (!masculine && (EndsWith(p, U"ов") || EndsWith(p, U"ев")) && p.size() > stem.size()) {
    why = "is not a genitive plural of a noun in -а, -я or -ь: -ов and -ев are the endings of masculine nouns";
  }
  if (!why.empty()) RefuseForm(given.forms.genitivePlural, why);
}

// The plural's dative, instrumental and prepositional from the nominative plural's stem:
// soft after a nominative plural in -я, or in -и not after г к х ж ш щ ч.
void PluralFromNominative(NounForms& out) {
  const Word& nom = out.plural[kNom];
  const Word folded = Folded(nom);
  const Word stem = Cut(nom, 1);
  const bool soft = EndsWith(folded, U"я") || (EndsWith(folded, U"и") && !(stem.size() > 0 && TakesI(stem.back())));
  out.plural[kDat] = Join(stem, soft ? U"ям" : U"ам");
  out.plural[kIns] = Join(stem, soft ? U"ями" : U"ами");
  out.plural[kPre] = Join(stem, soft ? U"ях" : U"ах");
}

// Nouns in -а, -я: "упаковка", "неделя", "линия", "мужчина".
NounForms FirstDeclension(const Given& given) {
  const ThreeForms& f = given.forms;
  const Word stem = Cut(f.nominative, 1);
  const bool ya = EndsWith(given.n, U"я");
  const bool iya = EndsWith(given.n, U"ия");
  const bool i = ya || (!stem.empty() && TakesI(stem.back()));
  Expect(given, f.genitive, given.g, Join(stem, i ? U"и" : U"ы"), "genitive singular");
  ExpectGenitivePlural(given, stem, false);
  NounForms out;
  const bool hushed = !stem.empty() && (IsHushing(stem.back()) || Lower(stem.back()) == U'ц');
  out.singular = {f.nominative,
                  f.genitive,
                  Join(stem, ya ? U"ю" : U"у"),
                  Join(stem, iya ? U"и" : U"е"),
                  Join(stem, ya || hushed ? U"ей" : U"ой"),
                  Join(stem, iya ? U"и" : U"е")};
  out.plural[kNom] = f.genitive;
  return out;
}

// Feminine nouns in -ь: "тетрадь", "ночь".
NounForms ThirdDeclension(const Given& given) {
  const ThreeForms& f = given.forms;
  const Word stem = Cut(f.nominative, 1);
  Expect(given, f.genitive, given.g, Join(stem, U"и"), "genitive singular");
  Expect(given, f.genitivePlural, given.p, Join(stem, U"ей"), "genitive plural");
  NounForms out;
  out.singular = {f.nominative, f.genitive, f.nominative, f.genitive, Join(f.nominative, U"ю"), f.genitive};
  out.plural[kNom] = f.genitive;
  return out;
}

// The stems the genitive may have: the nominative's, or with a fleeting о, е, ё of its last
// syllable dropped or written ь or й: "день" "дня", "отец" "отца", "палец" "пальца", "ручей" "ручья".
bool IsObliqueStem(const Word& nominativeStem, const Word& oblique) {
  if (oblique == nominativeStem) return true;
  const std::size_t at = nominativeStem.find_last_of(U"аеёиоуыэюя");
  if (at == Word::npos || Word(U"оеё").find(nominativeStem[at]) == Word::npos) return false;
  Word dropped = nominativeStem;
  dropped.erase(at, 1);
  if (oblique == dropped) return true;
  for (const char32_t sign : {U'ь', U'й'}) {
    Word written = nominativeStem;
    written[at] = sign;
    if (oblique == written) return true;
  }
  return false;
}

// Masculine nouns in a consonant, -ь, -й: "стол", "гвоздь", "музей", "день", "врач".
NounForms SecondDeclension(const Given& given, bool animate) {
  const ThreeForms& f = given.forms;
  const bool softEnd = EndsWith(given.n, U"ь") || EndsWith(given.n, U"й");
  const Word nStem = softEnd ? Cut(given.n, 1) : given.n;
  const bool soft = EndsWith(given.g, U"я");
  const Word oblique = Cut(f.genitive, 1);
  if (!given.trusted &&
      (!(soft || EndsWith(given.g, U"а")) || soft != softEnd || !IsObliqueStem(nStem, Folded(oblique)))) {
    Expect(given, f.genitive, given.g, Join(softEnd ? Cut(f.nominative, 1) : f.nominative, softEnd ? U"я" : U"а"),
           "genitive singular");
  }
  const Word p = given.p, o = Folded(oblique);
  if (!given.trusted && p != o && p != o + U"ов" && p != o + U"ев" && p != o + U"ей") {
    RefuseForm(f.genitivePlural, Concat({"is not a genitive plural of '", Utf8(f.nominative), "': the rules give '",
                                         Utf8(Join(oblique, soft ? U"ей" : U"ов")), "' (or '", Utf8(oblique),
                                         "' for a noun counted without an ending)"}));
  }
  const char32_t last = oblique.empty() ? U' ' : Lower(oblique.back());
  // After ж ш щ ч the ending is taken as stressed (врачом); after ц it is stressed where the
  // genitive plural says so (отцов, отцом) and not otherwise (месяцев, месяцем).
  const bool stressedO = IsHushing(last) || (last == U'ц' && EndsWith(p, U"цов"));
  NounForms out;
  out.singular = {f.nominative,
                  f.genitive,
                  animate ? f.genitive : f.nominative,
                  Join(oblique, soft ? U"ю" : U"у"),
                  Join(oblique, soft || (last == U'ц' && !stressedO) ? U"ем" : U"ом"),
                  Join(oblique, EndsWith(given.n, U"ий") ? U"и" : U"е")};
  out.plural[kNom] = Join(oblique, soft || TakesI(last) ? U"и" : U"ы");
  return out;
}

// Neuter nouns in -о, -е, -ё: "место", "поле", "здание", "солнце".
NounForms NeuterDeclension(const Given& given) {
  const ThreeForms& f = given.forms;
  const Word stem = Cut(f.nominative, 1);
  const char32_t last = stem.empty() ? U' ' : Lower(stem.back());
  const bool hard = EndsWith(given.n, U"о") || IsHushing(last) || last == U'ц';
  Expect(given, f.genitive, given.g, Join(stem, hard ? U"а" : U"я"), "genitive singular");
  ExpectGenitivePlural(given, stem, true);
  NounForms out;
  out.singular = {f.nominative,
                  f.genitive,
                  f.nominative,
                  Join(stem, hard ? U"у" : U"ю"),
                  Join(f.nominative, U"м"),
                  Join(stem, EndsWith(given.n, U"ие") ? U"и" : U"е")};
  out.plural[kNom] = f.genitive;
  return out;
}

// Neuter nouns in -мя: "время", "имя".
NounForms MyaDeclension(const Given& given) {
  const ThreeForms& f = given.forms;
  const Word stem = Cut(f.nominative, 1);
  NounForms out;
  out.singular = {f.nominative, f.genitive, f.nominative, f.genitive, Join(stem, U"енем"), f.genitive};
  out.plural[kNom] = Join(stem, U"ена");
  return out;
}

NounForms Indeclinable(const Given& given) {
  NounForms out;
  out.singular.fill(given.forms.nominative);
  out.plural.fill(given.forms.nominative);
  return out;
}

[[noreturn]] void RefuseClass(const Given& given, std::string_view why) {
  RefuseForm(given.forms.nominative, Concat({why, "; a noun that does not decline gives one form three times"}));
}

NounForms ByClass(const Given& given, Gender gender, bool animate) {
  const Word& n = given.n;
  if (n == given.g && n == given.p) return Indeclinable(given);
  const char32_t last = n.back();
  if (gender == Gender::neuter && EndsWith(n, U"мя") && EndsWith(given.g, U"мени")) return MyaDeclension(given);
  if (last == U'а' || last == U'я') {
    if (gender == Gender::neuter && !given.trusted)
      RefuseClass(given, "is not a neuter noun that declines: those end in -о, -е or -мя");
    return FirstDeclension(given);
  }
  if (last == U'о' || last == U'е') {
    if (gender != Gender::neuter && !given.trusted) {
      RefuseClass(given, "ends in -о or -е, as a neuter noun does, but is said to be masculine or feminine");
    }
    return NeuterDeclension(given);
  }
  if (last == U'ь' && gender == Gender::feminine) return ThirdDeclension(given);
  if (IsVowel(last) || (!given.trusted && gender != Gender::masculine)) {
    RefuseClass(given, gender == Gender::feminine ? "is not a feminine noun that declines: those end in -а, -я or -ь"
                       : gender == Gender::neuter
                           ? "is not a neuter noun that declines: those end in -о, -е or -мя"
                           : "is not a masculine noun that declines: those end in a consonant, -ь, -й, -а or -я");
  }
  return SecondDeclension(given, animate);
}

}  // namespace

NounForms DeclineNoun(const ThreeForms& forms, Gender gender, bool animate, bool trusted) {
  const Given given{forms, Folded(forms.nominative), Folded(forms.genitive), Folded(forms.genitivePlural), trusted};
  NounForms out = ByClass(given, gender, animate);
  out.plural[kGen] = forms.genitivePlural;
  if (out.plural[kDat].empty()) PluralFromNominative(out);
  out.plural[kAcc] = animate ? out.plural[kGen] : out.plural[kNom];
  return out;
}

}  // namespace sumtext::detail
