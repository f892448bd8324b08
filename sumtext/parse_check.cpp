// An amount checked against its words: read the words back, and name the first difference.
#include <algorithm>
#include <string>
#include <vector>

#include "sumtext/internal/parse_suggest.h"
#include "sumtext/internal/parse_text.h"
#include "sumtext/internal/parse_words.h"
#include "sumtext/internal/read_amount.h"
#include "sumtext/parse.h"

namespace sumtext {
namespace {

constexpr std::string_view kCaseNames[] = {"nominative", "genitive",     "accusative",
                                           "dative",     "instrumental", "prepositional"};

std::string AmountText(int64_t units, int64_t minor) {
  const bool negative = units < 0 || minor < 0;
  std::string out = negative ? "-" : "";
  out += std::to_string(units < 0 ? -units : units);
  if (minor != 0) {
    const int64_t m = minor < 0 ? -minor : minor;
    out += m < 10 ? ".0" : ".";
    out += std::to_string(m);
  }
  return out;
}

// The amount as money() read it, with its mark and in any of its groupings.
detail::Amount ExactAmount(std::string_view amount, std::string_view code) {
  return detail::ReadAmount(amount, *detail::FindCurrencyCode(code), false);
}

// The first word of words not known to the reader, and the one word within a letter of it.
bool FindMisspelling(std::string_view words, std::string_view expected, MoneyCheck& out) {
  const parse::Words given(words);
  const parse::Words correct(expected);
  for (const parse::Token& token : given.all()) {
    if (parse::FindCardinalWord(token.word) != nullptr) continue;
    bool known = false;
    for (const parse::Token& c : correct.all()) known = known || c.word == token.word;
    if (known) continue;
    std::string_view meant;
    for (const parse::Word& w : parse::CardinalWords()) {
      if (parse::WithinOneLetter(token.word, w.text)) meant = w.text;
    }
    for (const parse::Token& c : correct.all()) {
      if (parse::WithinOneLetter(token.word, c.word)) meant = c.word;
    }
    if (meant.empty()) return false;
    out.difference = Difference::spelling;
    out.word = std::string(token.text);
    out.suggestion = std::string(meant);
    out.message = parse::QuotedWord(token.text) + " is misspelt; did you mean " + parse::QuotedWord(meant) + "?";
    return true;
  }
  return false;
}

void Compare(const ParsedMoney& parsed, const detail::Amount& exact, std::string_view code, const MoneyOptions& options,
             MoneyCheck& out) {
  if (parsed.currency != code) {
    out.difference = Difference::currency;
    out.message = "the words name " + std::string(parsed.currency) + ", the amount is in " + std::string(code);
  } else if (parsed.units == exact.units && !parsed.has_minor && exact.minor != 0) {
    out.difference = Difference::value;
    out.message = "the minor units are missing: the amount is " + AmountText(exact.units, exact.minor);
  } else if (parsed.units == exact.units && parsed.minor != exact.minor) {
    out.difference = Difference::value;
    out.message = "the minor units differ: the words say " + std::to_string(parsed.minor) + ", the amount has " +
                  std::to_string(exact.minor);
  } else if (parsed.units != exact.units || parsed.minor != exact.minor) {
    out.difference = Difference::value;
    out.message = "the words say " + AmountText(parsed.units, parsed.minor) + ", the amount is " +
                  AmountText(exact.units, exact.minor);
  } else if (!parsed.reading.agrees) {
    out.difference = parsed.reading.gender_mismatch ? Difference::gender : Difference::case_form;
    out.word = std::string(parsed.reading.disagreeing);
    out.message = parse::QuotedWord(parsed.reading.disagreeing) + " does not agree in " +
                  (parsed.reading.gender_mismatch ? "gender" : "case") + " with the rest";
  } else if (!parsed.digits_only && !parsed.reading.cases.contains(options.grammatical_case)) {
    out.difference = Difference::case_form;
    out.message = "the words are not in the " +
                  std::string(kCaseNames[static_cast<unsigned>(options.grammatical_case) % 6]) + " case";
  } else {
    out.difference = Difference::none;
    out.matches = true;
  }
}

// The options with the format and case of the words as they were written, so that the correct
// words can stand in their place; the case asked stays when it is the case at fault.
MoneyOptions AsWritten(const ParsedMoney& parsed, const MoneyCheck& check, MoneyOptions options) {
  if (!parsed.digits_only) options.format = parsed.format;
  const CaseSet cases = parsed.reading.cases;
  if (check.difference == Difference::case_form || parsed.digits_only || cases.contains(options.grammatical_case)) {
    return options;
  }
  for (unsigned c = 0; c < 6; ++c) {
    if (cases.contains(static_cast<Case>(c))) {
      options.grammatical_case = static_cast<Case>(c);
      break;
    }
  }
  return options;
}

// An amount followed by a space and a currency's code, as parse_as writes one ("1234.56 RUB"),
// is in that currency; the code is cut off the amount.
MoneyOptions WithCodeOf(std::string_view& amount_text, MoneyOptions options) {
  const std::size_t space = amount_text.rfind(' ');
  if (space == std::string_view::npos || amount_text.size() - space != 4) return options;
  const std::string_view code = amount_text.substr(space + 1);
  if (!std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return options;
  options.currency = parse_currency(code);
  amount_text = amount_text.substr(0, space);
  return options;
}

}  // namespace

MoneyCheck check_money(std::string_view amount_text, std::string_view words, const MoneyOptions& given) {
  const MoneyOptions options = WithCodeOf(amount_text, given);
  MoneyCheck out;
  out.expected = money(amount_text, options);
  const std::string_view code = parse_currency(options.currency);
  const detail::Amount exact = ExactAmount(amount_text, code);
  try {
    const ParsedMoney parsed = parse_money(words);
    Compare(parsed, exact, code, options, out);
    out.expected = money(amount_text, AsWritten(parsed, out, options));
  } catch (const Error& e) {
    if (!FindMisspelling(words, out.expected, out)) {
      out.difference = Difference::not_amount;
      out.message = e.what();
    }
  }
  return out;
}

std::string check_report(const MoneyCheck& check) {
  if (check.matches) return {};
  return check.message + "; in words: " + check.expected;
}

}  // namespace sumtext
