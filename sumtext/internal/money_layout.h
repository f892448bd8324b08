// sumtext/internal/money_layout.h — an amount laid out as a document writes it: in words, in
// digits with the words in brackets, abbreviated. Internal.
//
//   detail::MoneyLayout layout{.format = MoneyFormat::contract_minor, .separator = " "};
//   detail::AppendMoney(out, {1234, 56}, false, Case::nominative, *detail::FindCurrencyCode("RUB"), layout);
//   // "1 234 (одна тысяча двести тридцать четыре) рубля 56 (пятьдесят шесть) копеек"
#pragma once

#include <string>
#include <string_view>

#include "sumtext/internal/currency.h"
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
void AppendMoney(std::string& out, Units amount, bool negative, Case grammatical_case, CurrencyId currency,
                 const MoneyLayout& layout);

}  // namespace sumtext::detail
