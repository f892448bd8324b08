// The extension's script declares each SQL function with one parameter for every option of the
// library's table, in its order and under its name, so that the extension passes them on by
// name and every option of the library is one of SQL. The script is held to the table here:
// when they differ, the test writes the script the table asks for beside the build, to copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "sumtext/options.h"
#include "sumtext/parse.h"

namespace {

struct Function {
  sumtext::Conversion conversion;
  std::string_view input;   // the first parameter, "value bigint"
  std::string_view about;   // the comment on the function
  std::string_view symbol;  // after the function's name in its C symbol: "_text" for "sumtext_date_text_sql"
  std::string_view volatility = "IMMUTABLE";
};

// A date and a fraction are also taken as text, for what their types cannot hold: a month of a
// year, a day of a month, a common fraction. A quoted literal goes to the text function, which
// reads what the date or numeric type reads as that type does; as the date type reads a text
// by the session's DateStyle, the date's text function is STABLE, as a cast of text to date is.
constexpr Function kFunctions[] = {
    {sumtext::Conversion::cardinal, "value bigint", "A whole number in Russian words", ""},
    {sumtext::Conversion::ordinal, "value bigint", "A whole number as a Russian ordinal", ""},
    {sumtext::Conversion::money, "amount numeric", "A money amount in Russian words, read exactly from the numeric",
     ""},
    {sumtext::Conversion::fraction, "value numeric",
     "A decimal fraction of up to six decimals in Russian words, as written", ""},
    {sumtext::Conversion::fraction, "value text",
     "A common fraction (2/3, 1 1/2), or a decimal one read as a numeric, in Russian words", "_text"},
    {sumtext::Conversion::date, "d date", "A date in Russian words", ""},
    {sumtext::Conversion::date, "d text",
     "A date as the date type reads it, or a month of a year (2026-12) or a day of a month (--12-21, 21.12), in "
     "Russian words",
     "_text", "STABLE"},
    {sumtext::Conversion::time, "t time", "A time of day in Russian words", ""},
};

// The functions that read words back, each with the options of reading, and the check of an
// amount against its words with the options of money.
struct Reader {
  std::string_view name;
  std::string_view inputs;   // "words text"
  std::string_view returns;  // "bigint", or OUT parameters after the options
  std::string_view about;
};

constexpr Reader kReaders[] = {
    {"sumtext_parse_cardinal", "words text", "bigint", "The whole number Russian words say"},
    {"sumtext_parse_ordinal", "words text", "bigint", "The number a Russian ordinal says"},
    {"sumtext_parse_money", "words text", "OUT amount numeric, OUT currency text",
     "The amount and currency code Russian words of money say"},
    {"sumtext_parse_fraction", "words text", "numeric", "The decimal fraction Russian words say"},
    {"sumtext_parse_date", "words text", "text", "The date Russian words say, as 2026-12-21, or a year alone"},
};

constexpr Reader kCheck = {"sumtext_check", "amount numeric, words text", "text",
                           "Empty when the words say the amount, else what differs and the correct words"};

bool IsSwitch(sumtext::ValueKind kind) {
  return kind == sumtext::ValueKind::boolean || kind == sumtext::ValueKind::keep_omit ||
         kind == sumtext::ValueKind::automatic;
}

// The default as SQL writes it: a switch's as a boolean, NULL where there is none.
std::string SqlDefault(const sumtext::OptionAbout& row) {
  if (row.default_value.empty() || row.kind == sumtext::ValueKind::automatic) return "NULL";
  if (IsSwitch(row.kind)) return row.default_value == "false" || row.default_value == "omit" ? "false" : "true";
  std::string quoted(1, '\'');
  quoted.append(row.default_value).push_back('\'');
  return quoted;
}

// "numeric, text" of "amount numeric, words text".
std::string TypesOf(std::string_view inputs) {
  std::string types;
  for (std::size_t at = 0; at < inputs.size();) {
    const std::size_t end = std::min(inputs.find(',', at), inputs.size());
    const std::string_view input = inputs.substr(at, end - at);
    if (!types.empty()) types.append(", ");
    types.append(input.substr(input.find(' ') + 1));
    at = end + 2;
  }
  return types;
}

// One reader: its inputs, the rows as parameters, perhaps OUT parameters, its comment.
void Declare(std::ostringstream& out, const Reader& f, std::span<const sumtext::OptionAbout> rows) {
  std::string types = TypesOf(f.inputs);
  std::string names;
  const bool record = f.returns.starts_with("OUT ");
  out << "\nCREATE FUNCTION " << f.name << "(" << f.inputs;
  for (const sumtext::OptionAbout& row : rows) {
    const std::string_view type = IsSwitch(row.kind) ? "boolean" : "text";
    out << ",\n    \"" << row.name << "\" " << type << " DEFAULT " << SqlDefault(row);
    types.append(", ").append(type);
    if (!names.empty()) names.append(", ");
    names.append(row.name);
  }
  if (record) out << ",\n    " << f.returns;
  out << ")\nRETURNS " << (record ? "record" : f.returns) << "\nAS 'MODULE_PATHNAME', '" << f.name
      << "_sql'\nLANGUAGE C IMMUTABLE PARALLEL SAFE;\n\n";
  out << "COMMENT ON FUNCTION " << f.name << "(" << types << ") IS\n'" << f.about << "; options: " << names << "';\n";
}

std::string Script() {
  std::ostringstream out;
  out << "-- The SQL functions of the sumtext extension: numbers in Russian words. Each takes its\n"
         "-- input, then every option of the library's table of options (docs/utf8.md), in its order\n"
         "-- and under its name; tests/sql_script_test.cpp holds this script to the table.\n"
         "\\echo Use \"CREATE EXTENSION sumtext\" to load this file. \\quit\n";
  for (const Function& f : kFunctions) {
    const std::string name = "sumtext_" + std::string(sumtext::kConversionNames[static_cast<int>(f.conversion)]);
    std::string types(f.input.substr(f.input.find(' ') + 1));
    std::string names;
    out << "\nCREATE FUNCTION " << name << "(" << f.input;
    for (const sumtext::OptionAbout& row : sumtext::options_of(f.conversion)) {
      const std::string_view type = IsSwitch(row.kind) ? "boolean" : "text";
      out << ",\n    \"" << row.name << "\" " << type << " DEFAULT " << SqlDefault(row);
      types.append(", ").append(type);
      if (!names.empty()) names.append(", ");
      names.append(row.name);
    }
    out << ")\nRETURNS text\nAS 'MODULE_PATHNAME', '" << name << f.symbol << "_sql'\nLANGUAGE C " << f.volatility
        << " PARALLEL SAFE;\n\n";
    out << "COMMENT ON FUNCTION " << name << "(" << types << ") IS\n'" << f.about << "; options: " << names << "';\n";
  }
  for (const Reader& f : kReaders) Declare(out, f, sumtext::parse_options_of());
  Declare(out, kCheck, sumtext::options_of(sumtext::Conversion::money));
  return out.str();
}

TEST(SqlScript, DeclaresEveryOptionOfTheTable) {
  std::ifstream in(SUMTEXT_SOURCE_DIR "/postgres/sumtext--1.0.sql", std::ios::binary);
  ASSERT_TRUE(in) << "postgres/sumtext--1.0.sql is missing";
  const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string want = Script();
  if (script != want) {
    std::ofstream("sumtext--1.0.sql", std::ios::binary) << want;
    FAIL() << "postgres/sumtext--1.0.sql is not the script the table of options asks for; the one it asks for is "
              "written to sumtext--1.0.sql in the test's folder";
  }
}

}  // namespace
