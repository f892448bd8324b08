// sumtext/internal/money_layout.h — an amount laid out as a document writes it: in words, in
// digits with the words in brackets, abbreviated. Internal.
//
//   detail::MoneyLayout layout{.format = MoneyFormat::contract_minor, .separator = " "};
//   detail::AppendMoney(out, {1234, 56}, false, svNumerals::wpI, svNumerals::crRUB, layout);
//   // "1 234 (одна тысяча двести тридцать четыре) рубля 56 (пятьдесят шесть) копеек"
#pragma once

#include <string>
#include <string_view>

#include "money/currency.h"
#include "numerals/enums.h"
#include "sumtext/internal/spelling.h"
#include "sumtext/internal/vat.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {

struct MoneyLayout {
  MoneyFormat format = MoneyFormat::accounting;
  std::string_view separator;  // between digit groups, as GroupSeparator gives it
  bool capital = false;        // the first letter, or in contract formats each bracket's
  bool zero_minor = true;      // "00 копеек" written
  bool abbrev = false;         // "руб.", "коп." for the nouns
  Spelling spelling;
};

// Appends the amount's words, its magnitude and sign apart, in the case and layout; no
// full stop.
void AppendMoney(std::string& out, Units amount, bool negative, svNumerals::enumPad pad,
                 svNumerals::enumCurrency currency, const MoneyLayout& layout);

}  // namespace sumtext::detail
