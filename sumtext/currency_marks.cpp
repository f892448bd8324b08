// The abbreviations of the currencies' units and the marks typed after an amount.
#include "sumtext/internal/currency_marks.h"

#include <iterator>

#include "sumtext/internal/names.h"

namespace sumtext::detail {
namespace {

// In the order of the table of currencies: the whole unit's abbreviation, the minor unit's, then what a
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

static_assert(std::size(kMarks) == kCurrencyCount);

}  // namespace

const CurrencyMarks& MarksOf(CurrencyId currency) noexcept { return kMarks[IndexOf(currency)]; }

bool IsMarkOf(std::string_view mark, CurrencyId currency) noexcept {
  for (const std::string_view typed : MarksOf(currency).typed) {
    if (!typed.empty() && SameName(mark, typed)) return true;
  }
  return false;
}

std::optional<CurrencyId> CurrencyOfMark(std::string_view mark) noexcept {
  for (std::size_t i = 0; i < kCurrencyCount; ++i) {
    const auto currency = static_cast<CurrencyId>(i);
    if (IsMarkOf(mark, currency)) return currency;
  }
  return std::nullopt;
}

}  // namespace sumtext::detail
