// Options of the UTF-8 interface in the library's terms.
#include <string>

#include "sumtext/internal/convert.h"

namespace sumtext::detail {

svNumerals::enumPad Pad(Case grammatical_case) {
  const auto value = static_cast<unsigned>(grammatical_case);
  if (value >= svNumerals::kCaseCount) {
    throw Error(ErrorKind::invalid_argument, std::to_string(value) + " is not a case; the cases are 0 to 5");
  }
  return static_cast<svNumerals::enumPad>(value);
}

svNumerals::enumSex Sex(Gender gender) {
  const auto value = static_cast<unsigned>(gender);
  if (value >= svNumerals::kGenderCount) {
    throw Error(ErrorKind::invalid_argument, std::to_string(value) + " is not a gender; the genders are 0 to 2");
  }
  return static_cast<svNumerals::enumSex>(value);
}

const svNumerals::TNoun* Unit(std::string_view name, const std::optional<Gender>& gender, bool animate) {
  if (name.empty()) return nullptr;
  const auto refuse = [&](std::string_view why) {
    throw Error(ErrorKind::invalid_argument, "unit " + Quoted(name, why));
  };
  platform::AnsiString ansi;
  try {
    ansi = platform::Utf8ToAnsi(name);
  } catch (const platform::EConvertError&) {
    refuse("is not a noun of the dictionary");
  }
  const svNumerals::TNoun* noun = svNumerals::FindNoun(ansi);
  if (noun == nullptr) refuse(platform::AnsiToUtf8(svNumerals::WhyNoNoun(ansi)));
  if (gender.has_value()) refuse("has its own gender, so no gender can be given with it");
  if (animate) refuse("has its own animacy, so animate cannot be given with it");
  return noun;
}

platform::AnsiString InputText(std::string_view utf8, const char* why) {
  try {
    return platform::Utf8ToAnsi(utf8);
  } catch (const platform::EConvertError&) {
    throw Error(ErrorKind::invalid_input, Quoted(utf8, why));
  }
}

std::string Quoted(std::string_view text, std::string_view why) {
  std::string message;
  message.reserve(text.size() + why.size() + 3);
  message += '\'';
  message += text;
  message += "' ";
  message += why;
  return message;
}

ErrorKind KindOf(const platform::EConvertError& error) noexcept {
  return error.Message().find(" is out of range") != std::string::npos ? ErrorKind::out_of_range
                                                                        : ErrorKind::invalid_input;
}

}  // namespace sumtext::detail
