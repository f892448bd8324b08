// Fuzzes the command's --noun and --unit with arbitrary values in either encoding, as far as
// the words they give.
//
// Input: the case byte (taken modulo six), an encoding byte (bit 0: Windows-1251), then the
// value of --noun and the value of --unit, separated by a NUL byte; an empty value is not given.
//
// Properties:
// - The converter is made, or UsageError names --noun or --unit first, shortly and without a
//   control byte.
// - A converter made converts 0, 1, 2, 5 and 21 without an error of its options, and its text
//   holds no line break.
// - With --noun alone in the nominative, the noun follows five as its third form, or as the
//   one form given.
#include <algorithm>
#include <string>
#include <vector>

#include "cli/encoding.h"
#include "cli/mode.h"
#include "cli/option_table.h"
#include "cli/options.h"
#include "fuzz/check.h"
#include "sumtext/sumtext.h"

namespace {

using namespace sumtext::cli;

const OptionDef& Def(std::string_view longName) {
  const auto options = ConversionOptions(sumtext::Conversion::cardinal);
  return *std::find_if(options.begin(), options.end(), [&](const OptionDef& def) { return def.longName == longName; });
}

// The third of the forms parted by commas, or the one form when there is one, without the
// spaces around it.
std::string FormAfterFive(std::string_view noun) {
  std::vector<std::string_view> forms;
  for (std::size_t start = 0;;) {
    const std::size_t comma = std::min(noun.find(',', start), noun.size());
    forms.push_back(noun.substr(start, comma - start));
    if (comma == noun.size()) break;
    start = comma + 1;
  }
  std::string_view form = forms.size() == 1 ? forms[0] : forms[2];
  while (form.starts_with(' ')) form.remove_prefix(1);
  while (form.ends_with(' ')) form.remove_suffix(1);
  return std::string(form);
}

void CheckConverter(const Converter& converter, Encoding encoding, const std::string& noun, bool alone) {
  for (const char* number : {"0", "1", "2", "5", "21"}) {
    std::string out;
    try {
      converter.ConvertTo(number, out);
    } catch (const sumtext::Error& e) {
      fuzz::Require(e.kind() != sumtext::ErrorKind::invalid_argument, "accepted options refuse no number", e.what());
      continue;
    }
    fuzz::Require(out.find_first_of("\r\n") == std::string::npos, "one number gives one line", out);
    if (alone && std::string_view(number) == "5") {
      std::string scratch;
      const std::string want = "пять " + FormAfterFive(AsUtf8(encoding, noun, scratch));
      fuzz::Require(out == want || want == "пять ", "the noun follows five in its third form", out);
    }
  }
}

constexpr std::string_view kNamed[] = {"--noun: ", "--unit: ", "--noun '", "--unit '"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  static constexpr const char* kCases[] = {"nom", "gen", "acc", "dat", "ins", "pre"};
  const char* grammaticalCase = kCases[input.Take<uint8_t>() % 6];
  const Encoding encoding = (input.Take<uint8_t>() & 1) != 0 ? Encoding::kCp1251 : Encoding::kUtf8;
  const std::string_view rest = input.Rest();
  const std::size_t nul = std::min(rest.find('\0'), rest.size());
  const std::string noun(rest.substr(0, nul));
  const std::string unit(nul < rest.size() ? rest.substr(nul + 1) : std::string_view());

  std::vector<GivenOption> given{{&Def("case"), grammaticalCase}};
  if (!noun.empty()) given.push_back({&Def("noun"), noun});
  if (!unit.empty()) given.push_back({&Def("unit"), unit});
  try {
    const Settings settings(given, encoding);
    const auto converter = CardinalMode().make(settings);
    CheckConverter(*converter, encoding, noun, !noun.empty() && unit.empty() && grammaticalCase == kCases[0]);
  } catch (const UsageError& e) {
    const std::string_view message = e.what();
    // "--unit: …", or once where the core's message begins with it: "--unit 'попугай' is not …".
    const bool named = std::any_of(std::begin(kNamed), std::end(kNamed),
                                   [&](std::string_view start) { return message.starts_with(start); });
    fuzz::Require(named, "the refusal names its option", message);
    fuzz::Require(message.size() < 600, "a refusal is short", message);
    fuzz::Require(std::none_of(message.begin(), message.end(),
                               [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
                  "a refusal holds no control byte", message);
  }
  return 0;
}
