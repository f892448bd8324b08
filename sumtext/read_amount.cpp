// Amounts of money read from UTF-8 text: the one reader of number text, the mark checked
// against the currency, then rounded to its minor unit.
#include <string>

#include "sumtext/internal/currency_marks.h"
#include "sumtext/internal/noun_derive.h"
#include "sumtext/internal/number_text.h"
#include "sumtext/internal/read_amount.h"
#include "sumtext/internal/refusal.h"

namespace sumtext::detail {
namespace {

// A sign or abbreviation after the amount names its currency: "1 234,56 ₽" is roubles, and
// "12 $" is refused in roubles, naming both.
void CheckMark(std::string_view amount, std::string_view mark, CurrencyId currency) {
  if (IsMarkOf(mark, currency)) return;
  const auto named = CurrencyOfMark(mark);
  if (!named) throw Error(ErrorKind::invalid_input, Quoted(amount, "is not a valid amount"));
  throw Error(ErrorKind::invalid_input, Quoted(amount, Concat({"is in ", CurrencyAt(*named).code, " by its '", mark,
                                                               "', not in ", CurrencyAt(currency).code})));
}

[[noreturn]] void OutOfRange(std::string_view amount) {
  throw Error(ErrorKind::out_of_range, Quoted(amount, "is out of range"));
}

// "'12.345' has 3 decimals; RUB has 2".
[[noreturn]] void RefuseDecimals(std::string_view amount, std::size_t decimals, int minorDigits,
                                 std::string_view code) {
  const auto count = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " decimal" : " decimals"); };
  throw Error(ErrorKind::invalid_input, Quoted(amount, "has " + count(decimals) + "; " + std::string(code) + " has " +
                                                           std::to_string(minorDigits)));
}

}  // namespace

Amount ReadAmount(std::string_view amount, CurrencyId currency, bool exact) {
  const CurrencyRow& row = CurrencyAt(currency);
  NumberText number;
  if (ReadNumberText(amount, number, true) != NumberFault::none) {
    throw Error(ErrorKind::invalid_input, Quoted(amount, "is not a valid amount"));
  }
  if (!number.mark.empty()) CheckMark(amount, number.mark, currency);
  if (exact && number.fraction.size() > row.minorDigits) {
    RefuseDecimals(amount, number.fraction.size(), row.minorDigits, row.code);
  }
  if (number.whole_too_large) OutOfRange(amount);
  const auto rounded = Rounded(number.whole, number.fraction, row.minorDigits, number.negative);
  if (!rounded) OutOfRange(amount);
  return *rounded;
}

}  // namespace sumtext::detail
