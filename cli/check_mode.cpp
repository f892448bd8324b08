// The check mode: whether the words of an amount say it, as an accountant checks a payment
// order; what differs and the correct words when they do not.
#include <memory>
#include <string>

#include "cli/conversion.h"
#include "cli/mode.h"
#include "cli/option_table.h"
#include "sumtext/parse.h"
#include "sumtext/quote.h"

namespace sumtext::cli {
namespace {

// Input runs from Batch::Convert, which trims the line first, through the split at the tab to the
// core's check. Agreement appends "ok"; anything else leaves as an exception that the batch
// reports.
class CheckConverter : public Converter {
 public:
  // The probe words a zero amount and drops the text; what counts is whether the core refuses the
  // options, before any pair is read.
  explicit CheckConverter(const Settings& settings)
      : options_(settings, [](const sumtext::MoneyOptions& o) { sumtext::money("0", o); }) {}

  // input is the amount, a tab, and the words.
  void ConvertTo(std::string_view input, std::string& out) const override {
    const std::size_t tab = input.find('\t');
    // Batch trims trailing tabs, so an amount with empty words ("21\t") arrives as "21" and ends
    // here too. Later tabs stay in the words, as the first one splits.
    if (tab == std::string_view::npos) {
      throw sumtext::Error(sumtext::ErrorKind::invalid_input,
                           sumtext::quote(input) + " is not an amount and its words parted by a tab");
    }
    const sumtext::MoneyCheck check = sumtext::check_money(input.substr(0, tab), input.substr(tab + 1), options_.Get());
    // Thrown before out is touched, so the line the batch ends for a failed pair stays empty.
    if (!check.matches) throw sumtext::Error(sumtext::ErrorKind::invalid_input, sumtext::check_report(check));
    out += "ok";
  }

 private:
  Filled<sumtext::MoneyOptions> options_;
};

std::unique_ptr<Converter> Make(const Settings& settings) { return std::make_unique<CheckConverter>(settings); }

}  // namespace

const Mode& CheckMode() {
  // The options are those of the money conversion, since CheckConverter sets them on a
  // MoneyOptions.
  static const Mode kMode{.summary = "whether words say an amount: AMOUNT WORDS, or both on a line parted by a tab",
                          .operand = "AMOUNT WORDS",
                          .options = ConversionOptions(sumtext::Conversion::money),
                          .make = &Make,
                          .about =
                              "Checks that each WORDS say the AMOUNT before them, in the currency and case "
                              "of the options, and writes ok. Words that say another amount, currency or "
                              "case, or a misspelt word, are that pair's error, naming the difference and "
                              "giving the correct words. With no operands, reads standard input, an amount, "
                              "a tab and its words on each line.",
                          .pairs = true};
  return kMode;
}

}  // namespace sumtext::cli
