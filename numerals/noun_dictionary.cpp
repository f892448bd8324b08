// The dictionary of units that documents count in Windows-1251: the core's nouns, in the same
// order, converted to the code page when the library is compiled.
#include <algorithm>
#include <array>
#include <string_view>

#include "numerals/internal/writers.h"
#include "numerals/nouns.h"
#include "platform/errors.h"
#include "platform/sysutils.h"
#include "platform/text.h"
#include "sumtext/internal/noun_table.h"

namespace svNumerals {
namespace {

namespace table = sumtext::detail::noun_table;
using table::kCount;

// A form of a noun phrase in the code page: the longest, "квадратными сантиметрами", has 24
// letters.
struct Text {
  std::array<char, 32> bytes{};
  std::size_t size = 0;

  constexpr std::string_view view() const noexcept { return {bytes.data(), size}; }
};

// A form of the table in the code page; a letter it lacks stops the compilation.
constexpr Text InCodePage(std::string_view utf8) {
  Text text;
  text.size = detail::Cp1251::FromUtf8(utf8, text.bytes.data(), text.bytes.size());
  return text;
}

// The texts of one noun: the singular and plural by case, the form after 2-4, the genitive
// plural after a number and the locative (each empty where the core's is).
struct Forms {
  std::array<Text, kCaseCount> singular;
  std::array<Text, kCaseCount> plural;
  Text few, countPlural, locative;
};

constexpr std::array<Forms, kCount> MakeForms() {
  std::array<Forms, kCount> forms{};
  for (std::size_t i = 0; i < kCount; ++i) {
    const table::Entry& e = table::kEntries[i];
    for (std::size_t c = 0; c < kCaseCount; ++c) {
      forms[i].singular[c] = InCodePage(e.singular[c]);
      forms[i].plural[c] = InCodePage(e.plural[c]);
    }
    forms[i].few = InCodePage(e.few);
    forms[i].countPlural = InCodePage(e.count_plural);
    forms[i].locative = InCodePage(e.locative);
  }
  return forms;
}

constexpr std::array<Forms, kCount> kForms = MakeForms();

constexpr TNoun MakeNoun(std::size_t i) {
  const table::Entry& e = table::kEntries[i];
  const Forms& f = kForms[i];
  TNoun noun;
  for (std::size_t c = 0; c < kCaseCount; ++c) {
    noun.singular[c] = f.singular[c].view();
    noun.plural[c] = f.plural[c].view();
  }
  noun.few = f.few.view();
  noun.countPlural = f.countPlural.view();
  noun.locative = f.locative.view();
  noun.locativeAfterCardinal = e.locative_after_cardinal;
  noun.gender = static_cast<enumSex>(e.gender);
  noun.animate = e.animate;
  return noun;
}

constexpr std::array<TNoun, kCount> MakeNouns() {
  std::array<TNoun, kCount> nouns;
  for (std::size_t i = 0; i < kCount; ++i) nouns[i] = MakeNoun(i);
  return nouns;
}

constexpr std::array<TNoun, kCount> kNouns = MakeNouns();

// How documents abbreviate the noun of entry i, in UTF-8 as the table has it.
std::string_view AbbreviationOfEntry(std::size_t i) noexcept {
  const std::string_view name = table::kEntries[i].singular[0];
  for (const table::Abbreviation& a : table::kAbbreviations) {
    if (a.name == name) return a.written;
  }
  return {};
}

// Nouns that have only a plural cannot follow every number ("двое суток", not "два сутки").
constexpr platform::Word kPluralOnly[] = {"сутки", "ножницы", "брюки", "очки", "ворота", "сани", "весы", "щипцы"};

bool SameName(std::string_view a, std::string_view b) noexcept {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return platform::AnsiUpperChar(x) == platform::AnsiUpperChar(y); });
}

}  // namespace

std::span<const TNoun> Nouns() noexcept { return kNouns; }

const TNoun* FindNoun(std::string_view name) noexcept {
  const auto it =
      std::find_if(kNouns.begin(), kNouns.end(), [&](const TNoun& noun) { return SameName(noun.Name(), name); });
  return it == kNouns.end() ? nullptr : &*it;
}

std::string_view WhyNoNoun(std::string_view name) noexcept {
  if (FindNoun(name) != nullptr) return {};
  const bool pluralOnly = std::any_of(std::begin(kPluralOnly), std::end(kPluralOnly),
                                      [&](const platform::Word& word) { return SameName(word.view(), name); });
  return pluralOnly ? "has only plural forms and cannot be counted by a numeral" : "is not a noun of the dictionary";
}

std::string_view AbbreviationOf(const TNoun& noun) noexcept {
  for (std::size_t i = 0; i < kCount; ++i) {
    if (kNouns[i].Name() == noun.Name()) return AbbreviationOfEntry(i);
  }
  return {};
}

const TNoun& NounByName(std::string_view name) {
  if (const TNoun* noun = FindNoun(name)) return *noun;
  std::string message;
  const std::string_view why = WhyNoNoun(name);
  message.reserve(name.size() + 3 + why.size());
  message.append(1, '\'').append(name).append("' ").append(why);
  throw platform::EConvertError(message);
}

}  // namespace svNumerals
