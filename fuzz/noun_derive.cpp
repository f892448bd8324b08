// Fuzzes the readers of a noun of any paradigm: the three forms that the derivation takes,
// and the twelve forms of a written-out paradigm.
//
// Input: a flags byte (bits 0-1: the gender, bit 2: animate, bit 3: trusted, bit 4: a
// written-out paradigm instead of three forms), then the three forms separated by NUL bytes,
// or the paradigm's text.
//
// Properties:
// - Either a paradigm comes back, every form of it non-empty UTF-8, that converts to
//   Windows-1251 and counts with a number in every case; or sumtext::Error (invalid_argument)
//   whose message is UTF-8 and of bounded length. Nothing else is thrown.
// - A derived paradigm keeps the given nominative singular as it is, and its gender and
//   animacy are the ones given.
// - The nominative as a unit's name has a short UTF-8 abbreviation (sumtext::unit_abbreviation),
//   or is refused as a unit the dictionary lacks.
// - A sumtext::Noun made of the same forms (three, or the paradigm's twelve in the grammar's
//   order) holds the same paradigm, and counts after a cardinal through any_noun.
#include <array>
#include <cstdint>
#include <string>

#include "fuzz/check.h"
#include "numerals/cardinal.h"
#include "platform/text.h"
#include "sumtext/cp1251_noun.h"
#include "sumtext/noun.h"
#include "sumtext/sumtext.h"

namespace {

void CheckParadigm(const sumtext::Paradigm& p) {
  for (const auto* forms : {&p.singular, &p.plural}) {
    for (const std::string& form : *forms)
      fuzz::Require(!form.empty() && fuzz::IsUtf8(form), "every form is UTF-8", form);
  }
  fuzz::Require(!p.few.empty() && fuzz::IsUtf8(p.few), "the form after 2-4 is UTF-8", p.few);
  fuzz::Require(!p.count_plural.empty() && fuzz::IsUtf8(p.count_plural), "the counting plural is UTF-8",
                p.count_plural);
  const sumtext::Cp1251Noun noun(p);
  for (int c = 0; c < svNumerals::kCaseCount; ++c) {
    for (const int64_t value : {0, 1, 2, 5, 21, 1000}) {
      const std::string text = svNumerals::Num2Word(value, static_cast<svNumerals::enumPad>(c), noun.noun());
      fuzz::Require(!text.empty(), "a number with the noun is written", text);
    }
  }
}

void CheckMade(const sumtext::Noun& made, const sumtext::Paradigm& p) {
  fuzz::Require(made.paradigm().singular == p.singular && made.paradigm().plural == p.plural &&
                    made.paradigm().few == p.few && made.paradigm().count_plural == p.count_plural,
                "a noun made of the forms holds their paradigm", p.singular[0]);
  const std::string text = sumtext::cardinal(21, {.grammatical_case = sumtext::Case::instrumental, .any_noun = &made});
  fuzz::Require(fuzz::IsUtf8(text) && text.ends_with(p.singular[4]), "a made noun follows a cardinal", text);
}

// The paradigm's forms of one number back in the grammar's order: nominative, genitive,
// dative, accusative, instrumental, prepositional.
std::array<std::string_view, 6> InGrammarOrder(const std::array<std::string, 6>& byCase) {
  return {byCase[0], byCase[1], byCase[3], byCase[2], byCase[4], byCase[5]};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto flags = in.Take<uint8_t>();
  const auto gender = static_cast<sumtext::Gender>((flags & 3) % 3);
  const bool animate = (flags & 4) != 0;
  const bool trusted = (flags & 8) != 0;
  const auto fields = in.Fields(3);
  try {
    const std::string_view abbreviation = sumtext::unit_abbreviation(fields[0]);
    fuzz::Require(fuzz::IsUtf8(abbreviation) && abbreviation.size() < 32, "an abbreviation is short UTF-8",
                  abbreviation);
  } catch (const sumtext::Error& e) {
    fuzz::Require(e.kind() == sumtext::ErrorKind::invalid_argument, "an unknown unit is invalid_argument", e.what());
  }
  try {
    if ((flags & 16) != 0) {
      const sumtext::Paradigm p = sumtext::parse_paradigm(in.Rest());
      CheckParadigm(p);
      CheckMade(sumtext::Noun(InGrammarOrder(p.singular), InGrammarOrder(p.plural), p.gender, p.animate), p);
      return 0;
    }
    const sumtext::Paradigm p = sumtext::derive_noun({fields[0], fields[1], fields[2], gender, animate, trusted});
    fuzz::Require(p.singular[0] == fields[0], "the nominative is kept as given", fields[0]);
    fuzz::Require(p.gender == gender && p.animate == animate, "the gender and animacy are the ones given");
    CheckParadigm(p);
    if (!trusted) CheckMade(sumtext::Noun::from_forms(fields[0], fields[1], fields[2], gender, animate), p);
  } catch (const sumtext::Error& e) {
    const std::string_view message = e.what();
    fuzz::Require(e.kind() == sumtext::ErrorKind::invalid_argument, "a refusal is invalid_argument", message);
    fuzz::Require(fuzz::IsUtf8(message), "the message is UTF-8", message);
    fuzz::Require(message.size() < 1024, "the message is bounded", message);
    fuzz::Require(e.spelled("--", '-').find('\x1F') == std::string::npos, "no mark is left in a message", message);
  }
  return 0;
}
