// cli/options.h — the options a conversion mode accepts, and the values the user gave them.
//
//   constexpr sumtext::cli::OptionDef kCase{"case", 'c', "CASE", "the case of the words", "case"};
//   const sumtext::cli::Settings settings(given, sumtext::cli::Encoding::kUtf8);
//   for (const auto& value : settings.Values()) ...   // "case" "gen", in the order given
//
// Values are kept in UTF-8, whatever encoding the user types in, as the core reads them.
// Messages of UsageError are in the user's encoding.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/encoding.h"

namespace sumtext::cli {

// The command line was wrong: the message says how; the command prints it with a short usage.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An old spelling of an option's value and the value of the core's it stands for.
struct ValueAlias {
  std::string_view spelling;  // "digits"
  std::string_view value;     // "accounting"
};

// One option: "-c, --case CASE". A flag has an empty valueName and takes no value.
struct OptionDef {
  std::string_view longName;
  char shortName = 0;  // 0 when there is no one-letter spelling
  std::string_view valueName;
  std::string_view help;                    // UTF-8, for --help
  std::string_view option = {};             // the core's option it sets ("zero_minor"); empty for the command's own
  std::string_view implied = {};            // for a flag, the value it gives: "true", "false"
  std::span<const ValueAlias> values = {};  // old spellings of values, read before the core's

  bool TakesValue() const noexcept { return !valueName.empty(); }
};

// An option as it stood on the command line, its value still in the user's encoding.
struct GivenOption {
  const OptionDef* def = nullptr;
  std::string value;
};

// The values of the options, in UTF-8, in the order given.
class Settings {
 public:
  struct Value {
    const OptionDef* def;
    std::string utf8;  // the value the core's option reads: a flag's implied one, an alias's
  };

  // Raises UsageError naming the option when a value cannot be converted, holds a control
  // character, or in Windows-1251 holds the one byte that is no character there.
  Settings(std::span<const GivenOption> given, Encoding encoding);

  std::span<const Value> Values() const noexcept { return values_; }
  Encoding GetEncoding() const noexcept { return encoding_; }

  // UsageError "--NAME: MESSAGE" for a message of the core's (UTF-8) about the value.
  [[noreturn]] void Reject(const Value& value, std::string_view message) const;

 private:
  std::vector<Value> values_;
  Encoding encoding_;
};

}  // namespace sumtext::cli
