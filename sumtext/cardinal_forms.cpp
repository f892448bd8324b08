// Whole numbers with the caller's own noun forms, or laid into a mask: the words written by the
// core's writers and the forms as the caller gave them, the digits laid into the mask, all in
// UTF-8.
#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string>

#include "sumtext/internal/agreement.h"
#include "sumtext/internal/convert.h"
#include "sumtext/internal/forms.h"
#include "sumtext/internal/number_mask.h"
#include "sumtext/internal/option_name.h"
#include "sumtext/internal/spelling.h"
#include "sumtext/internal/utf8.h"
#include "sumtext/internal/words_writer.h"

namespace sumtext::detail {
namespace {

// The caller's forms, viewing the text of the option.
using NounTexts = std::array<std::string_view, 4>;

// The forms by their place, as a message names them.
constexpr std::string_view kFormNames[] = {
    "first form (after 1)",
    "second form (after 2-4)",
    "third form (after 5-9 and the teens)",
    "fourth form (after 0 and whole thousands, the genitive plural)",
};

// The places of the forms a case needs beyond what falls back on them: the nominative and
// accusative have the genitive plural after 5-9 and after 0; the genitive has it after 2-4
// already; the other cases have one plural after 2-9 and the genitive plural only after 0.
std::span<const std::size_t> NeededForms(Case grammatical_case) {
  static constexpr std::size_t kDirect[] = {0, 1, 2};
  static constexpr std::size_t kGenitive[] = {0, 1};
  static constexpr std::size_t kOblique[] = {0, 1, 3};
  switch (grammatical_case) {
    case Case::nominative:
    case Case::accusative: return kDirect;
    case Case::genitive: return kGenitive;
    default: return kOblique;
  }
}

constexpr std::string_view kCaseNames[] = {"nominative", "genitive",     "accusative",
                                           "dative",     "instrumental", "prepositional"};

// Error (invalid_argument) when text is not UTF-8 or holds a control character; any character
// else is the caller's to give.
void CheckText(std::string_view what, std::string_view text) {
  if (const std::string why = NotText(text); !why.empty()) {
    throw Error(ErrorKind::invalid_argument, OptionName(what) + " " + Quoted(text, why));
  }
}

// The forms of noun, one alone filling all four, checked against the case.
NounTexts Forms(std::string_view noun, Case grammatical_case) {
  NounTexts forms;
  if (noun.empty()) return forms;
  CheckText("noun", noun);
  std::size_t count = 0;
  for (std::size_t start = 0;; ++count) {
    const std::size_t comma = std::min(noun.find(',', start), noun.size());
    if (count < forms.size()) forms[count] = noun.substr(start, comma - start);
    if (comma == noun.size()) break;
    start = comma + 1;
  }
  if (count >= forms.size())
    throw Error(ErrorKind::invalid_argument, OptionName("noun") + " " + Quoted(noun, "has more than four forms"));
  if (count == 0) {
    forms.fill(forms[0]);
    return forms;
  }
  for (const std::size_t place : NeededForms(grammatical_case)) {
    if (!forms[place].empty()) continue;
    throw Error(ErrorKind::invalid_argument,
                OptionName("noun") + " " +
                    Quoted(noun, "has no " + std::string(kFormNames[place]) + ", which the " +
                                     std::string(kCaseNames[static_cast<std::size_t>(grammatical_case)]) + " needs"));
  }
  return forms;
}

bool IsFormatString(std::string_view mask) noexcept { return mask.find('%') != std::string_view::npos; }

// Error (invalid_argument) when a format string cannot format a whole number at all.
void CheckFormat(std::string_view mask) {
  std::string out;
  if (!IsFormatString(mask) || FormatWholeNumber(out, mask, 0)) return;
  throw Error(ErrorKind::invalid_argument,
              OptionName("mask") + " " + Quoted(mask, "is not a format string for one whole number"));
}

// The decimal digits of value, with its sign.
std::string_view DigitsOf(int64_t value, std::array<char, 24>& text) noexcept {
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return {text.data(), static_cast<std::size_t>(end - text.data())};
}

// Error (invalid_input) when an edit mask does not show every digit and the sign of value.
// The mask is laid twice: with the number's characters, and with each digit moved on by 5 and
// the sign turned; where the two texts differ the mask shows a character of the number.
void CheckHolds(std::string_view mask, int64_t value) {
  if (IsFormatString(mask)) return;
  std::array<char, 24> text{};
  const std::string_view number = DigitsOf(value, text);
  std::string other(number);
  for (char& c : other) c = c == '-' ? '+' : static_cast<char>('0' + (c - '0' + 5) % 10);
  const std::u32string laid = LaidIntoEditMask(mask, number);
  const std::u32string moved = LaidIntoEditMask(mask, other);
  std::size_t shown = 0;
  for (std::size_t i = 0; i < laid.size(); ++i) shown += laid[i] != moved[i] ? 1 : 0;
  if (shown < number.size()) {
    throw Error(ErrorKind::invalid_input,
                Quoted(number, value < 0 ? "does not fit the mask: its sign or some digit would be lost"
                                         : "does not fit the mask: some digit would be lost"));
  }
}

// The digits of value laid into the mask, an edit mask or a format string.
void AppendMasked(std::string& out, std::string_view mask, int64_t value) {
  if (!IsFormatString(mask)) {
    std::array<char, 24> text{};
    return AppendUtf8(out, LaidIntoEditMask(mask, DigitsOf(value, text)));
  }
  // The string formats a number (CheckFormat); what is left is one that cannot format this one.
  if (!FormatWholeNumber(out, mask, value)) {
    throw Error(ErrorKind::invalid_input, Quoted(std::to_string(value), "cannot be laid into the mask"));
  }
}

// Blanks, the bytes up to the space, cut from both ends.
std::string_view Trimmed(std::string_view text) noexcept {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The given form the agreement asks for: an empty form after 0, 5-9 falls back to the form
// after 2-4, and an empty form after 0 to that.
std::string_view GivenForm(const NounTexts& forms, FormSlot slot) noexcept {
  const std::string_view plural = forms[2].empty() ? forms[1] : forms[2];
  switch (slot) {
    case FormSlot::For1: return forms[0];
    case FormSlot::For234: return forms[1];
    case FormSlot::For05_9: return plural;
    case FormSlot::For0: break;
  }
  return forms[3].empty() ? plural : forms[3];
}

NounAgreement AgreementOf(uint64_t magnitude, const CardinalOptions& options) {
  const Case c = CheckedCase(options.grammatical_case);  // the case is refused before the gender
  return Agreement(magnitude, c, CheckedGender(options.gender.value_or(Gender::masculine)), options.animate);
}

// Where the numeral of the text ends: before the space and the noun form the number takes.
std::size_t NumeralEnd(std::string_view text, std::string_view form) {
  std::string noun(" ");
  noun += Trimmed(form);
  return noun.size() > 1 && text.ends_with(noun) ? text.size() - noun.size() : text.size();
}

// The digits laid into the mask, then the noun when there is one: the unit's form that agrees,
// or the caller's when there is a form after 1.
void AppendMaskedNumber(std::string& out, int64_t value, const CardinalOptions& options, const NounTexts& forms,
                        const NounView* unit) {
  std::string text;
  AppendMasked(text, options.mask, value);
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  if (unit != nullptr) {
    const std::string_view form =
        FormFor(*unit, Agreement(magnitude, CheckedCase(options.grammatical_case), unit->gender, unit->animate));
    if (!form.empty()) text += ' ';
    text += form;
  } else if (!forms[0].empty()) {
    text += ' ';
    text += GivenForm(forms, AgreementOf(magnitude, options).slot);
  }
  out += text;
}

// The numeral and the form after it: after zero the two with a space between, trimmed as a
// whole; after any other number the form trimmed, when there is one, after a space.
void AppendCounted(std::string& out, uint64_t counted, const NounAgreement& agreement, Gender gender,
                   std::string_view form) {
  std::array<char, Utf8::kWordsRoom> words;
  const char* end = WriteNumeralAs<Utf8>(words.data(), counted, agreement, gender);
  const std::string_view numeral(words.data(), static_cast<std::size_t>(end - words.data()));
  if (counted == 0) {
    std::string text(numeral);
    text += ' ';
    text += form;
    out += Trimmed(text);
    return;
  }
  out += numeral;
  const std::string_view noun = Trimmed(form);
  if (noun.empty()) return;
  out += ' ';
  out += noun;
}

Spelling SpellingOf(const CardinalOptions& options) {
  return {.yo = options.yo, .nul = options.nul, .bare_thousand = options.bare_thousand};
}

}  // namespace

void AppendCardinalWithForms(std::string& out, int64_t value, const CardinalOptions& options, const NounView* unit) {
  const NounTexts forms = Forms(options.noun, CheckedCase(options.grammatical_case));
  if (!options.mask.empty()) {
    CheckText("mask", options.mask);
    CheckFormat(options.mask);
    CheckHolds(options.mask, value);
    return AppendMaskedNumber(out, value, options, forms, unit);
  }
  // Words below zero are «минус» and the words of the magnitude.
  const bool minus = value < 0;
  if (minus && !WritesMinus(options.negative)) RefuseBelowZero(value);
  if (minus && value == INT64_MIN) {
    throw Error(ErrorKind::out_of_range, std::to_string(value) + " is out of range with the noun's own forms");
  }
  const auto counted = static_cast<uint64_t>(minus ? -value : value);
  const Gender gender = CheckedGender(options.gender.value_or(Gender::masculine));
  const NounAgreement agreement = AgreementOf(counted, options);
  const std::string_view form = GivenForm(forms, agreement.slot);
  std::string text(minus ? kMinus : std::string_view());
  AppendCounted(text, counted, agreement, gender, form);
  Respell(text, 0, NumeralEnd(text, form), SpellingOf(options));
  out += text;
}

}  // namespace sumtext::detail
