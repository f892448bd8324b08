// cli/grammar_options.h — the options every mode that writes words shares: case, gender,
// unit noun (given as forms or named from the dictionary), animacy and mask, with their readers.
//
//   constexpr sumtext::cli::OptionDef kOptions[] = {sumtext::cli::kCaseOption, sumtext::cli::kGenderOption};
//   svNumerals::enumPad pad = sumtext::cli::CaseOption(settings);      // wpI when -c is not given
//   svNumerals::enumSex sex = sumtext::cli::GenderOption(settings);    // wsMan when -g is not given
//
// A reader raises UsageError for a value it does not know. The names of cases and genders are
// those of the library's one table (sumtext/names.h), and so is the help that lists them.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "cli/encoding.h"
#include "cli/names.h"
#include "cli/options.h"
#include "numerals/enums.h"
#include "numerals/nouns.h"
#include "platform/text.h"
#include "sumtext/sumtext.h"

namespace sumtext::cli {

inline constexpr HelpText kCaseHelp = NamesHelp("the case (default nom):", sumtext::names::kCases);
inline constexpr OptionDef kCaseOption{"case", 'c', "CASE", kCaseHelp.view()};
inline constexpr HelpText kGenderHelp = NamesHelp("the gender (default m):", sumtext::names::kGenders);
inline constexpr OptionDef kGenderOption{"gender", 'g', "GENDER", kGenderHelp.view()};
inline constexpr OptionDef kNounOption{
    "noun", 0, "F1,F234,F5,F0",
    "the unit noun, in the case asked, after 1, after\n"
    "2-4, after 5-9 and the teens, and after 0 and\n"
    "whole thousands; forms the case does not need\n"
    "may be left out: рубль,рубля,рублей (nom),\n"
    "рубля,рублей (gen), рублю,рублям,,рублей (dat);\n"
    "one form alone follows every number: -g f --noun шт."};
inline constexpr OptionDef kUnitOption{
    "unit", 0, "NOUN",
    "a noun of the dictionary (sumtext units), in the\n"
    "case, gender and animacy it needs: рубль, день"};
inline constexpr OptionDef kAnimateOption{
    "animate", 0, "", "agree with an animate noun (одного студента)", {}, "true"};
inline constexpr OptionDef kNoAnimateOption{"no-animate", 0, "", "agree with an inanimate noun (the default)",
                                            "animate", "false"};
inline constexpr OptionDef kMaskOption{
    "mask", 0, "MASK",
    "digits instead of words: a format string such\n"
    "as %2.2d, or an edit mask such as '000 000;0;_'"};

// The value of an option that names a member of the library's tables of names, or fallback when
// it is not given; UsageError "--case: 'x' is not a case; the cases: ..." when it names none.
template <typename Value>
Value NameOption(const Settings& settings, std::string_view option, Value (*parse)(std::string_view),
                 Value fallback, sumtext::NameKind kind) {
  const platform::AnsiString* value = settings.Find(option);
  if (value == nullptr) return fallback;
  const std::string name = platform::AnsiToUtf8(*value);
  try {
    return parse(name);
  } catch (const sumtext::Error&) {
    settings.Reject(option, FromUtf8(settings.Utf8() ? Encoding::kUtf8 : Encoding::kCp1251,
                                     sumtext::why_not_named(kind, name)));
  }
}

svNumerals::enumPad CaseOption(const Settings& settings);
svNumerals::enumSex GenderOption(const Settings& settings);
// Whether --animate is on: --animate, or the last of --animate and --no-animate.
bool AnimateOption(const Settings& settings);

// The forms of --noun (after 1, 2-4, 5-9, 0), checked against the case: every form the
// case needs must be given, else UsageError names the one missing. One form alone fills
// all four; none when --noun is not given.
using NounTexts = std::array<platform::AnsiString, 4>;
NounTexts NounOption(const Settings& settings, svNumerals::enumPad pad);
// The forms as the library takes them, viewing texts.
svNumerals::TNounForms FormsOf(const NounTexts& texts) noexcept;

// The noun of --unit, or nullptr when it is not given. A name the dictionary lacks, or
// --unit together with an option that the noun decides (given), raises UsageError.
const svNumerals::TNoun* UnitOption(const Settings& settings, std::initializer_list<OptionDef> decided);

// The --mask, or empty text.
platform::AnsiString MaskOption(const Settings& settings);

}  // namespace sumtext::cli
