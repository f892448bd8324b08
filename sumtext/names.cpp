// Names of the options' values read from UTF-8: the member a name stands for, or an Error that
// lists the names and suggests the one meant.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "sumtext/internal/currency.h"
#include "sumtext/internal/names.h"
#include "sumtext/internal/refusal.h"

namespace sumtext {
namespace {

// What a refusal says of one kind of name.
struct Kind {
  std::string_view what;     // "a case"
  std::string_view members;  // "cases"
  std::size_t example;       // the member whose other names the refusal shows, as a hint of them
  std::string_view others = "or";
};

constexpr Kind kCase{"a case", "cases", 1};
constexpr Kind kGender{"a gender", "genders", 1};
constexpr Kind kMoneyFormat{"a money format", "money formats", 0};
constexpr Kind kNumberFormat{"a number format", "number formats", 0};
constexpr Kind kNegative{"a way to write amounts below zero", "ways", 0};
constexpr Kind kBoolean{"a switch", "values", 0};
constexpr Kind kKeepOmit{"keep or omit", "values", 0};
constexpr Kind kCurrency{"a currency", "currencies", 1, "or the name of its unit, as"};

template <typename Enum>
std::span<const std::string_view> NamesOf(const NamedMember<Enum>& row) noexcept {
  const auto end = std::find(row.names.begin(), row.names.end(), std::string_view());
  return {row.names.begin(), end};
}

// "is not a case; did you mean 'genitive'? The cases: nom gen acc dat ins pre (or genitive,
// родительный, род, р …)"; the suggestion only when one member has a name close to name.
template <typename Enum>
std::string WhyNot(std::string_view name, std::span<const NamedMember<Enum>> table, const Kind& kind) {
  std::string why = "is not " + std::string(kind.what);
  const auto close = detail::Closest(name, table.size(), [&](std::size_t i) { return NamesOf(table[i]); });
  why += close.empty() ? "; the " : "; did you mean '" + std::string(close) + "'? The ";
  why += kind.members;
  why += ':';
  for (const auto& row : table) {
    why += ' ';
    why += row.names[0];
  }
  const auto others = NamesOf(table[kind.example]).subspan(1);
  for (std::size_t i = 0; i < others.size(); ++i) {
    why += i == 0 ? " (" + std::string(kind.others) + " " : ", ";
    why += others[i];
  }
  if (!others.empty()) why += " …)";
  return why;
}

// The member whose names hold name; Error saying why not otherwise.
template <typename Enum>
Enum Lookup(std::string_view name, std::span<const NamedMember<Enum>> table, const Kind& kind) {
  // A name as the table spells it is the usual one, and is found without folding any letter.
  for (const auto& row : table) {
    for (const std::string_view known : NamesOf(row)) {
      if (known == name) return row.member;
    }
  }
  for (const auto& row : table) {
    for (const std::string_view known : NamesOf(row)) {
      if (detail::SameName(name, known)) return row.member;
    }
  }
  throw Error(ErrorKind::invalid_argument, detail::Quoted(name, WhyNot(name, table, kind)));
}

// Every currency by its code and its whole unit's name.
constexpr auto kCurrencyNames = [] {
  std::array<NamedMember<detail::CurrencyId>, detail::kCurrencyCount> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const detail::CurrencyRow& row = detail::kCurrencyTable[i];
    rows[i] = {static_cast<detail::CurrencyId>(i), {row.code, row.whole}};
  }
  return rows;
}();

}  // namespace

namespace detail {

CurrencyId CurrencyNamed(std::string_view name) {
  // The code as the table spells it is the usual name, and needs no folding.
  for (const auto& row : kCurrencyNames) {
    if (row.names[0] == name) return row.member;
  }
  return Lookup<CurrencyId>(name, kCurrencyNames, kCurrency);
}

}  // namespace detail

std::string why_not_named(NameKind kind, std::string_view name) {
  switch (kind) {
    case NameKind::grammatical_case: return WhyNot<Case>(name, names::kCases, kCase);
    case NameKind::gender: return WhyNot<Gender>(name, names::kGenders, kGender);
    case NameKind::money_format: return WhyNot<MoneyFormat>(name, names::kMoneyFormats, kMoneyFormat);
    case NameKind::negative: return WhyNot<Negative>(name, names::kNegatives, kNegative);
    case NameKind::currency: return WhyNot<detail::CurrencyId>(name, kCurrencyNames, kCurrency);
    case NameKind::boolean: return WhyNot<bool>(name, names::kBooleans, kBoolean);
    case NameKind::keep_omit: return WhyNot<bool>(name, names::kKeepOmit, kKeepOmit);
    case NameKind::number_format: return WhyNot<NumberFormat>(name, names::kNumberFormats, kNumberFormat);
  }
  return "is not a name";
}

Case parse_case(std::string_view name) { return Lookup<Case>(name, names::kCases, kCase); }

Gender parse_gender(std::string_view name) { return Lookup<Gender>(name, names::kGenders, kGender); }

MoneyFormat parse_money_format(std::string_view name) {
  return Lookup<MoneyFormat>(name, names::kMoneyFormats, kMoneyFormat);
}

NumberFormat parse_number_format(std::string_view name) {
  return Lookup<NumberFormat>(name, names::kNumberFormats, kNumberFormat);
}

Negative parse_negative(std::string_view name) { return Lookup<Negative>(name, names::kNegatives, kNegative); }

bool parse_boolean(std::string_view name) { return Lookup<bool>(name, names::kBooleans, kBoolean); }

bool parse_keep_omit(std::string_view name) { return Lookup<bool>(name, names::kKeepOmit, kKeepOmit); }

std::string_view parse_currency(std::string_view name) { return detail::CurrencyAt(detail::CurrencyNamed(name)).code; }

}  // namespace sumtext
