// Fuzzes the readers of names: cases, genders, money formats, ways with amounts below zero and
// currencies.
//
// Input: a byte choosing the kind of name (taken modulo five), then the name.
//
// Properties:
// - A name that is taken gives a member of the table whose own canonical name gives the same
//   member; a currency's code, its own code.
// - A name that is refused raises sumtext::Error (invalid_argument) whose message is valid
//   UTF-8, ends with what why_not_named says of the name, suggests only a name of the table,
//   and is bounded: at most four bytes for each byte of the name, and a fixed length besides.
#include <functional>
#include <span>
#include <string>

#include "fuzz/check.h"
#include "platform/text.h"
#include "sumtext/sumtext.h"

namespace {

// Whether name is one of the table's names, as it spells them.
template <typename Enum>
bool InTable(std::string_view name, std::span<const sumtext::NamedMember<Enum>> table) {
  for (const auto& row : table) {
    for (const std::string_view known : row.names) {
      if (!known.empty() && known == name) return true;
    }
  }
  return false;
}

void CheckRefusal(const sumtext::Error& e, sumtext::NameKind kind, std::string_view name,
                  const std::function<bool(std::string_view)>& suggestible) {
  const std::string message = e.what();
  fuzz::Require(e.kind() == sumtext::ErrorKind::invalid_argument, "a wrong name is an invalid argument", message);
  fuzz::Require(fuzz::IsUtf8(message), "the message is UTF-8", message);
  const std::string why = sumtext::why_not_named(kind, name);
  fuzz::Require(message.ends_with(why), "the message gives the reason", message);
  fuzz::Require(message.size() <= 4 * name.size() + 400, "the message is bounded", message);
  // The reason is the table's text alone; the name, which may hold anything, stands before it.
  const std::size_t mean = why.find("; did you mean '");
  if (mean == std::string::npos) return;
  const std::size_t start = mean + 16;
  const std::string suggested = why.substr(start, why.find("'?", start) - start);
  fuzz::Require(suggestible(suggested), "only a name of the table is suggested", message);
}

template <typename Enum>
void CheckMember(std::string_view name, Enum (*parse)(std::string_view),
                 std::span<const sumtext::NamedMember<Enum>> table, sumtext::NameKind kind) {
  try {
    const Enum member = parse(name);
    const auto index = static_cast<std::size_t>(member);
    fuzz::Require(index < table.size(), "the member is one of the table", name);
    fuzz::Require(parse(table[index].names[0]) == member, "the canonical name gives the same member", name);
  } catch (const sumtext::Error& e) {
    CheckRefusal(e, kind, name, [&](std::string_view n) { return InTable<Enum>(n, table); });
  }
}

bool IsCurrencyName(std::string_view name) {
  try {
    sumtext::parse_currency(name);
    return true;
  } catch (const sumtext::Error&) {
    return false;
  }
}

void CheckCurrency(std::string_view name) {
  try {
    const std::string_view code = sumtext::parse_currency(name);
    fuzz::Require(code.size() == 3 && code.data()[3] == '\0', "a code is three letters and a NUL", code);
    fuzz::Require(sumtext::parse_currency(code) == code, "a code gives itself", name);
  } catch (const sumtext::Error& e) {
    CheckRefusal(e, sumtext::NameKind::currency, name, &IsCurrencyName);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto kind = in.Take<uint8_t>() % 5;
  const std::string_view name = in.Rest();
  using sumtext::NameKind;
  namespace names = sumtext::names;
  switch (kind) {
    case 0: CheckMember<sumtext::Case>(name, &sumtext::parse_case, names::kCases, NameKind::grammatical_case); break;
    case 1: CheckMember<sumtext::Gender>(name, &sumtext::parse_gender, names::kGenders, NameKind::gender); break;
    case 2:
      CheckMember<sumtext::MoneyFormat>(name, &sumtext::parse_money_format, names::kMoneyFormats,
                                        NameKind::money_format);
      break;
    case 3:
      CheckMember<sumtext::Negative>(name, &sumtext::parse_negative, names::kNegatives, NameKind::negative);
      break;
    default: CheckCurrency(name); break;
  }
  return 0;
}
