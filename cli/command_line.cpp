/*
 * Reads the arguments in two passes. LeadingWords runs before the mode is known, so it searches
 * the options of every mode to step over option values and find the words that may name one.
 * ParseCommandLine then gets the chosen mode's options and the indexes of the words already used,
 * and sorts the rest into options, operands and the first mistake. Both passes share IsOption and
 * FindOption, so they agree on what an option looks like. Operands, the encoding and a mistake's
 * argument are views into args, whose strings must outlive the CommandLine.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <string>

#include "cli/mode.h"
#include "cli/names.h"
#include "cli/quote.h"
#include "cli/whole_number.h"

namespace sumtext::cli {
namespace {

constexpr OptionDef kHelp{"help", 'h', "", "print this help and exit"};
constexpr OptionDef kVersion{"version", 'V', "", "print the version and exit"};
constexpr OptionDef kLineBuffered{"line-buffered", 0, "",
                                  "write each answer as soon as its line is read,\n"
                                  "also into a pipe (for use as a co-process)"};
constexpr OptionDef kEncoding{"encoding", 0, "ENC",
                              "utf8 (default) or cp1251: the encoding of the\n"
                              "numbers read, of the text written and of the\n"
                              "values of options such as --noun"};
// Parser::Take tells these apart by their index here, so a change of order or a new entry must be
// matched there.
constexpr OptionDef kCommon[] = {kEncoding, kLineBuffered, kHelp, kVersion};

// A number below zero ("-5") and a day of a month without its year ("--12-21") are values:
// no option's name begins with a digit.
bool IsOption(std::string_view arg) noexcept {
  if (arg.size() < 2 || arg[0] != '-') return false;
  // The first character after the dashes decides: '1' in "--12-21", 'c' in "-c5". A bare "--"
  // gives '-' and counts as an option, so callers test for it first.
  const char next = arg.size() > 2 && arg[1] == '-' ? arg[2] : arg[1];
  return !IsDigit(next) && next != '.';
}

bool IsAsciiLetter(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The option that arg spells ("--case", "--case=gen", "-c", "-cgen") among the sets given.
const OptionDef* FindOption(std::string_view arg, std::span<const std::span<const OptionDef>> sets) {
  const bool isLong = arg.starts_with("--");
  // For "--case=gen" the '=' is at 6, so 4 characters from index 2 give "case". Without an '=' the
  // count is huge and substr cuts it to the rest of the argument.
  const std::string_view name = isLong ? arg.substr(2, arg.find('=') - 2) : arg.substr(1, 1);
  for (const auto options : sets) {
    const auto it = std::find_if(options.begin(), options.end(), [&](const OptionDef& def) {
      return isLong ? SameName(def.longName, name) : def.shortName == name[0];
    });
    // Earlier sets win. The pointer is to the definition in the underlying array, not to the
    // loop's copy of the span, so it stays valid after the return.
    if (it != options.end()) return &*it;
  }
  return nullptr;
}

// Whether the option arg takes the next argument as its value.
bool TakesNextArgument(const OptionDef* def, std::string_view arg) noexcept {
  if (def == nullptr || !def->TakesValue()) return false;
  // A value is attached after '=' in a long option and right after the letter in a short one. This
  // must match how LongOption and ShortOption read values, or the two passes would disagree on
  // which arguments are values.
  return arg.starts_with("--") ? arg.find('=') == std::string_view::npos : arg.size() == 2;
}

class Parser {
 public:
  Parser(std::span<const char* const> args, std::span<const OptionDef> modeOptions, std::span<const std::size_t> taken)
      : args_(args), sets_{modeOptions, CommonOptions()}, taken_(taken) {}

  CommandLine Parse() {
    bool optionsEnded = false;
    for (next_ = 0; next_ < args_.size();) {
      // Taken before next_ moves on, and counted over all arguments, skipped ones included: index
      // 3 is position 4.
      const int position = 1 + static_cast<int>(next_);
      const bool taken = std::find(taken_.begin(), taken_.end(), next_) != taken_.end();
      const std::string_view arg = args_[next_++];
      if (taken) continue;
      if (!optionsEnded && arg == "--") {
        optionsEnded = true;
      } else if (optionsEnded || !IsOption(arg)) {
        line_.operands.push_back({arg, position});
      } else if (arg.starts_with("--")) {
        LongOption(arg);
      } else {
        ShortOption(arg);
      }
    }
    // line_ is a member, so a plain return would copy it. The move leaves it spent, which makes a
    // Parser good for one Parse.
    return std::move(line_);
  }

 private:
  // "--name", "--name=value" or "--name value".
  void LongOption(std::string_view arg) {
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const OptionDef* def = FindOption(arg, sets_);
    if (def == nullptr) return Note("unknown option ", name, "");
    // When the value is missing, TakeValue notes the mistake and the option is still recorded with
    // an empty value, so check the mistake before using the options.
    if (equals == std::string_view::npos) return Take(*def, TakeValue(*def, arg));
    if (!def->TakesValue()) return Note("option ", name, " takes no value");
    Take(*def, arg.substr(equals + 1));
  }

  // "-c value" or "-cvalue".
  void ShortOption(std::string_view arg) {
    const OptionDef* def = FindOption(arg, sets_);
    // Flags cannot be bundled: "-hV" is refused as a whole, not read as "-h -V".
    if (def == nullptr || (!def->TakesValue() && arg.size() > 2)) return Note("unknown option ", arg, "");
    Take(*def, arg.size() > 2 ? arg.substr(2) : TakeValue(*def, arg));
  }

  // The next argument as the value of def; nothing for a flag, or when there is none.
  std::string_view TakeValue(const OptionDef& def, std::string_view arg) {
    if (!def.TakesValue()) return {};
    if (next_ == args_.size()) {
      Note("option ", arg, " needs a value");
      return {};
    }
    // The next argument is the value whatever it looks like, even "--" or "-x". Moving next_ past
    // it keeps Parse from reading it again.
    return args_[next_++];
  }

  // Keeps the first mistake.
  void Note(std::string before, std::string_view argument, std::string after) {
    if (!line_.mistake) line_.mistake = Mistake{std::move(before), argument, std::move(after)};
  }

  void Take(const OptionDef& def, std::string_view value) {
    // Compared by address with the array's elements, which FindOption returns; kEncoding and the
    // others are separate objects that were copied into it.
    if (&def == &kCommon[0]) {
      line_.encoding = value;
    } else if (&def == &kCommon[1]) {
      line_.lineBuffered = true;
    } else if (&def == &kCommon[2]) {
      line_.help = true;
    } else if (&def == &kCommon[3]) {
      line_.version = true;
    } else {
      line_.options.push_back({&def, std::string(value)});
    }
  }

  std::span<const char* const> args_;
  std::span<const OptionDef> sets_[2];
  std::span<const std::size_t> taken_;
  std::size_t next_ = 0;
  CommandLine line_;
};

}  // namespace

std::string Mistake::Message(bool utf8) const { return before + Quote(argument, utf8) + after; }

std::span<const OptionDef> CommonOptions() noexcept { return kCommon; }

std::vector<std::size_t> LeadingWords(std::span<const char* const> args) {
  // The first match decides whether a value follows, so modes that share an option's spelling must
  // agree on whether it takes one.
  std::vector<std::span<const OptionDef>> sets{CommonOptions()};
  for (const ModeEntry& entry : Modes()) sets.push_back(entry.mode().options);
  std::vector<std::size_t> words;
  for (std::size_t i = 0; i < args.size() && words.size() < 2; ++i) {
    const std::string_view arg = args[i];
    if (arg == "--") break;
    if (IsOption(arg)) {
      const OptionDef* def = FindOption(arg, sets);
      if (def == nullptr) break;  // whether it takes a value is unknown; the parser refuses it
      // Steps over the value, so that in "-c gen money" the word "gen" is not mistaken for a mode.
      if (TakesNextArgument(def, arg)) ++i;
      continue;
    }
    if (arg.empty() || !IsAsciiLetter(arg[0])) break;  // the first number
    words.push_back(i);
  }
  return words;
}

CommandLine ParseCommandLine(std::span<const char* const> args, std::span<const OptionDef> modeOptions,
                             std::span<const std::size_t> taken) {
  return Parser(args, modeOptions, taken).Parse();
}

}  // namespace sumtext::cli
