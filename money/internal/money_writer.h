// money/internal/money_writer.h — the writer of amounts in words of Money2Word.
// Not part of the public interface.
#pragma once

#include <cstdint>

#include "money/amount.h"
#include "numerals/enums.h"

namespace svNumerals::detail {

// Writes the amount as Money2Word(Units, Minor, Pad, Options) gives it into out, replacing
// what out held, in the encoding of numerals/internal/writers.h (Cp1251, the one it is
// built for; the UTF-8 money of the core has a writer of its own); raises what that
// Money2Word raises.
template <typename Encoding>
void WriteMoneyAs(AnsiString& out, int64_t Units, int64_t Minor, enumPad Pad, const MoneyOptions& Options);

}  // namespace svNumerals::detail
