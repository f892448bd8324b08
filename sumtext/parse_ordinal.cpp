// Ordinal numerals read back: cardinal words in the nominative, then the ordinal word that
// carries the case and gender, then perhaps its noun.
#include "sumtext/internal/parse_ordinal.h"
#include "sumtext/internal/parse_ordinal_words.h"
#include "sumtext/internal/parse_reading.h"
#include "sumtext/parse.h"

namespace sumtext::parse {
namespace {

// The value the ordinal word adds to the cardinal words before it.
int64_t OrdinalPart(const OrdinalWord& word, const Number& before, const Token& token, std::string_view text) {
  // The token before is read only inside refuse, so token must be an element of the whole token
  // array. With no numeral before, lastKind is none and smallestPower is 7, above every scale
  // stem's value, so neither test below refuses and nothing in front of the array is read.
  const Token* previous = &token - 1;
  const auto refuse = [&] { Refuse(text, QuotedWord(token.text) + " cannot follow " + QuotedWord(previous->text)); };
  if (word.kind != Kind::scale) {
    if (!MayFollow(before.lastKind, word.kind)) refuse();
    return word.value;
  }
  // «тысячный» and «двухтысячный» follow nothing but a larger scale word.
  if ((before.lastKind != Kind::none && before.lastKind != Kind::scale) || word.value >= before.smallestPower) refuse();
  // A prefix of 0 marks a bare scale word and counts as one: «тысячный» gives 1 × 1000,
  // «двухтысячный» 2 × 1000.
  int64_t part = 0;
  if (__builtin_mul_overflow(int64_t{word.prefix == 0 ? 1 : word.prefix}, PowerOfThousand(word.value), &part)) {
    RefuseTooLarge(text);
  }
  return part;
}

}  // namespace

// ReadNumber stops at the first token that is not a cardinal word, so before.words is also the
// index where the ordinal word must stand. Tokens after it are left to the caller, who finds them
// by out.words.
Ordinal ReadOrdinal(std::span<const Token> tokens, std::string_view text, bool strict) {
  Ordinal out;
  out.before = ReadNumber(tokens, text, strict);
  if (out.before.words >= tokens.size()) {
    // Must come before the next refusal, which reads tokens[words - 1].
    if (tokens.empty()) Refuse(text, "has no words");
    Refuse(text, QuotedWord(tokens[out.before.words - 1].text) +
                     " is a cardinal numeral; an ordinal ends in an ordinal word");
  }
  const Token& last = tokens[out.before.words];
  OrdinalWord word;
  if (!FindOrdinalWord(last.word, word)) {
    if (out.before.words == 0) Refuse(text, QuotedWord(last.text) + " is not an ordinal numeral");
    Refuse(text, QuotedWord(last.text) + " cannot follow " + QuotedWord(tokens[out.before.words - 1].text) +
                     ": it is not an ordinal numeral");
  }
  // «двадцати первый» fails here: only the last word of an ordinal declines. A lenient reading
  // goes on and blames the first numeral.
  if (out.before.words > 0 && (Slots(out.before.forms) & N) == 0) {
    if (strict) Refuse(text, "the numerals before " + QuotedWord(last.text) + " are not in the nominative");
    out.before.agrees = false;
    out.before.disagreeing = tokens[0].text;
  }
  // «двадцать первый» is 20 + 1; «миллион двухтысячный» is 1000000 + 2000.
  const int64_t part = OrdinalPart(word, out.before, last, text);
  if (__builtin_add_overflow(out.before.value, part, &out.value)) RefuseTooLarge(text);
  out.words = out.before.words + 1;
  out.forms = word.forms;
  return out;
}

}  // namespace sumtext::parse

namespace sumtext {

ParsedOrdinal parse_ordinal(std::string_view text, const ParseOptions& options) {
  const parse::Words words(text);
  const auto all = words.all();
  const parse::Ordinal ordinal = parse::ReadOrdinal(all, text, options.strict);
  parse::Number number = ordinal.before;
  // The noun follows the ordinal word, even where the cardinals end in a scale word, as in «тысяча
  // первый»; so the scale word must not govern it. For the same reason the noun is matched as
  // counted by 1 below.
  number.endsInScale = false;
  ParsedOrdinal out;
  static_cast<Reading&>(out) = parse::ReadingOf(number, ordinal.forms, all.subspan(ordinal.words), 1, text, options);
  out.value = ordinal.value;
  return out;
}

}  // namespace sumtext
