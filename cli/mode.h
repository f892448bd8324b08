// cli/mode.h — the jobs the command offers, one mode each, named by a word before the numbers.
//
//   const sumtext::cli::ModeEntry* entry = sumtext::cli::FindMode("Ordinal");  // any letter case
//   std::unique_ptr<sumtext::cli::Converter> convert = entry->mode().make(settings);
//   convert->Convert("21");                                                   // the words, Windows-1251
//
// A mode is one file that defines its Mode and one line of the table in mode_table.cpp.
// Most modes convert numbers: they set `make`. A mode that takes no numbers and writes a
// listing instead (the units or currencies it knows) sets `list` and leaves `make` empty:
//
//   const Mode& UnitsMode() {
//     static constexpr Mode kMode{.summary = "the unit nouns that --unit knows", .options = kOptions,
//                                 .list = &ListUnits};
//     return kMode;
//   }
//
// An option's long name means the same in every mode: where one mode gives it a value,
// no other may make it a flag, as the mode word is looked for past every option.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "cli/encoding.h"
#include "cli/options.h"
#include "platform/text.h"

namespace sumtext::cli {

// Turns one number, as the user wrote it without surrounding blanks, into text. Both are
// Windows-1251. Raises platform::Exception when the number cannot be read or written
// (InputError of cli/input_error.h for a message in plain words).
class Converter {
 public:
  virtual ~Converter() = default;
  virtual platform::AnsiString Convert(std::string_view number) const = 0;
  // Appends the text of a number (Windows-1251) to out in the user's encoding, or raises what
  // Convert raises and leaves out as it was. By default the Windows-1251 text converted; a
  // converter that writes UTF-8 itself skips the conversion.
  virtual void ConvertTo(std::string_view number, Encoding encoding, std::string& out) const {
    AppendExternal(encoding, Convert(number), out);
  }
};

struct Mode {
  std::string_view summary;  // one line for --help, UTF-8
  std::string_view operand;  // what a number is called in the usage: "NUMBER", "AMOUNT"
  std::span<const OptionDef> options;
  // The converter for the given options. It is made before any input is read and raises
  // UsageError for a value it does not accept, so a bad option is reported once.
  std::unique_ptr<Converter> (*make)(const Settings& settings) = nullptr;
  // For a mode that takes no numbers: its listing, Windows-1251 lines each ending in '\n'.
  // Raises UsageError like make.
  platform::AnsiString (*list)(const Settings& settings) = nullptr;

  bool IsListing() const noexcept { return list != nullptr; }
};

// Every mode defines one of these in its own file.
const Mode& CardinalMode();
const Mode& MoneyMode();
const Mode& OrdinalMode();
const Mode& FractionMode();
const Mode& DateMode();
const Mode& UnitsMode();
const Mode& CurrenciesMode();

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
