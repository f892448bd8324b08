#include "cli/option_table.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "cli/names.h"
#include "sumtext/names.h"
#include "sumtext/parse.h"

namespace sumtext::cli {
namespace {

using sumtext::Conversion;
using sumtext::ValueKind;

// The one-letter spellings of options.
struct ShortName {
  std::string_view option;
  char letter;
};
constexpr ShortName kShortNames[] = {{"case", 'c'}, {"gender", 'g'}};

// The command's older or shorter spellings, each standing for an option of the core's table;
// «and» is no name in Python or SQL, so the core's option is with_and.
struct Alias {
  Conversion conversion;
  std::string_view longName;
  std::string_view option;
  std::string_view valueName;  // empty for a flag
  std::string_view implied;    // a flag's value
  std::span<const ValueAlias> values;
  std::string_view help;
};
constexpr ValueAlias kKopecksValues[] = {{"digits", "accounting"}, {"words", "words"}};
constexpr Alias kAliases[] = {
    {Conversion::money,
     "kopecks",
     "format",
     "HOW",
     {},
     kKopecksValues,
     "digits (--format accounting) or words (--format words)"},
    {Conversion::money, "lower", "capital", {}, "false", {}, "the same as --no-capital"},
    {Conversion::money, "zero-kopecks", "zero_minor", "HOW", {}, {}, "the same as --zero-minor"},
    {Conversion::fraction, "and", "with_and", {}, "true", {}, "the same as --with-and"},
};

char ShortNameOf(std::string_view option) {
  for (const ShortName& s : kShortNames) {
    if (s.option == option) return s.letter;
  }
  return 0;
}

bool IsSwitch(ValueKind kind) { return kind == ValueKind::boolean || kind == ValueKind::automatic; }

// The names of a table's members, each by its first name: "accounting words contract".
template <typename Enum, std::size_t N>
std::string FirstNames(const NamedMember<Enum> (&table)[N]) {
  std::string names;
  for (const auto& member : table) names.append(names.empty() ? "" : " ").append(member.names[0]);
  return names;
}

// The first names of the members, and the other names of the second as an example:
// "nom gen acc dat ins pre (or genitive, родительный, род, р …)".
template <typename Enum, std::size_t N>
std::string NamesWithExample(const NamedMember<Enum> (&table)[N]) {
  std::string names = FirstNames(table) + " (or ";
  for (std::size_t place = 1; place < table[1].names.size() && !table[1].names[place].empty(); ++place) {
    names.append(place > 1 ? ", " : "").append(table[1].names[place]);
  }
  return names + " …)";
}

// The names a value may be, for the help; empty for text.
std::string ValueNames(ValueKind kind) {
  switch (kind) {
    case ValueKind::grammatical_case: return NamesWithExample(sumtext::names::kCases);
    case ValueKind::gender: return NamesWithExample(sumtext::names::kGenders);
    case ValueKind::money_format: return FirstNames(sumtext::names::kMoneyFormats);
    case ValueKind::number_format: return FirstNames(sumtext::names::kNumberFormats);
    case ValueKind::negative: return FirstNames(sumtext::names::kNegatives);
    case ValueKind::keep_omit: return FirstNames(sumtext::names::kKeepOmit);
    case ValueKind::currency: return "see 'sumtext currencies'";
    default: return {};
  }
}

std::string_view ValueName(const OptionAbout& row, std::deque<std::string>& texts) {
  switch (row.kind) {
    case ValueKind::grammatical_case: return "CASE";
    case ValueKind::gender: return "GENDER";
    case ValueKind::money_format:
    case ValueKind::number_format: return "FORMAT";
    case ValueKind::currency: return "CODE";
    case ValueKind::negative:
    case ValueKind::keep_omit: return "HOW";
    default: break;
  }
  std::string upper(row.name);
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return texts.emplace_back(std::move(upper));
}

// The row's help broken into the help's lines, with its default and the values it names.
std::string_view Help(const OptionAbout& row, std::deque<std::string>& texts) {
  std::string text(row.help);
  if (!IsSwitch(row.kind) && !row.default_value.empty()) text += " (default " + std::string(row.default_value) + ")";
  if (const std::string names = ValueNames(row.kind); !names.empty()) text += ": " + names;
  HelpText help;
  help.Words(text);
  return texts.emplace_back(help.view());
}

class Table {
 public:
  explicit Table(Conversion conversion) {
    for (const OptionAbout& row : sumtext::options_of(conversion)) AddRow(row);
    for (const Alias& alias : kAliases) {
      if (alias.conversion != conversion) continue;
      defs_.push_back({alias.longName, 0, alias.valueName, alias.help, alias.option, alias.implied, alias.values});
    }
  }
  Table(std::span<const OptionAbout> rows, std::span<const OptionDef> own) {
    for (const OptionAbout& row : rows) AddRow(row);
    defs_.insert(defs_.end(), own.begin(), own.end());
  }
  std::span<const OptionDef> Defs() const noexcept { return defs_; }

 private:
  void AddRow(const OptionAbout& row) {
    std::string dashed(row.name);
    for (char& c : dashed) c = c == '_' ? '-' : c;
    const std::string_view longName = texts_.emplace_back(dashed);
    const char letter = ShortNameOf(row.name);
    if (!IsSwitch(row.kind)) {
      defs_.push_back({longName, letter, ValueName(row, texts_), Help(row, texts_), row.name});
      return;
    }
    const bool onByDefault = row.default_value == "true";
    const std::string_view negated = texts_.emplace_back("no-" + dashed);
    const std::string_view help = Help(row, texts_);
    const bool offByDefault = row.default_value == "false";
    const std::string_view other =
        texts_.emplace_back("the opposite of --" + dashed + (offByDefault ? " (the default)" : ""));
    defs_.push_back({longName,
                     letter,
                     {},
                     onByDefault ? texts_.emplace_back(std::string(help) + " (the default)") : help,
                     row.name,
                     "true"});
    defs_.push_back({negated, 0, {}, other, row.name, "false"});
  }

  std::deque<std::string> texts_;  // the names and help the definitions view
  std::vector<OptionDef> defs_;
};

}  // namespace

std::span<const OptionDef> ConversionOptions(Conversion conversion) {
  static const std::array<Table, 6> kTables{Table(Conversion::cardinal), Table(Conversion::ordinal),
                                            Table(Conversion::money),    Table(Conversion::fraction),
                                            Table(Conversion::date),     Table(Conversion::time)};
  return kTables[static_cast<std::size_t>(conversion)].Defs();
}

std::span<const OptionDef> ParseOptions(std::span<const OptionDef> own) {
  static const Table kTable(sumtext::parse_options_of(), own);
  return kTable.Defs();
}

}  // namespace sumtext::cli
