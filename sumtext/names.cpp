// The names of cases, genders and formats, as the command takes them.
#include <algorithm>
#include <array>
#include <string>

#include "platform/errors.h"
#include "platform/sysutils.h"
#include "platform/text.h"
#include "sumtext/internal/convert.h"

namespace sumtext {
namespace {

template <typename Enum, std::size_t N>
struct Names {
  Enum member;
  std::array<platform::Word, N> names;
};

// English, Russian, short Russian.
constexpr Names<Case, 3> kCaseNames[] = {
    {Case::nominative, {"nom", "именительный", "им"}},
    {Case::genitive, {"gen", "родительный", "род"}},
    {Case::accusative, {"acc", "винительный", "вин"}},
    {Case::dative, {"dat", "дательный", "дат"}},
    {Case::instrumental, {"ins", "творительный", "твор"}},
    {Case::prepositional, {"pre", "предложный", "пред"}},
};

constexpr Names<Gender, 5> kGenderNames[] = {
    {Gender::masculine, {"m", "masc", "м", "муж", "мужской"}},
    {Gender::feminine, {"f", "fem", "ж", "жен", "женский"}},
    {Gender::neuter, {"n", "neut", "с", "ср", "средний"}},
};

constexpr Names<MoneyFormat, 1> kMoneyFormatNames[] = {
    {MoneyFormat::accounting, {"accounting"}},
    {MoneyFormat::words, {"words"}},
    {MoneyFormat::contract, {"contract"}},
};

// The member whose names hold name, in either letter case; Error quoting name otherwise.
template <typename Enum, std::size_t N, std::size_t M>
Enum Lookup(std::string_view name, const Names<Enum, N> (&table)[M], const char* why) {
  platform::AnsiString upper;
  try {
    if (name.size() < detail::kLongerThanAnyName) upper = platform::AnsiUpperCase(platform::Utf8ToAnsi(name));
  } catch (const platform::EConvertError&) {
    upper.clear();  // not Windows-1251 text, so none of the names
  }
  for (const auto& entry : table) {
    const bool named = std::any_of(entry.names.begin(), entry.names.end(), [&](const platform::Word& n) {
      return !upper.empty() && platform::AnsiUpperCase(n.view()) == upper;
    });
    if (named) return entry.member;
  }
  throw Error(ErrorKind::invalid_argument, detail::Quoted(name, why));
}

}  // namespace

Case parse_case(std::string_view name) {
  return Lookup(name, kCaseNames, "is not a case; use nom gen acc dat ins pre or a Russian name");
}

Gender parse_gender(std::string_view name) {
  return Lookup(name, kGenderNames, "is not a gender; use m f n, masc fem neut or м ж с");
}

MoneyFormat parse_money_format(std::string_view name) {
  return Lookup(name, kMoneyFormatNames, "is not a money format; use accounting, words or contract");
}

}  // namespace sumtext
