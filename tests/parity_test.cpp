// Every front gives what the C++ interface gives, for every option of every conversion: each
// row of the table of options, with its example and its default, over a few inputs, through
// the C interface, the command as a process, Python in a child process when the package is
// installed (SUMTEXT_PYTHON names its interpreter), and the JavaScript module in Node.js when
// SUMTEXT_JS_MODULE names its index.js. The cases come from the table alone, an example with
// the options it needs beside it (forms with the noun's gender), so a new option is covered
// without a change here; a front answers with the same text, or refuses with the same kind of
// error.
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
#include "sumtext/parse.h"
#include "sumtext/sumtext.h"
#include "sumtext/sumtext_c.h"

namespace {

using sumtext::Conversion;
using sumtext::ErrorKind;

// A front's answer: the text, or the kind of its refusal.
struct Answer {
  std::optional<std::string> text;
  ErrorKind kind = ErrorKind::invalid_argument;

  bool operator==(const Answer& other) const { return text == other.text && (text.has_value() || kind == other.kind); }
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
  out << sumtext::kConversionNames[static_cast<int>(c.conversion)] << " '" << c.input << "'";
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
    case Conversion::cardinal: return {"1", "2", "22", "150", "1000", "-5"};
    case Conversion::ordinal: return {"2", "21"};
    case Conversion::money: return {"45", "1234.56", "-1.5"};
    case Conversion::fraction: return {"12,5", "1,5", "5", "2/3", "1 1/2"};
    case Conversion::date: return {"2026-12-21", "2000"};
    case Conversion::time: return {"17:30", "0:00:05", "24:30"};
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
    case Conversion::time: return Core<sumtext::TimeOptions>(c, [&](const auto& o) { return sumtext::time(in, o); });
  }
  return {};
}

// The answer of a C call: the text of its length, or the kind of its code.
Answer FromC(ptrdiff_t n, const char* text) {
  if (n >= 0) return {std::string(text, static_cast<std::size_t>(n)), {}};
  return {std::nullopt, n == SUMTEXT_EINVAL   ? ErrorKind::invalid_argument
                        : n == SUMTEXT_EINPUT ? ErrorKind::invalid_input
                                              : ErrorKind::out_of_range};
}

// The case's settings as the C interface takes them; they view the case's strings.
std::vector<sumtext_option> OptionsInC(const Case& c) {
  std::vector<sumtext_option> options;
  for (const Setting& s : c.settings) options.push_back({s.name.c_str(), s.value.c_str()});
  return options;
}

Answer OfC(const Case& c) {
  const std::vector<sumtext_option> options = OptionsInC(c);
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
    case Conversion::time: n = sumtext_time_with(in, o, count, text, sizeof text); break;
  }
  return FromC(n, text);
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

// The command's line, or the kind its status tells: a usage error (an option) or an input it
// could not read.
Answer FromCommand(const Process& p) {
  if (p.status == 0 && !p.out.empty() && p.out.back() == '\n') return {p.out.substr(0, p.out.size() - 1), {}};
  return {std::nullopt, p.status == 2 ? ErrorKind::invalid_argument : ErrorKind::invalid_input};
}

// The command's answer; its statuses tell a usage error (an option) from a number it could not
// write, so its refusals compare as invalid_argument or not.
Answer OfCommand(const Case& c) {
  std::string command = SUMTEXT_CLI_PATH " " + std::string(sumtext::kConversionNames[static_cast<int>(c.conversion)]);
  for (const Setting& s : c.settings) {
    for (const std::string& arg : CommandOption(c.conversion, s)) command.append(" ").append(ShellQuoted(arg));
  }
  command.append(" -- ").append(ShellQuoted(c.input)).append(" 2>/dev/null");
  return FromCommand(RunShell(command));
}

Answer AsTheCommandTells(Answer a) {
  if (!a.text && a.kind == ErrorKind::out_of_range) a.kind = ErrorKind::invalid_input;
  return a;
}

// Reading words back is held to the same: every row of the options of reading, over the
// words the writers give for those inputs, in C, the command, Python and JavaScript.

