// money/internal/money_writer.h — the writer of amounts in words in either encoding.
// Not part of the public interface.
#pragma once

#include <cstdint>

#include "money/amount.h"
#include "numerals/enums.h"

namespace svNumerals::detail {

// Writes the amount as Money2Word(Units, Minor, Pad, Options) gives it into out, replacing
// what out held, in the encoding (Cp1251 or Utf8 of numerals/internal/writers.h); raises
// what that Money2Word raises. The separator of the options is text of the encoding: the
// default "\xA0" is Windows-1251, so a UTF-8 caller gives its own ("\xC2\xA0").
template <typename Encoding>
void WriteMoneyAs(AnsiString& out, int64_t Units, int64_t Minor, enumPad Pad, const MoneyOptions& Options);

}  // namespace svNumerals::detail
