// The parse mode: Russian words read back as the number they say, one line for each.
#include <memory>
#include <string>

#include "cli/conversion.h"
#include "cli/mode.h"
#include "cli/names.h"
#include "cli/option_table.h"
#include "sumtext/parse.h"
#include "sumtext/quote.h"

namespace sumtext::cli {
namespace {

// KindOf finds the option by this same constant, so the table and the lookup cannot drift apart.
constexpr std::string_view kKindName = "kind";

// The enumerator's value is the index, so kConversionNames must keep the order of Conversion.
constexpr std::string_view NameOf(sumtext::Conversion kind) {
  return sumtext::kConversionNames[static_cast<std::size_t>(kind)];
}

// What --kind takes, the core's names of the conversions it reads, made at compile time.
constexpr HelpText kKindHelp = [] {
  HelpText help;
  help.Words("what the words say (default cardinal):");
  for (const sumtext::Conversion kind : sumtext::kReadKinds) help.Words(NameOf(kind));
  return help;
}();

// Neither entry names a core option: KindOf and VerboseOf read them instead. VerboseOf takes the
// flag's name from kOwn[1], so the order of the entries matters.
constexpr OptionDef kOwn[] = {
    {kKindName, 'k', "KIND", kKindHelp.view()},
    {"verbose", 'v', "", "after the value, the cases, genders, number and\nnoun read, tab-separated"},
};

// The conversion --kind names, by the core's names of the conversions it reads.
sumtext::Conversion KindOf(const Settings& settings) {
  // Cardinal stands when --kind is not given. When it is given more than once the last one wins,
  // yet each is checked, so a bad kind is rejected even if a good one follows.
  auto kind = sumtext::Conversion::cardinal;
  for (const Settings::Value& value : settings.Values()) {
    if (value.def->longName != kKindName) continue;
    bool found = false;
    for (const sumtext::Conversion readable : sumtext::kReadKinds) {
      if (found) break;
      found = SameName(NameOf(readable), value.utf8);
      if (found) kind = readable;
    }
    if (found) continue;
    // The message quotes the value and lists every readable kind. Reject does not return: it
    // raises UsageError, so kind is never returned for an unknown name.
    std::string why = sumtext::quote(value.utf8) + " is not a kind; the kinds:";
    for (const sumtext::Conversion readable : sumtext::kReadKinds) why.append(" ").append(NameOf(readable));
    settings.Reject(value, why);
  }
  return kind;
}

// Being present is enough, as the flag takes no value; repeating it changes nothing.
bool VerboseOf(const Settings& settings) {
  for (const Settings::Value& value : settings.Values()) {
    if (value.def->longName == kOwn[1].longName) return true;
  }
  return false;
}

class ParseConverter : public Converter {
 public:
  // KindOf can raise UsageError, so a wrong --kind stops the construction before any words are
  // read.
  explicit ParseConverter(const Settings& settings)
      : options_(settings, [](const sumtext::ParseOptions&) {}),
        kind_(KindOf(settings)),
        verbose_(VerboseOf(settings)) {}

  // parse_as runs before out is touched, so words it refuses with an exception leave out as it
  // was. The tab and the reading follow only with --verbose.
  void ConvertTo(std::string_view words, std::string& out) const override {
    const sumtext::ParsedValue parsed = sumtext::parse_as(kind_, words, options_.Get());
    out += parsed.value;
    if (!verbose_) return;
    out += '\t';
    out += sumtext::describe_reading(parsed.reading);
  }

 private:
  Filled<sumtext::ParseOptions> options_;
  sumtext::Conversion kind_;
  bool verbose_;
};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<ParseConverter>(settings); }

}  // namespace

// The about text is set because the sentence the usage otherwise builds says "in Russian words",
// which is the wrong direction for this mode.
const Mode& ParseMode() {
  static const Mode kMode{.summary = "Russian words read back as numbers: 21, 1234.56 RUB, 2026-12-21",
                          .operand = "WORDS",
                          .options = ParseOptions(kOwn),
                          .make = &Make,
                          .about =
                              "Reads each WORDS as the number they say and writes its value, one line for "
                              "each: 21, -5, 1234.56 RUB, 12.5, 2026-12-21. With no WORDS, reads standard "
                              "input, one text a line. A text that is not a number is its line's error, "
                              "naming the first word that does not fit."};
  return kMode;
}

}  // namespace sumtext::cli