// Words to read back: what the writers give for the inputs of each conversion, and words that
// mix genders, which only lenient reading takes.
std::vector<Case> ReadingCases() {
  std::vector<Case> cases;
  for (const Conversion conversion : sumtext::kReadKinds) {
    std::vector<std::string> texts{"два тысячи"};
    for (const std::string& input : InputsOf(conversion)) {
      const Answer written = OfCpp({conversion, input, {{"case", "gen"}}});
      if (written.text) texts.push_back(*written.text);
    }
    for (const sumtext::OptionAbout& row : sumtext::parse_options_of()) {
      for (const std::string_view value : {row.example, row.default_value}) {
        for (const std::string& text : texts) {
          cases.push_back({conversion, text, SettingsOf(row, value)});
        }
      }
    }
  }
  return cases;
}

Answer ReadInCpp(const Case& c) {
  try {
    sumtext::ParseOptions options;
    for (const Setting& s : c.settings) sumtext::set_option(options, s.name, s.value);
    return {sumtext::parse_as(c.conversion, c.input, options).value, {}};
  } catch (const sumtext::Error& e) {
    return {std::nullopt, e.kind()};
  }
}

Answer ReadInC(const Case& c) {
  const std::vector<sumtext_option> options = OptionsInC(c);
  char text[256];
  const ptrdiff_t n = sumtext_parse(static_cast<int>(c.conversion), c.input.data(), c.input.size(), options.data(),
                                    options.size(), text, sizeof text);
  return FromC(n, text);
}

// The command reads the words with --kind and each option of reading, a switch, as its flag.
Answer ReadInCommand(const Case& c) {
  std::string command =
      SUMTEXT_CLI_PATH " parse --kind " + std::string(sumtext::kConversionNames[static_cast<int>(c.conversion)]);
  for (const Setting& s : c.settings) command.append(s.value == "true" ? " --" : " --no-").append(s.name);
  command.append(" -- ").append(ShellQuoted(c.input)).append(" 2>/dev/null");
  return FromCommand(RunShell(command));
}

TEST(Parity, EveryFrontReadsWordsBackAsCppDoes) {
  for (const Case& c : ReadingCases()) {
    const Answer want = ReadInCpp(c);
    EXPECT_EQ(ReadInC(c), want) << c;
    EXPECT_EQ(ReadInCommand(c), AsTheCommandTells(want)) << c;
  }
}

// A parity of refusals alone proves little: every example, with the options it needs beside
// it, writes a text for one of the inputs of its conversion at least (a collective numeral
// for 2, «полтораста» for 150).
bool WritesText(Conversion conversion, const std::vector<Setting>& settings) {
  for (const std::string& input : InputsOf(conversion)) {
    if (OfCpp({conversion, input, settings}).text) return true;
  }
  return false;
}

TEST(Parity, EveryExampleWritesText) {
  for (std::size_t c = 0; c < std::size(sumtext::kConversionNames); ++c) {
    const auto conversion = static_cast<Conversion>(c);
    for (const sumtext::OptionAbout& row : sumtext::options_of(conversion)) {
      const std::vector<Setting> settings = SettingsOf(row, row.example);
      EXPECT_TRUE(WritesText(conversion, settings)) << Case{conversion, "any input", settings};
    }
  }
}

// What a driver script prints for each line of input, run by interpreter with argument after it.
std::vector<std::string> ScriptLines(const std::string& interpreter, std::string_view script,
                                     const std::string& script_name, const std::string& argument,
                                     const std::string& input) {
  const std::string dir = ::testing::TempDir();
  std::ofstream(dir + script_name) << script;
  std::ofstream(dir + "parity_cases.txt") << input;
  const Process p = RunShell(ShellQuoted(interpreter) + " " + ShellQuoted(dir + script_name) + " " + argument + " < " +
                             ShellQuoted(dir + "parity_cases.txt"));
  EXPECT_EQ(p.status, 0) << p.out;
  std::vector<std::string> lines;
  std::istringstream out(p.out);
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  return lines;
}

