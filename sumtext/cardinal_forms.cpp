// Whole numbers with the caller's own noun forms, or laid into a mask: the forms read into the
// Windows-1251 library's terms and the words written by its Num2Word; the digits laid into
// the mask in UTF-8.
#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string>

#include "numerals/words.h"
#include "platform/errors.h"
#include "platform/sysutils.h"
#include "platform/text.h"
#include "sumtext/internal/agreement.h"
#include "sumtext/internal/convert.h"
#include "sumtext/internal/cp1251_case.h"
#include "sumtext/internal/forms.h"
#include "sumtext/internal/number_mask.h"
#include "sumtext/internal/spelling.h"
#include "sumtext/internal/utf8.h"

namespace sumtext::detail {
namespace {

using NounTexts = std::array<platform::AnsiString, 4>;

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

// Error (invalid_argument) when text holds a character that the Windows-1251 words lack.
void CheckCp1251(std::string_view what, std::string_view utf8) {
  if (!Cp1251Lacks(utf8).empty()) {
    throw Error(ErrorKind::invalid_argument,
                std::string(what) + " " + Quoted(utf8, "holds a character that Russian words do not"));
  }
}

platform::AnsiString Ansi(std::string_view what, std::string_view utf8) {
  CheckCp1251(what, utf8);
  return platform::Utf8ToAnsi(utf8);
}

// The forms of noun, one alone filling all four, checked against the case.
NounTexts Forms(std::string_view noun, Case grammatical_case) {
  NounTexts forms;
  if (noun.empty()) return forms;
  const platform::AnsiString ansi = Ansi("noun", noun);
  std::size_t count = 0;
  for (std::size_t start = 0;; ++count) {
    const std::size_t comma = std::min(ansi.find(',', start), ansi.size());
    if (count < forms.size()) forms[count] = ansi.substr(start, comma - start);
    if (comma == ansi.size()) break;
    start = comma + 1;
  }
  if (count >= forms.size())
    throw Error(ErrorKind::invalid_argument, "noun " + Quoted(noun, "has more than four forms"));
  if (count == 0) {
    forms.fill(forms[0]);
    return forms;
  }
  for (const std::size_t place : NeededForms(grammatical_case)) {
    if (!forms[place].empty()) continue;
    throw Error(
        ErrorKind::invalid_argument,
        "noun " + Quoted(noun, "has no " + std::string(kFormNames[place]) + ", which the " +
                                   std::string(kCaseNames[static_cast<std::size_t>(grammatical_case)]) + " needs"));
  }
  return forms;
}

bool IsFormatString(std::string_view mask) noexcept { return mask.find('%') != std::string_view::npos; }

// Error (invalid_argument) when a format string cannot format a whole number at all.
void CheckFormat(std::string_view mask) {
  std::string out;
  if (!IsFormatString(mask) || FormatWholeNumber(out, mask, 0)) return;
  throw Error(ErrorKind::invalid_argument, "mask " + Quoted(mask, "is not a format string for one whole number"));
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

// Where the numeral of the text ends: before the space and the noun form the number takes.
std::size_t NumeralEnd(std::string_view text, int64_t counted, const CardinalOptions& options, const NounTexts& forms) {
  const svNumerals::TAgreement agreement =
      svNumerals::Agree(static_cast<uint64_t>(counted), Pad(options.grammatical_case),
                        Sex(options.gender.value_or(Gender::masculine)), options.animate);
  std::string noun(" ");
  platform::AppendAnsiAsUtf8(noun, platform::TrimView(svNumerals::NounFor(
                                       svNumerals::TNounForms{forms[0], forms[1], forms[2], forms[3]}, agreement)));
  return noun.size() > 1 && text.ends_with(noun) ? text.size() - noun.size() : text.size();
}

// The digits laid into the mask, then the noun when there is one: the unit's form that agrees,
// or the caller's when there is a form after 1.
void AppendMaskedNumber(std::string& out, int64_t value, const CardinalOptions& options, const NounTexts& forms,
                        const NounView* unit) {
  std::string text;
  AppendMasked(text, options.mask, value);
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const auto pad = Pad(options.grammatical_case);
  if (unit != nullptr) {
    const std::string_view form =
        FormFor(*unit, Agreement(magnitude, static_cast<Case>(pad), unit->gender, unit->animate));
    if (!form.empty()) text += ' ';
    text += form;
  } else if (!forms[0].empty()) {
    const svNumerals::TAgreement agreement =
        svNumerals::Agree(magnitude, pad, Sex(options.gender.value_or(Gender::masculine)), options.animate);
    text += ' ';
    platform::AppendAnsiAsUtf8(
        text, svNumerals::NounFor(svNumerals::TNounForms{forms[0], forms[1], forms[2], forms[3]}, agreement));
  }
  out += text;
}

// A noun of the dictionary, or one given by forms, in Windows-1251 for Num2Word, owning its text.
struct AnsiNoun {
  std::array<platform::AnsiString, 15> texts;
  svNumerals::TNoun noun;
};

void InAnsi(const NounView& view, AnsiNoun& ansi) {
  const auto put = [&](std::size_t i, std::string_view utf8) -> std::string_view {
    ansi.texts[i] = Ansi("unit", utf8);
    return ansi.texts[i];
  };
  for (std::size_t c = 0; c < kCases; ++c) {
    ansi.noun.singular[c] = put(c, view.singular[c]);
    ansi.noun.plural[c] = put(kCases + c, view.plural[c]);
  }
  ansi.noun.few = put(12, view.few);
  ansi.noun.countPlural = put(13, view.count_plural);
  ansi.noun.locative = put(14, view.locative);
  ansi.noun.gender = static_cast<svNumerals::enumSex>(view.gender);
  ansi.noun.animate = view.animate;
  ansi.noun.locativeAfterCardinal = view.locative_after_cardinal;
}

Spelling SpellingOf(const CardinalOptions& options) {
  return {.yo = options.yo, .nul = options.nul, .bare_thousand = options.bare_thousand};
}

}  // namespace

void AppendCardinalWithForms(std::string& out, int64_t value, const CardinalOptions& options, const NounView* unit) {
  const auto pad = Pad(options.grammatical_case);
  const auto sex = Sex(options.gender.value_or(Gender::masculine));
  const NounTexts texts = Forms(options.noun, options.grammatical_case);
  if (!options.mask.empty()) {
    CheckCp1251("mask", options.mask);
    CheckFormat(options.mask);
    CheckHolds(options.mask, value);
    return AppendMaskedNumber(out, value, options, texts, unit);
  }
  // Words below zero are «минус» and the words of the magnitude.
  const bool minus = value < 0;
  if (minus && !WritesMinus(options.negative)) RefuseBelowZero(value);
  if (minus && value == INT64_MIN) {
    throw Error(ErrorKind::out_of_range, std::to_string(value) + " is out of range with the noun's own forms");
  }
  const int64_t counted = minus ? -value : value;
  AnsiNoun ansiUnit;
  if (unit != nullptr) InAnsi(*unit, ansiUnit);
  platform::AnsiString words;
  try {
    words = unit != nullptr ? svNumerals::TCustomWord::Num2Word(counted, pad, ansiUnit.noun, "")
                            : svNumerals::TCustomWord::Num2Word(
                                  counted, pad, sex, {texts[0], texts[1], texts[2], texts[3]}, options.animate, "");
  } catch (const platform::EInvalidOp&) {
    RefuseBelowZero(value);
  }
  std::string text(minus ? kMinus : std::string_view());
  platform::AppendAnsiAsUtf8(text, words);
  Respell(text, 0, NumeralEnd(text, counted, options, texts), SpellingOf(options));
  out += text;
}

}  // namespace sumtext::detail
