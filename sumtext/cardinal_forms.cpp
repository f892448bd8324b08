// Whole numbers with the caller's own noun forms, or laid into a mask: read into the
// Windows-1251 library's terms, checked, and written by its Num2Word.
#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string>

#include "numerals/words.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/mask_text.h"
#include "platform/sysutils.h"
#include "platform/text.h"
#include "sumtext/internal/convert.h"
#include "sumtext/internal/cp1251_case.h"
#include "sumtext/internal/forms.h"
#include "sumtext/internal/spelling.h"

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

platform::AnsiString Ansi(std::string_view what, std::string_view utf8) {
  try {
    return platform::Utf8ToAnsi(utf8);
  } catch (const platform::EConvertError&) {
    throw Error(ErrorKind::invalid_argument,
                std::string(what) + " " + Quoted(utf8, "holds a character that Russian words do not"));
  }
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

// Error (invalid_argument) when a format string cannot format a whole number at all.
void CheckFormat(std::string_view utf8, const platform::AnsiString& mask) {
  if (mask.find('%') == std::string_view::npos) return;
  try {
    const platform::FormatArg arg(int64_t{0});
    platform::AnsiString out;
    platform::FormatTo(out, mask, std::span<const platform::FormatArg>(&arg, 1));
  } catch (const platform::Exception&) {
    throw Error(ErrorKind::invalid_argument, "mask " + Quoted(utf8, "is not a format string for one whole number"));
  }
}

// Error (invalid_input) when an edit mask does not show every digit and the sign of value.
// The mask is laid twice: with the number's characters, and with each digit moved on by 5 and
// the sign turned; where the two texts differ the mask shows a character of the number.
void CheckHolds(const platform::AnsiString& mask, int64_t value) {
  if (mask.find('%') != std::string_view::npos) return;
  std::array<char, 24> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  const std::string_view number(text.data(), static_cast<std::size_t>(end - text.data()));
  std::string other(number);
  for (char& c : other) c = c == '-' ? '+' : static_cast<char>('0' + (c - '0' + 5) % 10);
  const platform::AnsiString laid = platform::FormatMaskText(mask, number);
  const platform::AnsiString moved = platform::FormatMaskText(mask, other);
  std::size_t shown = 0;
  for (std::size_t i = 0; i < laid.size(); ++i) shown += laid[i] != moved[i] ? 1 : 0;
  if (shown < number.size()) {
    throw Error(ErrorKind::invalid_input,
                Quoted(number, value < 0 ? "does not fit the mask: its sign or some digit would be lost"
                                         : "does not fit the mask: some digit would be lost"));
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
  const platform::AnsiString mask = options.mask.empty() ? platform::AnsiString() : Ansi("mask", options.mask);
  CheckFormat(options.mask, mask);
  if (!mask.empty()) CheckHolds(mask, value);
  // Digits keep their sign; words below zero are «минус» and the words of the magnitude.
  const bool minus = mask.empty() && value < 0;
  if (minus && !WritesMinus(options.negative)) RefuseBelowZero(value);
  if (minus && value == INT64_MIN) {
    throw Error(ErrorKind::out_of_range, std::to_string(value) + " is out of range with the noun's own forms");
  }
  const int64_t counted = minus ? -value : value;
  AnsiNoun ansiUnit;
  if (unit != nullptr) InAnsi(*unit, ansiUnit);
  platform::AnsiString words;
  try {
    words = unit != nullptr ? svNumerals::TCustomWord::Num2Word(counted, pad, ansiUnit.noun, mask)
                            : svNumerals::TCustomWord::Num2Word(
                                  counted, pad, sex, {texts[0], texts[1], texts[2], texts[3]}, options.animate, mask);
  } catch (const platform::EInvalidOp&) {
    RefuseBelowZero(value);
  } catch (const platform::Exception&) {
    // The forms, the mask and the value are checked above; what is left is a mask that
    // cannot lay this number out.
    throw Error(ErrorKind::invalid_input, Quoted(std::to_string(value), "cannot be laid into the mask"));
  }
  std::string text(minus ? kMinus : std::string_view());
  platform::AppendAnsiAsUtf8(text, words);
  if (mask.empty()) Respell(text, 0, NumeralEnd(text, counted, options, texts), SpellingOf(options));
  out += text;
}

}  // namespace sumtext::detail
