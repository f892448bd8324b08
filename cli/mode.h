// cli/mode.h — the conversions the command offers, one mode each, chosen by the first argument.
//
//   const sumtext::ModeEntry* entry = sumtext::FindMode("ordinal");   // nullptr: not a mode name
//   const sumtext::Mode& mode = entry->mode();                        // when entry->mode is set
//   std::unique_ptr<sumtext::Converter> convert = mode.make(settings);
//   convert->Convert("21");                                           // the words, Windows-1251
//
// A mode is one file that defines its Mode (options, help, converter) and one line of the
// table in mode_table.cpp.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "platform/text.h"

namespace sumtext {

// Turns one number, as the user wrote it without surrounding blanks, into text. Both are
// Windows-1251. Raises platform::Exception when the number cannot be read or written.
class Converter {
 public:
  virtual ~Converter() = default;
  virtual platform::AnsiString Convert(std::string_view number) const = 0;
};

struct Mode {
  std::string_view summary;  // one line for --help, UTF-8
  std::string_view operand;  // what a number is called in the usage: "NUMBER", "AMOUNT"
  std::span<const OptionDef> options;
  // The converter for the given options; raises UsageError for a value it does not accept.
  std::unique_ptr<Converter> (*make)(const Settings& settings);
  // Set for a mode that prints a listing (UTF-8) when given no operand, instead of reading
  // numbers from standard input.
  std::string (*list)() = nullptr;
};

// Every mode defines one of these in its own file. A mode that is only reserved is declared
// here but not defined, and its table entry holds nullptr.
const Mode& CardinalMode();
const Mode& MoneyMode();
const Mode& OrdinalMode();
const Mode& CurrenciesMode();

struct ModeEntry {
  std::string_view name;
  const Mode& (*mode)();  // nullptr: the name is reserved but the mode is not available
};

// The table of modes; the first is the default, used when the first argument names none.
std::span<const ModeEntry> Modes() noexcept;
const ModeEntry* FindMode(std::string_view name) noexcept;
const ModeEntry& DefaultMode() noexcept;

}  // namespace sumtext
