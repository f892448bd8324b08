// Amounts read back: the whole units in words, in digits, or in digits and then in words in
// brackets; the currency's unit; the minor units in digits or in words, or none.
#include <string>

#include "sumtext/internal/currency_table.h"
#include "sumtext/internal/parse_digits.h"
#include "sumtext/internal/parse_noun.h"
#include "sumtext/internal/parse_reading.h"
#include "sumtext/parse.h"

namespace sumtext::parse {
namespace {

// The currencies with their units' names of the dictionary, in UTF-8.
using Currency = detail::CurrencyRow;

// Abbreviations of the rouble's units, as documents write them.
bool IsAbbreviation(std::span<const Token> words, bool minor) {
  // An abbreviation is a single token, written with or without its dot: parse_money cuts a final
  // full stop off the text, so a closing «коп.» arrives here as «коп».
  if (words.size() != 1) return false;
  const std::string_view w = words[0].word;
  return minor ? (w == "коп" || w == "коп." || w == "к.") : (w == "руб" || w == "руб." || w == "р.");
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The currency whose unit the words start with, and how many words it takes.
const Currency* UnitAt(std::span<const Token> words, std::size_t& taken) {
  // Two words are tried before one, so that a name such as «доллар США» is taken whole. taken is
  // set only on a match, and the caller must not use it after nullptr.
  for (std::size_t n = std::min<std::size_t>(2, words.size()); n > 0; --n) {
    for (const Currency& c : detail::kCurrencyTable) {
      if (IsFormOf(words.first(n), c.whole) || (c.code == "RUB" && IsAbbreviation(words.first(n), false))) {
        taken = n;
        return &c;
      }
    }
  }
  return nullptr;
}

// Reads what follows the whole units, for both ReadContract and ReadPlain. It works on magnitudes
// only: the callers set out.units and put the sign on both parts afterwards. The options are held
// by reference, so they must outlive the reader.
class MoneyReader {
 public:
  MoneyReader(std::string_view text, const ParseOptions& options) : text_(text), options_(options) {}

  // The unit, then the minor part, after the whole units (number) in words or digits.
  void ReadAfterWhole(std::span<const Token> words, const Number& number, ParsedMoney& out) {
    std::size_t taken = 0;
    const Currency* currency = words.empty() ? nullptr : UnitAt(words, taken);
    if (currency == nullptr) {
      if (words.empty()) Refuse(text_, "names no currency after the number");
      Refuse(text_, QuotedWord(words.front().text) + " is not the unit of a currency");
    }
    out.currency = currency->code;
    // An abbreviation shows no case of its own, so the cases are those the number's words allow;
    // after digits, whose forms are open, nothing narrows them.
    if (IsAbbreviation(words.first(taken), false)) {
      out.reading.unit = words.front().text;
      out.reading.unit_name = "рубль";
      out.reading.cases = CasesOf(number.forms);
    } else {
      out.reading = ReadingOf(number, number.forms, words.first(taken), number.value, text_, options_);
    }
    // This must come after out.reading is filled, because CheckMinorAgrees compares the minor
    // units with the cases found for the whole ones.
    ReadMinor(words.subspan(taken), *currency, out);
  }

 private:
  void ReadMinor(std::span<const Token> words, const Currency& currency, ParsedMoney& out) {
    // Returning here leaves has_minor unset, which lets check_money tell missing minor units from
    // ones that differ.
    if (words.empty()) return;
    if (currency.minorDigits == 0) Refuse(text_, QuotedWord(words.front().text) + ": the currency has no minor unit");
    std::size_t taken = 1;
    Number minor;
    if (IsDigits(words.front().word)) {
      // At most two digits also keeps std::stoi within range; «05» and «5» both give 5.
      if (words.front().word.size() > 2) Refuse(text_, QuotedWord(words.front().text) + " has more than two digits");
      minor.value = std::stoi(std::string(words.front().word));
      minor.words = 1;
      // Digits show neither gender nor case, so every form stays possible and only the noun can
      // narrow them.
      minor.forms = AnyGender(kGenderBits);
    } else {
      minor = ReadNumber(words, text_, options_.strict);
      if (minor.words == 0) RefuseAfterNumber(words, 0, text_);
      if (minor.value > 99) Refuse(text_, QuotedWord(words.front().text) + ": the minor units are fewer than 100");
      taken = minor.words;
      // Minor units in words make the format words, except under contract, which ReadContract has
      // set before this call and which must stay.
      if (out.format != MoneyFormat::contract) out.format = MoneyFormat::words;
    }
    const auto noun = words.subspan(taken);
    if (noun.empty()) Refuse(text_, QuotedWord(words[taken - 1].text) + " is not followed by the minor unit");
    std::size_t nounWords = 0;
    // As in UnitAt, the longer name goes first; a match sets nounWords and so ends the loop.
    for (std::size_t n = std::min<std::size_t>(2, noun.size()); n > 0 && nounWords == 0; --n) {
      if (IsFormOf(noun.first(n), currency.minor) || (currency.code == "RUB" && IsAbbreviation(noun.first(n), true))) {
        nounWords = n;
      }
    }
    if (nounWords == 0) Refuse(text_, QuotedWord(noun.front().text) + " is not the minor unit of the currency");
    if (nounWords < noun.size()) {
      Refuse(text_, QuotedWord(noun[nounWords].text) + " cannot follow " + QuotedWord(noun[nounWords - 1].text));
    }
    CheckMinorAgrees(noun.first(nounWords), minor, out);
    out.minor = minor.value;
    out.has_minor = true;
  }

  // The minor units stand in the case of the whole ones.
  void CheckMinorAgrees(std::span<const Token> noun, const Number& minor, ParsedMoney& out) {
    if (IsAbbreviation(noun, true)) return;
    NounMatch match;
    // The empty given noun confines the match to the dictionary. The result can be ignored, since
    // ReadMinor has already found these words to be a form of the unit; what matters is
    // match.forms.
    MatchNoun(noun, minor.value, false, {}, match);
    // The number and the noun must share a gender and a case at once. «две копейки» leaves common
    // slots, while «два копейки» leaves none, as «два» is not feminine.
    const uint8_t slots = Slots(minor.forms & match.forms);
    // Slots keep the animate accusative apart in AA, so a whole part that may be accusative has to
    // allow that bit too.
    const uint8_t whole =
        static_cast<uint8_t>(out.reading.cases.bits | (out.reading.cases.contains(Case::accusative) ? AA : 0));
    if ((slots & whole) != 0 && minor.agrees) return;
    if (options_.strict) Refuse(text_, QuotedWord(noun.front().text) + " does not agree with the whole units");
    // Only the first disagreement is kept: one already found in the whole units is not
    // overwritten. If the number's own words clash, they are named instead of the noun.
    if (out.reading.agrees) {
      out.reading.agrees = false;
      out.reading.disagreeing = minor.agrees ? noun.front().text : minor.disagreeing;
    }
  }

  std::string_view text_;
  const ParseOptions& options_;
};

// «1 234 (одна тысяча двести тридцать четыре) рубля 56 копеек».
void ReadContract(std::string_view text, std::string_view body, std::size_t open, const ParseOptions& options,
                  ParsedMoney& out) {
  const std::size_t close = body.find(')', open);
  if (close == std::string_view::npos) Refuse(text, "the bracket after the digits is not closed");
  std::string_view digits = Trimmed(body.substr(0, open));
  std::string lower;
  // «минус» is five Cyrillic letters of two bytes each in UTF-8, hence the 10 bytes lowered here
  // and cut off below. Lowering them lets «Минус» match as well.
  AppendLower(lower, digits.substr(0, std::min<std::size_t>(digits.size(), 10)));
  bool negative = false;
  if (lower.starts_with("минус")) {
    negative = true;
    digits = Trimmed(digits.substr(10));
  } else if (digits.starts_with('-')) {
    negative = true;
    digits = Trimmed(digits.substr(1));
  }
  int64_t value = 0;
  if (!ReadDigits(digits, value)) Refuse(text, QuotedWord(digits) + " before the bracket is not a number in digits");
  const Words inner(body.substr(open + 1, close - open - 1));
  auto spelled = inner.all();
  // «минус 1 234 (минус одна тысяча …)» spells the sign inside the brackets too.
  if (negative && !spelled.empty() && spelled.front().word == "минус") spelled = spelled.subspan(1);
  // The number is read without its sign, so that its value compares with the digits, whose sign
  // was cut off above.
  const Number number = ReadNumber(spelled, text, options.strict);
  if (number.words == 0 && spelled.empty()) Refuse(text, "the brackets hold no words");
  // The brackets may hold nothing but the number; the noun belongs after them.
  if (number.words < spelled.size()) RefuseAfterNumber(spelled, number.words, text);
  if (number.value != value) {
    Refuse(text, "the digits say " + std::to_string(value) + " but the words say " + std::to_string(number.value));
  }
  // The format has to be set before ReadAfterWhole, where ReadMinor looks at it.
  out.format = MoneyFormat::contract;
  const Words after(body.substr(close + 1));
  // The number read from the words is passed on, not the digits, because its forms are what the
  // noun is checked against.
  MoneyReader(text, options).ReadAfterWhole(after.all(), number, out);
  out.units = negative ? -value : value;
  // Both parts carry the sign, so an amount with zero whole units still shows that it is negative:
  // minus 0 roubles 30 kopecks gives units 0 and minor -30.
  if (negative) out.minor = -out.minor;
}

// The whole units in words or in digits, then the rest.
void ReadPlain(std::string_view text, std::string_view body, const ParseOptions& options, ParsedMoney& out) {
  const Words words(body);
  auto all = words.all();
  if (all.empty()) Refuse(text, "has no words");
  bool negative = false;
  if (all.front().word == "минус" || all.front().word == "-") {
    negative = true;
    all = all.subspan(1);
    if (all.empty()) Refuse(text, "has no amount after " + QuotedWord(words.all().front().text));
  }
  Number number;
  if (!all.empty() && IsDigits(all.front().word)) {
    // Digits in groups of three: «1 234 руб.».
    std::size_t n = 1;
    while (n < all.size() && IsDigits(all[n].word) && all[n].word.size() == 3) ++n;
    // The tokens are views into one text, so a single view from the first group's start to the
    // last one's end covers the separators too, and ReadDigits skips them. In «1 234 56» the
    // groups stop at 234, as 56 is not three digits long.
    const Token& last = all[n - 1];
    const std::string_view digits(
        all.front().text.data(),
        static_cast<std::size_t>(last.text.data() + last.text.size() - all.front().text.data()));
    if (!ReadDigits(digits, number.value)) RefuseTooLarge(text);
    // Each group counts as a word, so that the subspan passed to ReadAfterWhole starts at the
    // unit.
    number.words = n;
    number.forms = AnyGender(kGenderBits);
    out.digits_only = true;
  } else {
    number = ReadNumber(all, text, options.strict);
    if (number.words == 0) RefuseAfterNumber(all, 0, text);
  }
  MoneyReader(text, options).ReadAfterWhole(all.subspan(number.words), number, out);
  out.units = negative ? -number.value : number.value;
  if (negative) out.minor = -out.minor;
}

}  // namespace
}  // namespace sumtext::parse

namespace sumtext {

ParsedMoney parse_money(std::string_view text, const ParseOptions& options) {
  parse::RefuseLongText(text);
  std::string_view body = parse::Trimmed(text);
  // A sentence's full stop goes, unless a space stands before it.
  if (body.ends_with('.') && !body.ends_with(" .")) body.remove_suffix(1);
  ParsedMoney out;
  // A bracket anywhere selects the contract form, digits first and then the words.
  if (const std::size_t open = body.find('('); open != std::string_view::npos) {
    parse::ReadContract(text, body, open, options, out);
  } else {
    parse::ReadPlain(text, body, options, out);
  }
  return out;
}

}  // namespace sumtext
