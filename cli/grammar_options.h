// cli/grammar_options.h — the options every mode that writes words shares: case, gender,
// unit noun (given as forms or named from the dictionary), animacy and mask, with their readers.
//
//   constexpr sumtext::cli::OptionDef kOptions[] = {sumtext::cli::kCaseOption, sumtext::cli::kGenderOption};
//   svNumerals::enumPad pad = sumtext::cli::CaseOption(settings);      // wpI when -c is not given
//   svNumerals::enumSex sex = sumtext::cli::GenderOption(settings);    // wsMan when -g is not given
//
// A reader raises UsageError for a value it does not know.
#pragma once

#include <array>
#include <initializer_list>

#include "cli/options.h"
#include "numerals/enums.h"
#include "numerals/nouns.h"
#include "platform/text.h"

namespace sumtext::cli {

inline constexpr OptionDef kCaseOption{
    "case", 'c', "CASE",
    "the case (default nom): nom gen acc dat ins pre,\n"
    "именительный родительный винительный\n"
    "дательный творительный предложный,\n"
    "or им род вин дат твор пред"};
inline constexpr OptionDef kGenderOption{
    "gender", 'g', "GENDER", "the gender (default m): m f n, or masc fem neut"};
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
    "animate", 0, "", "agree with an animate noun (одного студента)"};
inline constexpr OptionDef kMaskOption{
    "mask", 0, "MASK",
    "digits instead of words: a format string such\n"
    "as %2.2d, or an edit mask such as '000 000;0;_'"};

svNumerals::enumPad CaseOption(const Settings& settings);
svNumerals::enumSex GenderOption(const Settings& settings);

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
