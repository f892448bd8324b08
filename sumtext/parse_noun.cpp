// Nouns after a number: the dictionary's nouns in UTF-8 lower case, and the one agreement rule
// as the reader checks it.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "sumtext/internal/dictionary.h"
#include "sumtext/internal/parse_noun.h"
#include "sumtext/internal/parse_number.h"

namespace sumtext::parse {
namespace {

// The forms are in lower case to match Token::word, but name keeps the dictionary's spelling,
// which IsFormOf compares exactly.
struct NounText {
  std::string name;  // as the dictionary writes it: «доллар США»
  std::array<std::string, 6> singular;
  std::array<std::string, 6> plural;
  std::string few;
  std::string countPlural;
  std::string locative;
  Gender gender;
  bool animate;
};

std::string Lower(std::string_view utf8) {
  std::string out;
  AppendLower(out, utf8);
  return out;
}

// The keys and pointers of byForm refer into the NounText objects. Holding each by unique_ptr
// keeps its address fixed while the vector grows; an object moved or edited after indexing would
// leave the keys dangling or wrong.
struct Dictionary {
  std::vector<std::unique_ptr<NounText>> nouns;
  std::unordered_multimap<std::string_view, const NounText*> byForm;
};

const Dictionary& TheDictionary() {
  // Built once, on first use, and never freed, so views of its strings stay valid until the
  // program ends.
  static const auto* const dictionary = [] {
    auto* d = new Dictionary();
    for (const detail::NounView& noun : detail::Dictionary()) {
      auto text = std::make_unique<NounText>();
      text->name = noun.name();
      for (int c = 0; c < 6; ++c) {
        text->singular[c] = Lower(noun.singular[c]);
        text->plural[c] = Lower(noun.plural[c]);
      }
      text->few = Lower(noun.few_form());
      text->countPlural = Lower(noun.count_plural_form());
      text->locative = Lower(noun.locative_form());
      text->gender = noun.gender;
      text->animate = noun.animate;
      d->nouns.push_back(std::move(text));
    }
    for (const auto& n : d->nouns) {
      std::vector<std::string_view> forms = {n->few, n->countPlural, n->locative};
      for (int c = 0; c < 6; ++c) {
        forms.push_back(n->singular[c]);
        forms.push_back(n->plural[c]);
      }
      // Many cases share a spelling. Each distinct one is indexed once per noun, or MatchNoun
      // would visit the same noun several times.
      std::sort(forms.begin(), forms.end());
      forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
      for (std::string_view f : forms) d->byForm.emplace(f, n.get());
    }
    return d;
  }();
  return *dictionary;
}

// The words in lower case joined by single spaces.
std::string Joined(std::span<const Token> words) {
  std::string out;
  for (const Token& t : words) {
    if (!out.empty()) out += ' ';
    out += t.word;
  }
  return out;
}

// The slots in which form of noun follows a number ending so, and the grammatical numbers it
// stands in there: the singular after 1, the genitive singular after 2-4 in the nominative and
// accusative («два рубля»), the plural elsewhere.
uint8_t SlotsOf(const NounText& noun, std::string_view form, int64_t value, bool endsInScale, uint8_t& numbers) {
  // A result of 0 means that the form is the noun's but does not fit this number. For 2 and
  // «рубля» the nominative and accusative fit through few, and numbers gets kSingular.
  uint8_t slots = 0;
  const uint8_t accusative = noun.animate ? AA : A;
  const Tail tail = value == 0 || endsInScale ? Tail::many : TailOf(value);
  constexpr uint8_t kCaseBits[] = {N, G, A, D, I, P};
  for (int c = 0; c < 6; ++c) {
    const uint8_t bit = c == 2 ? accusative : kCaseBits[c];
    bool fits = false;
    // After zero or a scale word the noun keeps its count plural in every case: «тысяча рублей»,
    // «тысяче рублей».
    if (value == 0 || endsInScale) {
      fits = form == noun.countPlural;
    } else if (tail == Tail::one) {
      // After 1 the prepositional takes either the ordinary form or the separate locative one.
      fits = form == noun.singular[c] || (c == 5 && form == noun.locative);
    } else if (c == 0 || c == 2) {
      // An animate noun in the accusative may also stand in its accusative plural or count plural,
      // beside the form the number asks for.
      fits = form == (tail == Tail::few ? noun.few : noun.countPlural) ||
             (c == 2 && noun.animate && (form == noun.plural[c] || form == noun.countPlural));
    } else {
      // In the other cases noun and number are both declined, so the plural of that case is
      // wanted; the genitive also accepts the count plural, for nouns where the two differ.
      fits = form == noun.plural[c] || (c == 1 && form == noun.countPlural);
    }
    if (!fits) continue;
    slots |= bit;
    const bool singular = tail == Tail::one || (tail == Tail::few && (c == 0 || c == 2) && form == noun.few);
    numbers |= singular ? kSingular : kPlural;
  }
  return slots;
}

// A noun given by the caller has just three forms, for one, few and many, with no case or gender,
// so a match leaves all forms open. An empty first form means that none was given, and out is
// untouched unless the words match.
bool MatchGiven(std::string_view words, int64_t value, bool endsInScale, const GivenNoun& given, NounMatch& out) {
  if (given.one.empty()) return false;
  const Tail tail = value == 0 || endsInScale ? Tail::many : TailOf(value);
  const std::string_view want = tail == Tail::one ? given.one : tail == Tail::few ? given.few : given.many;
  std::string lower;
  AppendLower(lower, want);
  if (lower != words) return false;
  out.unitName = given.one;
  out.forms = AnyGender(kGenderBits);
  out.numbers = tail == Tail::many ? kPlural : kSingular;  // after 2-4 the genitive singular
  return true;
}

}  // namespace

// The given noun goes before the dictionary. True means only that the words are a known noun:
// whether it agrees is told by out.forms, which stays empty when no slot fits. Forms and numbers
// are added to out, so it must come in fresh.
bool MatchNoun(std::span<const Token> words, int64_t value, bool endsInScale, const GivenNoun& given, NounMatch& out) {
  const std::string joined = Joined(words);
  if (MatchGiven(joined, value, endsInScale, given, out)) return true;
  const auto range = TheDictionary().byForm.equal_range(joined);
  bool found = false;
  for (auto it = range.first; it != range.second; ++it) {
    const NounText& noun = *it->second;
    uint8_t numbers = 0;
    const uint8_t slots = SlotsOf(noun, joined, value, endsInScale, numbers);
    const auto g = static_cast<unsigned>(noun.gender);
    // One spelling may belong to several nouns, so the slots of each are gathered under its own
    // gender.
    out.forms |= InGenders(slots, g == 0, g == 1, g == 2);
    // The first noun found gives the name, until one that fits the number replaces it.
    if (!found || slots != 0) out.unitName = noun.name;
    out.numbers |= numbers;
    found = true;
  }
  return found;
}

// Unlike MatchNoun this ignores the number, so «рублями» is a form of «рубль» whatever stands
// before it; agreement is checked separately.
bool IsFormOf(std::span<const Token> words, std::string_view name) {
  const std::string joined = Joined(words);
  const auto range = TheDictionary().byForm.equal_range(joined);
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second->name == name) return true;
  }
  return false;
}

}  // namespace sumtext::parse
