#include "cli/command_line.h"

#include <algorithm>
#include <string>

namespace sumtext {
namespace {

constexpr OptionDef kHelp{"help", 'h', "", "print this help and exit"};
constexpr OptionDef kVersion{"version", 0, "", "print the version and exit"};
constexpr OptionDef kEncoding{
    "encoding", 0, "ENC",
    "utf8 (default) or cp1251: the encoding of the\n"
    "numbers read, of the text written and of the\n"
    "values of options such as --noun"};
constexpr OptionDef kCommon[] = {kEncoding, kHelp, kVersion};

bool IsOption(std::string_view arg) noexcept {
  if (arg.size() < 2 || arg[0] != '-') return false;
  const char next = arg[1];
  return !(next >= '0' && next <= '9') && next != '.';
}

class Parser {
 public:
  Parser(std::span<const char* const> args, std::span<const OptionDef> modeOptions)
      : args_(args), modeOptions_(modeOptions) {}

  CommandLine Parse(int firstPosition) {
    bool optionsEnded = false;
    for (next_ = 0; next_ < args_.size();) {
      const int position = firstPosition + static_cast<int>(next_);
      const std::string_view arg = args_[next_++];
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
    return std::move(line_);
  }

 private:
  // "--name", "--name=value" or "--name value".
  void LongOption(std::string_view arg) {
    const std::string_view body = arg.substr(2);
    const std::size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const OptionDef* def = Find([&](const OptionDef& s) { return s.longName == name; });
    if (def == nullptr) throw UsageError("unknown option '--" + std::string(name) + "'");
    if (equals == std::string_view::npos) return Take(*def, TakeValue(*def, arg));
    if (!def->TakesValue()) throw UsageError("option '--" + std::string(name) + "' takes no value");
    Take(*def, body.substr(equals + 1));
  }

  // "-c value" or "-cvalue".
  void ShortOption(std::string_view arg) {
    const OptionDef* def = Find([&](const OptionDef& s) { return s.shortName == arg[1]; });
    if (def == nullptr || (!def->TakesValue() && arg.size() > 2)) {
      throw UsageError("unknown option '" + std::string(arg) + "'");
    }
    Take(*def, arg.size() > 2 ? arg.substr(2) : TakeValue(*def, arg));
  }

  // The next argument as the value of def; nothing for a flag.
  std::string_view TakeValue(const OptionDef& def, std::string_view arg) {
    if (!def.TakesValue()) return {};
    if (next_ == args_.size()) throw UsageError("option '" + std::string(arg) + "' needs a value");
    return args_[next_++];
  }

  template <typename Pred>
  const OptionDef* Find(Pred pred) const {
    for (const auto options : {modeOptions_, CommonOptions()}) {
      const auto it = std::find_if(options.begin(), options.end(), pred);
      if (it != options.end()) return &*it;
    }
    return nullptr;
  }

  void Take(const OptionDef& def, std::string_view value) {
    if (def.longName == kHelp.longName) {
      line_.help = true;
    } else if (def.longName == kVersion.longName) {
      line_.version = true;
    } else if (def.longName == kEncoding.longName) {
      line_.encoding = value;
    } else {
      line_.options.push_back({&def, std::string(value)});
    }
  }

  std::span<const char* const> args_;
  std::span<const OptionDef> modeOptions_;
  std::size_t next_ = 0;
  CommandLine line_;
};

}  // namespace

std::span<const OptionDef> CommonOptions() noexcept { return kCommon; }

CommandLine ParseCommandLine(std::span<const char* const> args, int firstPosition,
                             std::span<const OptionDef> modeOptions) {
  return Parser(args, modeOptions).Parse(firstPosition);
}

}  // namespace sumtext
