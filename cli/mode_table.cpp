/*
 * Finds modes by a linear search over a constant table pairing each name with a function that
 * returns its Mode.
 */
#include <algorithm>

#include "cli/mode.h"
#include "cli/names.h"

namespace sumtext::cli {
namespace {

// Holding functions keeps the table constexpr, and a lookup builds no Mode. The first entry must
// stay the default, since DefaultMode returns kModes[0].
constexpr ModeEntry kModes[] = {
    {"cardinal", &CardinalMode},     {"money", &MoneyMode}, {"ordinal", &OrdinalMode},
    {"fraction", &FractionMode},     {"date", &DateMode},   {"time", &TimeMode},
    {"parse", &ParseMode},           {"check", &CheckMode}, {"units", &UnitsMode},
    {"currencies", &CurrenciesMode},
};

}  // namespace

std::span<const ModeEntry> Modes() noexcept { return kModes; }

const ModeEntry* FindMode(std::string_view name) noexcept {
  const auto it = std::find_if(std::begin(kModes), std::end(kModes),
                               [&](const ModeEntry& entry) { return SameName(entry.name, name); });
  return it == std::end(kModes) ? nullptr : it;
}

const ModeEntry& DefaultMode() noexcept { return kModes[0]; }

}  // namespace sumtext::cli
