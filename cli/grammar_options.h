// cli/grammar_options.h — the options every mode that writes words shares: case, gender,
// unit noun and mask, with their readers.
//
//   constexpr sumtext::cli::OptionDef kOptions[] = {sumtext::cli::kCaseOption, sumtext::cli::kGenderOption};
//   svNumerals::enumPad pad = sumtext::cli::CaseOption(settings);      // wpI when -c is not given
//   svNumerals::enumSex sex = sumtext::cli::GenderOption(settings);    // wsMan when -g is not given
//
// A reader raises UsageError for a value it does not know.
#pragma once

#include "cli/options.h"
#include "numerals/enums.h"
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
    "noun", 0, "F1,F234,F5",
    "the unit noun after 1, after 2-4, and after 0,\n"
    "5-9 and the teens; later forms may be left\n"
    "out: рубль,рубля,рублей or рубля,рублей"};
inline constexpr OptionDef kMaskOption{
    "mask", 0, "MASK",
    "digits instead of words: a format string such\n"
    "as %2.2d, or an edit mask such as '000 000;0;_'"};

svNumerals::enumPad CaseOption(const Settings& settings);
svNumerals::enumSex GenderOption(const Settings& settings);

// The three forms of --noun; the ones left out are empty.
struct NounForms {
  platform::AnsiString wordFor1;
  platform::AnsiString wordFor234;
  platform::AnsiString wordFor05_9;
};
NounForms NounOption(const Settings& settings);

// The --mask, or empty text.
platform::AnsiString MaskOption(const Settings& settings);

}  // namespace sumtext::cli
