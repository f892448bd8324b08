// Options of the UTF-8 interface in the library's terms.
#include <algorithm>
#include <string>
#include <vector>

#include "sumtext/internal/convert.h"
#include "sumtext/internal/counted.h"
#include "sumtext/internal/dictionary.h"
#include "sumtext/internal/names.h"
#include "sumtext/internal/option_name.h"

namespace sumtext::detail {
namespace {

// The names of the dictionary's nouns, sorted, for the suggestion of a refused unit.
const std::vector<std::string_view>& Names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const NounView& noun : Dictionary()) out.push_back(noun.name());
    std::sort(out.begin(), out.end());
    return out;
  }();
  return names;
}

// "is not a noun of the dictionary; did you mean 'упаковка'? Give its forms …": the closest
// name when one is close, and the way to give a noun the dictionary lacks.
std::string NotInTheDictionary(std::string_view name) {
  const auto& names = Names();
  const std::string_view close = Closest(name, names.size(), [&](std::size_t i) { return std::span(&names[i], 1); });
  std::string why = "is not a noun of the dictionary; ";
  why += close.empty() ? "give" : "did you mean '" + std::string(close) + "'? Give";
  why += " its forms with " + OptionName("forms") + "=nominative,genitive,genitive plural and a " +
         OptionName("gender") + ", or all twelve with " + OptionName("noun_forms");
  return why;
}

}  // namespace

void RefuseCase(Case grammatical_case) {
  throw Error(ErrorKind::invalid_argument,
              std::to_string(static_cast<unsigned>(grammatical_case)) + " is not a case; the cases are 0 to 5");
}

void RefuseGender(Gender gender) {
  throw Error(ErrorKind::invalid_argument,
              std::to_string(static_cast<unsigned>(gender)) + " is not a gender; the genders are 0 to 2");
}

void RefuseNegative(Negative negative) {
  throw Error(ErrorKind::invalid_argument,
              std::to_string(static_cast<unsigned>(negative)) + " is not a way to write numbers below zero");
}

void RefuseBelowZero(int64_t value) {
  throw Error(ErrorKind::out_of_range, std::to_string(value) + " is below zero; a negative number has no words");
}

const NounView* Unit(std::string_view name, const std::optional<Gender>& gender, bool animate) {
  if (name.empty()) return nullptr;
  const auto refuse = [&](std::string_view why) {
    throw Error(ErrorKind::invalid_argument, OptionName("unit") + " " + Quoted(name, why));
  };
  // Every noun has its own gender and animacy, so these are refused whatever the name.
  if (gender.has_value()) refuse("has its own gender, so no " + OptionName("gender") + " can be given with it");
  if (animate) refuse("has its own animacy, so " + OptionName("animate") + " cannot be given with it");
  if (name.size() >= kLongerThanAnyName) refuse("is not a noun of the dictionary");
  if (const NounView* noun = FindDictionaryNoun(name)) return noun;
  // A noun with plural forms only cannot be counted, whatever its forms.
  refuse(IsPluralOnly(name) ? "has only plural forms and cannot be counted by a numeral" : NotInTheDictionary(name));
  return nullptr;  // refuse throws
}

void CheckLength(std::string_view text) {
  if (text.size() > kMaxText) {
    throw Error(ErrorKind::invalid_input,
                Quoted(text, "is too long: more than " + std::to_string(kMaxText) + " bytes"));
  }
}

std::string Quoted(std::string_view text, std::string_view why) {
  std::string message = quote(text);
  message += ' ';
  message += why;
  return message;
}

}  // namespace sumtext::detail
