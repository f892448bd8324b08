#include "cli/grammar_options.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "sumtext/sumtext.h"

namespace sumtext::cli {
namespace {

using svNumerals::enumPad;
using svNumerals::enumSex;

// The cases and genders of the UTF-8 interface stand in the order of the library's.
static_assert(static_cast<int>(sumtext::Case::prepositional) == svNumerals::wpP &&
              static_cast<int>(sumtext::Case::genitive) == svNumerals::wpR);
static_assert(static_cast<int>(sumtext::Gender::feminine) == svNumerals::wsWoman &&
              static_cast<int>(sumtext::Gender::neuter) == svNumerals::wsNone);

// The forms of --noun by their place, as a message names them.
constexpr std::string_view kFormNames[] = {
    "first form (after 1)",
    "second form (after 2-4)",
    "third form (after 5-9 and the teens)",
    "fourth form (after 0 and whole thousands, the genitive plural)",
};

// The forms that a case needs beyond what falls back on them: the nominative and accusative
// have the genitive plural after 5-9 and after 0; the genitive has it after 2-4 already; the
// other cases have one plural after 2-9 and the genitive plural only after 0.
struct Needed {
  std::size_t slot;
  std::string_view caseName;
};
std::span<const Needed> NeededForms(enumPad pad) {
  static constexpr Needed kNominative[] = {{0, "nominative"}, {1, "nominative"}, {2, "nominative"}};
  static constexpr Needed kAccusative[] = {{0, "accusative"}, {1, "accusative"}, {2, "accusative"}};
  static constexpr Needed kGenitive[] = {{0, "genitive"}, {1, "genitive"}};
  static constexpr Needed kDative[] = {{0, "dative"}, {1, "dative"}, {3, "dative"}};
  static constexpr Needed kInstrumental[] = {{0, "instrumental"}, {1, "instrumental"}, {3, "instrumental"}};
  static constexpr Needed kPrepositional[] = {{0, "prepositional"}, {1, "prepositional"}, {3, "prepositional"}};
  switch (pad) {
    case svNumerals::wpI: return kNominative;
    case svNumerals::wpR: return kGenitive;
    case svNumerals::wpV: return kAccusative;
    case svNumerals::wpD: return kDative;
    case svNumerals::wpT: return kInstrumental;
    case svNumerals::wpP: return kPrepositional;
  }
  return {};
}

// Splits the comma-separated forms into forms; returns how many there are, which may be
// more than forms holds.
std::size_t SplitForms(std::string_view value, NounTexts& forms) {
  std::size_t count = 0;
  for (std::size_t start = 0;; ++count) {
    const std::size_t comma = std::min(value.find(',', start), value.size());
    if (count < forms.size()) forms[count] = value.substr(start, comma - start);
    if (comma == value.size()) return count + 1;
    start = comma + 1;
  }
}

}  // namespace

enumPad CaseOption(const Settings& settings) {
  return static_cast<enumPad>(NameOption(settings, kCaseOption.longName, &sumtext::parse_case,
                                         sumtext::Case::nominative, sumtext::NameKind::grammatical_case));
}

enumSex GenderOption(const Settings& settings) {
  return static_cast<enumSex>(
      NameOption(settings, kGenderOption.longName, &sumtext::parse_gender, sumtext::Gender::masculine,
                 sumtext::NameKind::gender));
}

bool AnimateOption(const Settings& settings) {
  return NameOption(settings, kAnimateOption.longName, &sumtext::parse_boolean, false, sumtext::NameKind::boolean);
}

NounTexts NounOption(const Settings& settings, enumPad pad) {
  NounTexts forms;
  const platform::AnsiString* value = settings.Find(kNounOption.longName);
  if (value == nullptr) return forms;
  const std::size_t count = SplitForms(*value, forms);
  if (count > forms.size()) settings.Reject(kNounOption.longName, "has more than four forms");
  if (count == 1) {
    forms.fill(forms[0]);
    return forms;
  }
  for (const Needed& need : NeededForms(pad)) {
    if (forms[need.slot].empty()) {
      settings.Reject(kNounOption.longName,
                      "has no " + std::string(kFormNames[need.slot]) + ", which the " + std::string(need.caseName) + " needs");
    }
  }
  return forms;
}

svNumerals::TNounForms FormsOf(const NounTexts& texts) noexcept { return {texts[0], texts[1], texts[2], texts[3]}; }

const svNumerals::TNoun* UnitOption(const Settings& settings, std::initializer_list<OptionDef> decided) {
  const platform::AnsiString* value = settings.Find(kUnitOption.longName);
  if (value == nullptr) return nullptr;
  for (const OptionDef& option : decided) {
    if (settings.Has(option.longName)) {
      throw UsageError("--" + std::string(option.longName) + " cannot be given with --unit: the noun decides it");
    }
  }
  if (const svNumerals::TNoun* noun = svNumerals::FindNoun(*value)) return noun;
  settings.Reject(kUnitOption.longName,
                  std::string(svNumerals::WhyNoNoun(*value)) + "; 'sumtext units' lists the nouns it knows");
}

platform::AnsiString MaskOption(const Settings& settings) {
  const platform::AnsiString* value = settings.Find(kMaskOption.longName);
  return value == nullptr ? platform::AnsiString() : *value;
}

}  // namespace sumtext::cli
