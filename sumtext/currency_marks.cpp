// The abbreviations of the currencies' units and the marks typed after an amount.
#include "sumtext/internal/currency_marks.h"

#include <iterator>
#include <string>

#include "sumtext/internal/names.h"
#include "sumtext/sumtext.h"

namespace sumtext::detail {
namespace {

// In the order of enumCurrency: the whole unit's abbreviation, the minor unit's, then what a
// user may type after an amount in the currency (its code is read too).
// clang-format off
constexpr CurrencyMarks kMarks[] = {
    {"руб.", "коп.", {"₽", "руб.", "руб", "р.", "RUB"}},
    {"долл.", "цент.", {"$", "долл.", "долл", "USD"}},
    {"евро", "цент.", {"€", "евро", "EUR"}},
    {"юан.", "фэн.", {"¥", "юан.", "юаней", "CNY"}},
    {"ф. ст.", "пенс.", {"£", "ф. ст.", "GBP"}},
    {"швейц. фр.", "сант.", {"швейц. фр.", "CHF"}},
    {"иен", "", {"¥", "иен", "JPY"}},
    {"тенге", "тиын", {"₸", "тенге", "KZT"}},
    {"бел. руб.", "коп.", {"Br", "бел. руб.", "BYN"}},
    {"грн.", "коп.", {"₴", "грн.", "грн", "UAH"}},
    {"тур. лир.", "куруш.", {"₺", "тур. лир.", "TRY"}},
    {"инд. руп.", "пайс.", {"₹", "инд. руп.", "INR"}},
    {"дирх. ОАЭ", "филс.", {"дирх. ОАЭ", "AED"}},
};
// clang-format on

}  // namespace

const CurrencyMarks& MarksOf(svNumerals::enumCurrency currency) {
  if (currency >= std::size(kMarks)) {
    throw Error(ErrorKind::invalid_argument, "currency " + std::to_string(currency) + " is not known");
  }
  return kMarks[currency];
}

bool IsMarkOf(std::string_view mark, svNumerals::enumCurrency currency) noexcept {
  if (currency >= std::size(kMarks)) return false;
  for (const std::string_view typed : kMarks[currency].typed) {
    if (!typed.empty() && SameName(mark, typed)) return true;
  }
  return false;
}

std::optional<svNumerals::enumCurrency> CurrencyOfMark(std::string_view mark) noexcept {
  for (std::size_t i = 0; i < std::size(kMarks); ++i) {
    const auto currency = static_cast<svNumerals::enumCurrency>(i);
    if (IsMarkOf(mark, currency)) return currency;
  }
  return std::nullopt;
}

}  // namespace sumtext::detail
