// Decimal fractions read back: the whole part with «целая», the parts with «десятая»,
// «сотая» … «миллионная», and perhaps the noun they measure.
#include "sumtext/internal/parse_noun.h"
#include "sumtext/internal/parse_number.h"
#include "sumtext/internal/parse_reading.h"
#include "sumtext/parse.h"

namespace sumtext::parse {
namespace {

// The endings of a feminine adjective, singular and plural: «целая», «десятых».
constexpr std::string_view kEndings[] = {"ая", "ой", "ую", "ою", "ые", "ых", "ым", "ыми"};

bool HasEnding(std::string_view word, std::string_view stem) {
  if (!word.starts_with(stem)) return false;
  const std::string_view ending = word.substr(stem.size());
  for (std::string_view e : kEndings) {
    if (ending == e) return true;
  }
  return false;
}

bool IsWhole(std::string_view word) { return HasEnding(word, "цел"); }

// How many decimals a word of the parts says: «десятых» 1 … «миллионных» 6; 0 for none.
int DecimalsOf(std::string_view word) {
  constexpr std::string_view kStems[] = {"десят", "сот", "тысячн", "десятитысячн", "стотысячн", "миллионн"};
  for (int i = 0; i < 6; ++i) {
    if (HasEnding(word, kStems[i])) return i + 1;
  }
  return 0;
}

int64_t PowerOfTen(int decimals) {
  int64_t p = 1;
  for (int i = 0; i < decimals; ++i) p *= 10;
  return p;
}

// The whole part, the parts and the noun of words without a sign.
ParsedFraction ReadFraction(std::span<const Token> all, std::string_view text, const ParseOptions& options) {
  const Number whole = ReadNumber(all, text, options.strict);
  if (whole.words == 0) RefuseAfterNumber(all, 0, text);
  ParsedFraction out;
  std::size_t at = whole.words;
  Number parts;
  if (at < all.size() && IsWhole(all[at].word)) {
    parts = ReadNumber(all.subspan(at + 1), text, options.strict);
    if (parts.words == 0) {
      if (at + 1 == all.size()) Refuse(text, QuotedWord(all[at].text) + " is not followed by the parts");
      RefuseAfterNumber(all, at + 1, text);
    }
    at += 1 + parts.words;
    if (at == all.size() || DecimalsOf(all[at].word) == 0) {
      Refuse(text, "the parts after " + QuotedWord(all[whole.words].text) + " do not say which: десятых, сотых …");
    }
  } else if (at < all.size() && DecimalsOf(all[at].word) != 0) {
    parts = whole;  // «пять десятых»: no whole part
  }
  if (at < all.size() && DecimalsOf(all[at].word) != 0) {
    out.whole = parts.words == whole.words && at == whole.words ? 0 : whole.value;
    out.decimals = DecimalsOf(all[at].word);
    if (parts.value >= PowerOfTen(out.decimals)) {
      Refuse(text, QuotedWord(all[at].text) + " cannot count " + std::to_string(parts.value) + " parts");
    }
    out.fraction = parts.value;
    ++at;
    Number counted = whole;
    counted.endsInScale = false;
    // After a fraction the noun is in the genitive singular, as after «двух».
    out.reading = ReadingOf(counted, AnyGender(kGenderBits), all.subspan(at), 2, text, options);
    out.reading.cases = CasesOf(whole.forms);
    out.reading.agrees = whole.agrees && parts.agrees;
    return out;
  }
  out.whole = whole.value;
  out.reading = ReadingOf(whole, whole.forms, all.subspan(at), whole.value, text, options);
  return out;
}

}  // namespace
}  // namespace sumtext::parse

namespace sumtext {

ParsedFraction parse_fraction(std::string_view text, const ParseOptions& options) {
  using namespace parse;
  const Words words(text);
  if (words.all().empty()) Refuse(text, "has no words");
  bool negative = false;
  const auto all = AfterMinus(words.all(), text, negative);
  ParsedFraction out = ReadFraction(all, text, options);
  if (negative) {
    out.whole = -out.whole;
    out.fraction = -out.fraction;
  }
  return out;
}

}  // namespace sumtext
