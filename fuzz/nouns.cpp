// Fuzzes the noun dictionary's lookup by name and the writing of a number with a noun, of
// the dictionary or given as four forms.
//
// Input: the value (8 bytes), the case byte, the gender byte, a flags byte (bit 0: animate;
// the other bits pick a dictionary noun and flip the letter case of its name), then a name
// and the four forms WordFor1, WordFor234, WordFor05_9, WordFor0, separated by NUL bytes.
//
// Properties:
// - FindNoun finds a name exactly when WhyNoNoun has no reason and NounByName does not
//   raise; what it finds has that name, ignoring letter case. Every dictionary noun is found
//   under its name in any mix of letter case.
// - A dictionary noun after a value of 0 or more, in a valid case, is the numeral, one space
//   and the form that Agree and NounFor choose, single-spaced; the numeral is Num2Word's
//   words in the case the agreement names and the noun's gender, with a final "один" as
//   "одного" where the agreement says so.
// - Given forms: without animacy the call with the forms in one struct writes what the
//   eight-argument Num2Word writes; outside the accusative animacy changes nothing.
#include <cstdint>
#include <string>

#include "fuzz/check.h"
#include "numerals/nouns.h"
#include "numerals/words.h"
#include "platform/errors.h"
#include "platform/sysutils.h"

namespace {

using platform::AnsiString;
using namespace svNumerals;

void CheckLookup(std::string_view name) {
  const TNoun* found = FindNoun(name);
  fuzz::Require((found != nullptr) == WhyNoNoun(name).empty(), "a reason is given exactly when nothing is found", name);
  bool raised = false;
  try {
    fuzz::Require(&NounByName(name) == found, "NounByName finds what FindNoun finds", name);
  } catch (const platform::EConvertError& e) {
    raised = true;
    fuzz::Require(std::string_view(e.what()).find(WhyNoNoun(name)) != std::string_view::npos, "the error says why",
                  e.what());
  }
  fuzz::Require(raised == (found == nullptr), "NounByName raises exactly when nothing is found", name);
  if (found != nullptr) {
    fuzz::Require(platform::AnsiUpperCase(found->Name()) == platform::AnsiUpperCase(name), "the name found is the name",
                  name);
  }
}

// The name of a dictionary noun with the letter case flipped where flips has a bit set.
AnsiString Scrambled(std::string_view name, uint64_t flips) {
  AnsiString out(name);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if ((flips >> (i % 64)) & 1) out[i] = platform::AnsiUpperChar(out[i]);
  }
  return out;
}

void CheckCounted(int64_t value, enumPad pad, const TNoun& noun) {
  if (value < 0 || !IsValid(pad)) return;
  const AnsiString text = TCustomWord::Num2Word(value, pad, noun);
  const TAgreement a = Agree(static_cast<uint64_t>(value), pad, noun.gender, noun.animate);
  const std::string_view form = NounFor(noun, a);
  fuzz::Require(fuzz::IsSingleSpaced(text), "the text is single-spaced", text);
  fuzz::Require(!form.empty() && text.ends_with(" " + std::string(form)), "the text ends in the agreeing form", text);
  const std::string_view numeral = std::string_view(text).substr(0, text.size() - form.size() - 1);
  if (!a.lastOneGenitive) {
    const AnsiString words = TCustomWord::Num2Word(value, a.numeralPad, noun.gender, "", "", "", "");
    fuzz::Require(numeral == words, "the numeral is in the case of the agreement", text);
    return;
  }
  const AnsiString one = TCustomWord::Num2Word(1, wpR, noun.gender, "", "", "", "");
  const AnsiString rest =
      value == 1 ? AnsiString() : TCustomWord::Num2Word(value - 1, a.numeralPad, noun.gender, "", "", "", "") + " ";
  fuzz::Require(numeral == rest + one, "the final one of the animate accusative is genitive", text);
}

template <class Call>
std::string Outcome(Call call) {
  try {
    return "text: " + call();
  } catch (const platform::Exception& e) {
    return "error: " + std::string(e.what());
  }
}

void CheckForms(int64_t value, enumPad pad, enumSex sex, bool animate, const std::vector<std::string_view>& f) {
  const TNounForms forms{f[0], f[1], f[2], f[3]};
  const std::string withFlag = Outcome([&] { return TCustomWord::Num2Word(value, pad, sex, forms, animate, {}); });
  if (!animate || pad != wpV) {
    const std::string plain = Outcome([&] {
      return TCustomWord::Num2Word(value, pad, sex, AnsiString(f[0]), AnsiString(f[1]), AnsiString(f[2]), "",
                                   AnsiString(f[3]));
    });
    fuzz::Require(withFlag == plain, "animacy changes only the accusative", withFlag);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto value = in.Take<int64_t>();
  const auto pad = static_cast<enumPad>(in.Take<uint8_t>());
  const auto sex = static_cast<enumSex>(in.Take<uint8_t>());
  const auto flags = in.Take<uint8_t>();
  const auto fields = in.Fields(5);
  CheckLookup(fields[0]);
  const auto nouns = Nouns();
  const TNoun& picked = nouns[(flags >> 1) % nouns.size()];
  const uint64_t flips = static_cast<uint64_t>(value) ^ 0x5555555555555555u;
  fuzz::Require(FindNoun(Scrambled(picked.Name(), flips)) == &picked, "a noun is found in any letter case",
                picked.Name());
  CheckCounted(value, pad, picked);
  CheckForms(value, pad, sex, (flags & 1) != 0, {fields[1], fields[2], fields[3], fields[4]});
  return 0;
}
