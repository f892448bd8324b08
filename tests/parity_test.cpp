// Every front gives what the C++ interface gives, for every option of every conversion: each
// row of the table of options, with its example and its default, over a few inputs, through
// the C interface, the command as a process, and Python in a child process when the package
// is installed (SUMTEXT_PYTHON names its interpreter). The cases come from the table alone,
// an example with the options it needs beside it (forms with the noun's gender), so a new
// option is covered without a change here; a front answers with the same text, or refuses
// with the same kind of error.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sumtext/options.h"
#include "sumtext/sumtext.h"
#include "sumtext/sumtext_c.h"

namespace {

using sumtext::Conversion;
using sumtext::ErrorKind;

// A front's answer: the text, or the kind of its refusal.
struct Answer {
  std::optional<std::string> text;
  ErrorKind kind = ErrorKind::invalid_argument;

  bool operator==(const Answer& other) const {
    return text == other.text && (text.has_value() || kind == other.kind);
  }
};

std::ostream& operator<<(std::ostream& out, const Answer& a) {
  return a.text ? out << '"' << *a.text << '"' : out << "error of kind " << static_cast<int>(a.kind);
}

struct Setting {
  std::string name;
  std::string value;
};

struct Case {
  Conversion conversion;
  std::string input;
  std::vector<Setting> settings;  // the option of the row first, then those its example needs
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
  out << sumtext::kConversionNames[static_cast<int>(c.conversion)] << " " << c.input;
  for (const Setting& s : c.settings) out << " " << s.name << "=" << s.value;
  return out;
}

// The row's option set to value, and with its example the options the example needs.
std::vector<Setting> SettingsOf(const sumtext::OptionAbout& row, std::string_view value) {
  std::vector<Setting> settings{{std::string(row.name), std::string(value)}};
  if (value != row.example) return settings;
  for (const std::string_view need : row.example_needs) {
    if (need.empty()) continue;
    const std::size_t equals = need.find('=');
    settings.push_back({std::string(need.substr(0, equals)), std::string(need.substr(equals + 1))});
  }
  return settings;
}

// The inputs of each conversion: ordinary ones, and one below zero, where options decide
// between words and a refusal.
std::vector<std::string> InputsOf(Conversion c) {
  switch (c) {
    case Conversion::cardinal: return {"1", "22", "1000", "-5"};
    case Conversion::ordinal: return {"2", "21"};
    case Conversion::money: return {"45", "1234.56", "-1.5"};
    case Conversion::fraction: return {"12,5", "5"};
    case Conversion::date: return {"2026-12-21", "2000"};
  }
  return {};
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (std::size_t c = 0; c < std::size(sumtext::kConversionNames); ++c) {
    const auto conversion = static_cast<Conversion>(c);
    for (const sumtext::OptionAbout& row : sumtext::options_of(conversion)) {
      std::vector<std::string_view> values{row.example};
      if (!row.default_value.empty()) values.push_back(row.default_value);
      for (const std::string_view value : values) {
        for (const std::string& input : InputsOf(conversion)) {
          cases.push_back({conversion, input, SettingsOf(row, value)});
        }
      }
    }
  }
  return cases;
}

template <typename Options, typename Convert>
Answer Core(const Case& c, Convert convert) {
  try {
    Options options;
    for (const Setting& s : c.settings) sumtext::set_option(options, s.name, s.value);
    return {convert(options), {}};
  } catch (const sumtext::Error& e) {
    return {std::nullopt, e.kind()};
  }
}

Answer OfCpp(const Case& c) {
  const std::string& in = c.input;
  switch (c.conversion) {
    case Conversion::cardinal:
      return Core<sumtext::CardinalOptions>(c, [&](const auto& o) { return sumtext::cardinal(std::stoll(in), o); });
    case Conversion::ordinal:
      return Core<sumtext::OrdinalOptions>(c, [&](const auto& o) { return sumtext::ordinal(std::stoll(in), o); });
    case Conversion::money: return Core<sumtext::MoneyOptions>(c, [&](const auto& o) { return sumtext::money(in, o); });
    case Conversion::fraction:
      return Core<sumtext::FractionOptions>(c, [&](const auto& o) { return sumtext::fraction(in, o); });
    case Conversion::date: return Core<sumtext::DateOptions>(c, [&](const auto& o) { return sumtext::date(in, o); });
  }
  return {};
}

Answer OfC(const Case& c) {
  std::vector<sumtext_option> options;
  for (const Setting& s : c.settings) options.push_back({s.name.c_str(), s.value.c_str()});
  const sumtext_option* o = options.data();
  const std::size_t count = options.size();
  char text[1024];
  ptrdiff_t n = 0;
  const char* in = c.input.c_str();
  switch (c.conversion) {
    case Conversion::cardinal: n = sumtext_cardinal_with(std::stoll(c.input), o, count, text, sizeof text); break;
    case Conversion::ordinal: n = sumtext_ordinal_with(std::stoll(c.input), o, count, text, sizeof text); break;
    case Conversion::money: n = sumtext_money_with(in, o, count, text, sizeof text); break;
    case Conversion::fraction: n = sumtext_fraction_with(in, o, count, text, sizeof text); break;
    case Conversion::date: n = sumtext_date_with(in, o, count, text, sizeof text); break;
  }
  if (n >= 0) return {std::string(text, static_cast<std::size_t>(n)), {}};
  return {std::nullopt, n == SUMTEXT_EINVAL   ? ErrorKind::invalid_argument
                        : n == SUMTEXT_EINPUT ? ErrorKind::invalid_input
                                              : ErrorKind::out_of_range};
}

const sumtext::OptionAbout& RowOf(Conversion conversion, const Setting& s) {
  for (const auto& row : sumtext::options_of(conversion)) {
    if (row.name == s.name) return row;
  }
  throw std::logic_error("no row " + s.name);
}

bool IsSwitch(sumtext::ValueKind kind) {
  return kind == sumtext::ValueKind::boolean || kind == sumtext::ValueKind::automatic;
}

// The command's spelling of an option: --NAME with '-' for '_', a value after it; a switch
// as the flag --NAME or --no-NAME, and nothing for an automatic one left "auto".
std::vector<std::string> CommandOption(Conversion conversion, const Setting& s) {
  std::string flag = "--" + s.name;
  for (char& ch : flag) ch = ch == '_' ? '-' : ch;
  if (!IsSwitch(RowOf(conversion, s).kind)) return {flag, s.value};
  if (s.value == "auto") return {};
  return {s.value == "true" ? flag : "--no-" + flag.substr(2)};
}

std::string ShellQuoted(std::string_view text) {
  std::string out(1, '\'');
  for (const char ch : text) {
    if (ch == '\'') {
      out.append("'\\''");
    } else {
      out.push_back(ch);
    }
  }
  out.push_back('\'');
  return out;
}

struct Process {
  int status;
  std::string out;
};

Process RunShell(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, {}};
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The command's answer; its statuses tell a usage error (an option) from a number it could not
// write, so its refusals compare as invalid_argument or not.
Answer OfCommand(const Case& c) {
  std::string command = SUMTEXT_CLI_PATH " " + std::string(sumtext::kConversionNames[static_cast<int>(c.conversion)]);
  for (const Setting& s : c.settings) {
    for (const std::string& arg : CommandOption(c.conversion, s)) command.append(" ").append(ShellQuoted(arg));
  }
  command.append(" -- ").append(ShellQuoted(c.input)).append(" 2>/dev/null");
  const Process p = RunShell(command);
  if (p.status == 0 && !p.out.empty() && p.out.back() == '\n') return {p.out.substr(0, p.out.size() - 1), {}};
  return {std::nullopt, p.status == 2 ? ErrorKind::invalid_argument : ErrorKind::invalid_input};
}

Answer AsTheCommandTells(Answer a) {
  if (!a.text && a.kind == ErrorKind::out_of_range) a.kind = ErrorKind::invalid_input;
  return a;
}

// A parity of refusals alone proves little: every example, with the options it needs beside
// it, writes a text for the first input of its conversion.
TEST(Parity, EveryExampleWritesText) {
  for (std::size_t c = 0; c < std::size(sumtext::kConversionNames); ++c) {
    const auto conversion = static_cast<Conversion>(c);
    for (const sumtext::OptionAbout& row : sumtext::options_of(conversion)) {
      const Case example{conversion, InputsOf(conversion).front(), SettingsOf(row, row.example)};
      EXPECT_TRUE(OfCpp(example).text.has_value()) << example;
    }
  }
}

TEST(Parity, TheCInterfaceGivesWhatCppGives) {
  for (const Case& c : Cases()) {
    EXPECT_EQ(OfC(c), OfCpp(c)) << c;
  }
}

TEST(Parity, TheCommandGivesWhatCppGives) {
  for (const Case& c : Cases()) {
    EXPECT_EQ(OfCommand(c), AsTheCommandTells(OfCpp(c))) << c;
  }
}

// The Python side of the cases: a script that converts each line "conversion\tinput" and
// then "\tname\tvalue\tswitch" for each option, with the keywords the options have in
// Python, and prints the text or the error's class.
constexpr std::string_view kPythonDriver = R"(
import sys, sumtext
SWITCHES = {"true": True, "false": False, "keep": True, "omit": False, "auto": None}
for line in sys.stdin.read().splitlines():
    conversion, given, *settings = line.split("\t")
    function = getattr(sumtext, conversion)
    argument = int(given) if conversion in ("cardinal", "ordinal") else given
    keywords = {}
    for i in range(0, len(settings), 3):
        name, value, switch = settings[i:i + 3]
        keywords[name] = SWITCHES[value] if switch == "1" else value
    try:
        print("=" + function(argument, **keywords))
    except sumtext.Error:
        print("!")
)";

