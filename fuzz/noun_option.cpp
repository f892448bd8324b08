// Fuzzes the command's readers of --noun and --unit with arbitrary values in either encoding.
//
// Input: the case byte (taken modulo six), an encoding byte (bit 0: Windows-1251), then the
// value of --noun and the value of --unit, separated by a NUL byte.
//
// Properties:
// - NounOption either gives the forms or raises UsageError naming --noun. The forms it gives
//   are the value cut at its commas, at most four; one form alone fills every slot; and every
//   form the case needs is there. It raises only for more than four forms or a missing form
//   the case needs (or a value that cannot be read in the encoding).
// - UnitOption gives the dictionary noun of that name exactly when FindNoun finds it, and
//   otherwise raises UsageError naming --unit.
#include <algorithm>
#include <string>
#include <vector>

#include "cli/grammar_options.h"
#include "cli/options.h"
#include "fuzz/check.h"
#include "numerals/nouns.h"

namespace {

using namespace sumtext::cli;
using platform::AnsiString;
using svNumerals::enumPad;

void CheckNoun(const Settings& settings, enumPad pad) {
  const AnsiString* value = settings.Find(kNounOption.longName);
  if (value == nullptr) return;
  const auto commas = static_cast<std::size_t>(std::count(value->begin(), value->end(), ','));
  NounTexts forms;
  try {
    forms = NounOption(settings, pad);
  } catch (const UsageError& e) {
    const std::string message = e.what();
    fuzz::Require(message.starts_with("--noun: "), "the error names --noun", message);
    const bool tooMany = message.ends_with("has more than four forms");
    fuzz::Require(tooMany == (commas > 3), "more than four forms exactly when there are", message);
    fuzz::Require(tooMany || (commas > 0 && message.find(" needs") != std::string::npos), "a missing form is named",
                  message);
    return;
  }
  fuzz::Require(commas <= 3, "at most four forms are taken", *value);
  if (commas == 0) {
    fuzz::Require(std::all_of(forms.begin(), forms.end(), [&](const AnsiString& f) { return f == *value; }),
                  "one form fills every slot", *value);
    return;
  }
  AnsiString joined = forms[0];
  for (std::size_t i = 1; i <= commas; ++i) joined += "," + forms[i];
  fuzz::Require(joined == *value, "the forms are the value cut at its commas", *value);
  for (std::size_t i = commas + 1; i < forms.size(); ++i) fuzz::Require(forms[i].empty(), "forms left out are empty");
  // Every case needs the forms after 1 and 2-4; the nominative and accusative also the one
  // after 5-9, the dative, instrumental and prepositional the one after 0.
  const bool direct = pad == svNumerals::wpI || pad == svNumerals::wpV;
  const bool oblique = !direct && pad != svNumerals::wpR;
  fuzz::Require(!forms[0].empty() && !forms[1].empty(), "the forms after 1 and 2-4 are given", *value);
  fuzz::Require(!direct || !forms[2].empty(), "the nominative has its form after 5-9", *value);
  fuzz::Require(!oblique || !forms[3].empty(), "an oblique case has its form after 0", *value);
}

void CheckUnit(const Settings& settings) {
  const AnsiString* value = settings.Find(kUnitOption.longName);
  if (value == nullptr) return;
  const svNumerals::TNoun* expected = svNumerals::FindNoun(*value);
  try {
    fuzz::Require(UnitOption(settings, {}) == expected && expected != nullptr, "a noun is found by its name", *value);
  } catch (const UsageError& e) {
    fuzz::Require(expected == nullptr, "only a name the dictionary lacks is refused", *value);
    fuzz::Require(std::string_view(e.what()).starts_with("--unit: "), "the error names --unit", e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto pad = static_cast<enumPad>(in.Take<uint8_t>() % svNumerals::kCaseCount);
  const auto encoding = (in.Take<uint8_t>() & 1) != 0 ? Encoding::kCp1251 : Encoding::kUtf8;
  const auto fields = in.Fields(2);
  const GivenOption given[] = {{&kNounOption, std::string(fields[0])}, {&kUnitOption, std::string(fields[1])}};
  for (const GivenOption& option : given) {
    try {
      const Settings settings(std::span<const GivenOption>(&option, 1), encoding);
      CheckNoun(settings, pad);
      CheckUnit(settings);
    } catch (const UsageError&) {
      // A value that cannot be read in the encoding: Settings says so, as it should.
    }
  }
  return 0;
}
