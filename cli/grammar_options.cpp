#include "cli/grammar_options.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/sysutils.h"

namespace sumtext::cli {
namespace {

using svNumerals::enumPad;
using svNumerals::enumSex;

// Names of the cases: English, Russian, short Russian.
struct CaseNames {
  enumPad pad;
  std::array<platform::Word, 3> names;
};
constexpr CaseNames kCaseNames[] = {
    {svNumerals::wpI, {"nom", "именительный", "им"}},
    {svNumerals::wpR, {"gen", "родительный", "род"}},
    {svNumerals::wpV, {"acc", "винительный", "вин"}},
    {svNumerals::wpD, {"dat", "дательный", "дат"}},
    {svNumerals::wpT, {"ins", "творительный", "твор"}},
    {svNumerals::wpP, {"pre", "предложный", "пред"}},
};

struct GenderNames {
  enumSex sex;
  std::array<platform::Word, 2> names;
};
constexpr GenderNames kGenderNames[] = {
    {svNumerals::wsMan, {"m", "masc"}},
    {svNumerals::wsWoman, {"f", "fem"}},
    {svNumerals::wsNone, {"n", "neut"}},
};

// Whether one of the names is the value, upper and lower case alike.
template <std::size_t N>
bool HasName(const std::array<platform::Word, N>& names, std::string_view upperValue) {
  return std::any_of(names.begin(), names.end(), [&](const platform::Word& name) {
    return platform::AnsiUpperCase(name.view()) == upperValue;
  });
}

// The entry of the table whose names hold the option's value; nullptr when the option was
// not given, and a UsageError when no entry has its value.
template <typename Entry, std::size_t N>
const Entry* Lookup(const Settings& settings, std::string_view option, const Entry (&table)[N],
                    std::string_view why) {
  const platform::AnsiString* value = settings.Find(option);
  if (value == nullptr) return nullptr;
  const platform::AnsiString upper = platform::AnsiUpperCase(*value);
  const auto it = std::find_if(std::begin(table), std::end(table),
                               [&](const Entry& entry) { return HasName(entry.names, upper); });
  if (it == std::end(table)) settings.Reject(option, why);
  return it;
}

}  // namespace

enumPad CaseOption(const Settings& settings) {
  const CaseNames* entry = Lookup(settings, kCaseOption.longName, kCaseNames,
                                  "is not a case; use nom gen acc dat ins pre or a Russian name");
  return entry == nullptr ? svNumerals::wpI : entry->pad;
}

enumSex GenderOption(const Settings& settings) {
  const GenderNames* entry = Lookup(settings, kGenderOption.longName, kGenderNames,
                                    "is not a gender; use m f n or masc fem neut");
  return entry == nullptr ? svNumerals::wsMan : entry->sex;
}

NounForms NounOption(const Settings& settings) {
  NounForms forms;
  const platform::AnsiString* value = settings.Find(kNounOption.longName);
  if (value == nullptr) return forms;
  platform::AnsiString* const slots[] = {&forms.wordFor1, &forms.wordFor234, &forms.wordFor05_9};
  std::size_t start = 0;
  for (platform::AnsiString* slot : slots) {
    const std::size_t comma = std::min(value->find(',', start), value->size());
    *slot = value->substr(start, comma - start);
    start = comma + 1;
    if (comma == value->size()) return forms;
  }
  settings.Reject(kNounOption.longName, "has more than three forms");
}

platform::AnsiString MaskOption(const Settings& settings) {
  const platform::AnsiString* value = settings.Find(kMaskOption.longName);
  return value == nullptr ? platform::AnsiString() : *value;
}

}  // namespace sumtext::cli
