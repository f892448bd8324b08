// cli/options.h — the options a conversion mode accepts, and the values the user gave them.
//
//   constexpr sumtext::cli::OptionDef kCase{"case", 'c', "CASE", "the case of the words"};
//   const sumtext::cli::Settings settings(given, sumtext::cli::Encoding::kUtf8);
//   if (const platform::AnsiString* value = settings.Find("case")) ...   // the last -c given
//   settings.Reject("case", "is not a case");   // throws UsageError "--case: 'x' is not a case"
//
// Values are kept in Windows-1251, whatever encoding the user types in, so a mode compares
// them with the library's own text. Messages of UsageError are in the user's encoding.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/encoding.h"
#include "platform/text.h"

namespace sumtext::cli {

using platform::AnsiString;

// The command line was wrong: the message says how; the command prints it with a short usage.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One option: "-c, --case CASE". A flag has an empty valueName and takes no value.
struct OptionDef {
  std::string_view longName;
  char shortName = 0;  // 0 when there is no one-letter spelling
  std::string_view valueName;
  std::string_view help;  // UTF-8, for --help
  std::string_view aliasOf = {};  // the long name of the option this one is another spelling of
  std::string_view implied = {};  // for a flag, the value it gives: "true", "false"

  // The long name its values are kept under: the option's own, or the one it is an alias of.
  std::string_view Canonical() const noexcept { return aliasOf.empty() ? longName : aliasOf; }
  bool TakesValue() const noexcept { return !valueName.empty(); }
};

// An option as it stood on the command line, its value still in the user's encoding.
struct GivenOption {
  const OptionDef* def = nullptr;
  std::string value;
};

// The values of the options, converted to Windows-1251. Later ones win over earlier ones.
class Settings {
 public:
  // Raises UsageError naming the option when a value cannot be converted, holds a control
  // character, or in Windows-1251 holds the one byte that is no character there.
  Settings(std::span<const GivenOption> given, Encoding encoding);

  // The value given last for the option, or nullptr when it was not given.
  const AnsiString* Find(std::string_view longName) const noexcept;
  bool Has(std::string_view longName) const noexcept { return Find(longName) != nullptr; }

  // Raises UsageError "--NAME: 'VALUE' WHY", quoting the value given last as the user typed it
  // (escaped and cut as cli/quote.h does).
  [[noreturn]] void Reject(std::string_view longName, std::string_view why) const;

  // Whether the user types and reads UTF-8, rather than Windows-1251.
  bool Utf8() const noexcept { return encoding_ == Encoding::kUtf8; }

  // Raises UsageError "--NAME: MESSAGE" for the library's message about the value given last,
  // with the library's quote of that value ('VALUE' in Windows-1251, whole) replaced by the
  // value as the user typed it, quoted as Reject does, and the rest in the user's encoding.
  [[noreturn]] void RejectSaying(std::string_view longName, std::string_view libraryMessage) const;

 private:
  struct Value {
    std::string_view longName;
    std::string given;
    AnsiString ansi;
  };
  const Value* FindValue(std::string_view longName) const noexcept;

  std::vector<Value> values_;
  Encoding encoding_;
};

}  // namespace sumtext::cli