// The lines a reading driver reads: "conversion\twords" and then "\tname\tvalue" for each
// setting.
std::string ReadingInput(const std::vector<Case>& cases) {
  std::ostringstream input;
  for (const Case& c : cases) {
    input << sumtext::kConversionNames[static_cast<int>(c.conversion)] << '\t' << c.input;
    for (const Setting& s : c.settings) input << '\t' << s.name << '\t' << s.value;
    input << '\n';
  }
  return input.str();
}

// What the driver prints for each line of input, run by the interpreter SUMTEXT_PYTHON names;
// nullopt when none is named.
std::optional<std::vector<std::string>> PythonLines(std::string_view driver, const std::string& input) {
  const char* python = std::getenv("SUMTEXT_PYTHON");
  if (python == nullptr || *python == '\0') return std::nullopt;
  return ScriptLines(python, driver, "parity_driver.py", "", input);
}

// Python's answer of a driver's line: "=text", or "!" for sumtext.Error, whose kind Python does
// not tell, so it stands for the one wanted.
Answer FromPython(const std::string& line, const Answer& want) {
  return line.starts_with("=") ? Answer{line.substr(1), {}} : Answer{std::nullopt, want.kind};
}

// Python gives each reader's value in its own type; the driver writes it as the library does.
constexpr std::string_view kPythonReadingDriver = R"(
import datetime, sys, sumtext
for line in sys.stdin.read().splitlines():
    conversion, words, *settings = line.split("\t")
    switches = {settings[i]: settings[i + 1] == "true" for i in range(0, len(settings), 2)}
    try:
        got = getattr(sumtext, "parse_" + conversion)(words, **switches)
    except sumtext.Error:
        print("!")
        continue
    if isinstance(got, tuple):
        got = f"{got[0]} {got[1]}"
    print("=" + (got.isoformat() if isinstance(got, datetime.date) else str(got)))
)";

TEST(Parity, PythonReadsWordsBackAsCppDoes) {
  const std::vector<Case> cases = ReadingCases();
  const auto lines = PythonLines(kPythonReadingDriver, ReadingInput(cases));
  if (!lines) GTEST_SKIP() << "SUMTEXT_PYTHON names no interpreter with sumtext installed";
  ASSERT_EQ(lines->size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Answer want = ReadInCpp(cases[i]);
    EXPECT_EQ(FromPython((*lines)[i], want), want) << cases[i];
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

// Runs a driver script of another front over the cases, given to it as lines "conversion\t
// input" and then "\tname\tvalue\tswitch" for each setting (switch "1" for an option whose
// value the front takes as a boolean), and returns the line it printed for each; none when it
// failed.
std::vector<std::string> DriverLines(const std::string& interpreter, std::string_view script,
                                     const std::string& script_name, const std::string& argument,
                                     const std::vector<Case>& cases) {
  const std::string dir = ::testing::TempDir();
  std::ofstream(dir + script_name) << script;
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
  const Process p = RunShell(ShellQuoted(interpreter) + " " + ShellQuoted(dir + script_name) + " " + argument + " < " +
                             ShellQuoted(dir + "parity_cases.txt"));
  if (p.status != 0) {
    ADD_FAILURE() << script_name << " failed: " << p.out;
    return {};
  }
  std::vector<std::string> out;
  std::istringstream printed(p.out);
  for (std::string line; std::getline(printed, line);) out.push_back(line);
  return out;
}

// The Python side of the cases: a script that converts each line with the keywords the options
// have in Python and prints the text or the error's class.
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
  if (python == nullptr || *python == '\0')
    GTEST_SKIP() << "SUMTEXT_PYTHON names no interpreter with sumtext installed";
  const std::vector<Case> cases = Cases();
  const std::vector<std::string> lines = DriverLines(python, kPythonDriver, "parity_driver.py", "", cases);
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::string& line = lines[i];
    const Answer want = OfCpp(c);
    // Python's refusals are all sumtext.Error; its text must be the same.
    const Answer got = line.starts_with("=") ? Answer{line.substr(1), {}} : Answer{std::nullopt, want.kind};
    EXPECT_EQ(got, want) << c;
  }
}