TEST(Parity, PythonGivesWhatCppGives) {
  const char* python = std::getenv("SUMTEXT_PYTHON");
  if (python == nullptr || *python == '\0') GTEST_SKIP() << "SUMTEXT_PYTHON names no interpreter with sumtext installed";
  const std::vector<Case> cases = Cases();
  const std::string dir = ::testing::TempDir();
  std::ofstream(dir + "parity_driver.py") << kPythonDriver;
  std::ofstream lines(dir + "parity_cases.txt");
  for (const Case& c : cases) {
    lines << sumtext::kConversionNames[static_cast<int>(c.conversion)] << '\t' << c.input;
    for (const Setting& s : c.settings) {
      const auto kind = RowOf(c.conversion, s).kind;
      lines << '\t' << s.name << '\t' << s.value << '\t'
            << (IsSwitch(kind) || kind == sumtext::ValueKind::keep_omit ? "1" : "0");
    }
    lines << '\n';
  }
  lines.close();
  const Process p = RunShell(ShellQuoted(python) + " " + ShellQuoted(dir + "parity_driver.py") + " < " +
                        ShellQuoted(dir + "parity_cases.txt"));
  ASSERT_EQ(p.status, 0) << p.out;
  std::istringstream out(p.out);
  std::string line;
  for (const Case& c : cases) {
    ASSERT_TRUE(std::getline(out, line));
    const Answer want = OfCpp(c);
    // Python's refusals are all sumtext.Error; its text must be the same.
    const Answer got = line.starts_with("=") ? Answer{line.substr(1), {}} : Answer{std::nullopt, want.kind};
    EXPECT_EQ(got, want) << c;
  }
}

}  // namespace
