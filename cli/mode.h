// cli/mode.h — the jobs the command offers, one mode each, named by a word before the numbers.
//
//   const sumtext::cli::ModeEntry* entry = sumtext::cli::FindMode("Ordinal");  // any letter case
//   std::unique_ptr<sumtext::cli::Converter> convert = entry->mode().make(settings);
//   std::string out;
//   convert->ConvertTo("21", out);                                            // the words, UTF-8
//
// A mode is one file that defines its Mode and one line of the table in mode_table.cpp.
// Most modes convert numbers: they set `make`, and take their options from the core's table
// of the conversion (cli/option_table.h). A mode that takes no numbers and writes a listing
// instead (the units or currencies it knows) sets `list` and leaves `make` empty.
//
// An option's long name means the same in every mode: where one mode gives it a value,
// no other may make it a flag, as the mode word is looked for past every option.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "cli/options.h"

namespace sumtext::cli {

// Turns one number, as the user wrote it without surrounding blanks, into text; both UTF-8.
class Converter {
 public:
  virtual ~Converter() = default;
  // Appends the text of the number to out, or raises sumtext::Error (invalid_input or
  // out_of_range) and leaves out as it was.
  virtual void ConvertTo(std::string_view number, std::string& out) const = 0;
};

struct Mode {
  std::string_view summary;  // one line for --help, UTF-8
  std::string_view operand;  // what a number is called in the usage: "NUMBER", "AMOUNT"
  std::span<const OptionDef> options;
  // The converter for the given options. It is made before any input is read and raises
  // UsageError for a value it does not accept, so a bad option is reported once.
  std::unique_ptr<Converter> (*make)(const Settings& settings) = nullptr;
  // For a mode that takes no numbers: its listing, UTF-8 lines each ending in '\n'.
  std::string (*list)() = nullptr;
  // What the mode does with its operands, for its help, when it does not write them in words.
  std::string_view about = {};
  // The mode reads two operands as one input, an amount and its words: the converter is given
  // them parted by a tab, as a line of standard input gives them.
  bool pairs = false;

  bool IsListing() const noexcept { return list != nullptr; }
};

// Every mode defines one of these in its own file.
const Mode& CardinalMode();
const Mode& MoneyMode();
const Mode& OrdinalMode();
const Mode& FractionMode();
const Mode& DateMode();
const Mode& TimeMode();
const Mode& UnitsMode();
const Mode& CurrenciesMode();
const Mode& ParseMode();
const Mode& CheckMode();

struct ModeEntry {
  std::string_view name;
  const Mode& (*mode)();
};

// The table of modes; the first is the default, used when no mode word is given.
std::span<const ModeEntry> Modes() noexcept;
// The mode of that name, upper and lower case alike; nullptr when there is none.
const ModeEntry* FindMode(std::string_view name) noexcept;
const ModeEntry& DefaultMode() noexcept;

}  // namespace sumtext::cli