// The JavaScript side: the same lines through the module, each setting a member of the options
// object, a switch's value as a boolean (null for "auto"), and a refusal as the kind of its
// SumtextError.
constexpr std::string_view kJavaScriptDriver = R"(
const sumtext = await import(process.argv[2]);
const switches = { true: true, false: false, keep: true, omit: false, auto: null };
let input = '';
for await (const chunk of process.stdin) input += chunk;
for (const line of input.split('\n').filter((l) => l !== '')) {
  const [conversion, given, ...settings] = line.split('\t');
  const argument = conversion === 'cardinal' || conversion === 'ordinal' ? BigInt(given) : given;
  const options = {};
  for (let i = 0; i < settings.length; i += 3) {
    const [name, value, isSwitch] = settings.slice(i, i + 3);
    options[name] = isSwitch === '1' ? switches[value] : value;
  }
  try {
    console.log('=' + sumtext[conversion](argument, options));
  } catch (e) {
    if (!(e instanceof sumtext.SumtextError)) throw e;
    console.log('!' + e.kind);
  }
}
)";

ErrorKind KindNamed(std::string_view name) {
  if (name == "invalid_input") return ErrorKind::invalid_input;
  if (name == "out_of_range") return ErrorKind::out_of_range;
  return ErrorKind::invalid_argument;
}

TEST(Parity, JavaScriptGivesWhatCppGives) {
  const char* module = std::getenv("SUMTEXT_JS_MODULE");
  if (module == nullptr || *module == '\0') GTEST_SKIP() << "SUMTEXT_JS_MODULE names no installed sumtext/index.js";
  const std::vector<Case> cases = Cases();
  const std::vector<std::string> lines =
      DriverLines("node", kJavaScriptDriver, "parity_driver.mjs", ShellQuoted(std::string("file://") + module), cases);
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::string& line = lines[i];
    const Answer got =
        line.starts_with("=") ? Answer{line.substr(1), {}} : Answer{std::nullopt, KindNamed(line.substr(1))};
    EXPECT_EQ(got, OfCpp(c)) << c;
  }
}

// JavaScript gives each reader's value in its own type; the driver writes it as the library
// does, and a refusal as the kind of its SumtextError.
constexpr std::string_view kJavaScriptReadingDriver = R"(
const sumtext = await import(process.argv[2]);
let input = '';
for await (const chunk of process.stdin) input += chunk;
for (const line of input.split('\n').filter((l) => l !== '')) {
  const [conversion, words, ...settings] = line.split('\t');
  const read = sumtext['parse' + conversion[0].toUpperCase() + conversion.slice(1)];
  const options = {};
  for (let i = 0; i < settings.length; i += 2) options[settings[i]] = settings[i + 1] === 'true';
  try {
    const got = read(words, options);
    console.log('=' + (typeof got === 'object' ? `${got.amount} ${got.currency}` : String(got)));
  } catch (e) {
    if (!(e instanceof sumtext.SumtextError)) throw e;
    console.log('!' + e.kind);
  }
}
)";

TEST(Parity, JavaScriptReadsWordsBackAsCppDoes) {
  const char* module = std::getenv("SUMTEXT_JS_MODULE");
  if (module == nullptr || *module == '\0') GTEST_SKIP() << "SUMTEXT_JS_MODULE names no installed sumtext/index.js";
  const std::vector<Case> cases = ReadingCases();
  const std::vector<std::string> lines = ScriptLines("node", kJavaScriptReadingDriver, "parity_driver.mjs",
                                                     ShellQuoted(std::string("file://") + module), ReadingInput(cases));
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string& line = lines[i];
    const Answer got =
        line.starts_with("=") ? Answer{line.substr(1), {}} : Answer{std::nullopt, KindNamed(line.substr(1))};
    EXPECT_EQ(got, ReadInCpp(cases[i])) << cases[i];
  }
}

}  // namespace
