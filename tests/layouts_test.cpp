// The layouts documents write numbers in: digits with the words in brackets, abbreviated
// units, the VAT included, and the signs and marks users type after a number.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "sumtext/parse.h"
#include "sumtext/quote.h"
#include "sumtext/sumtext.h"

namespace {

using sumtext::Case;
using sumtext::Gender;
using sumtext::MoneyFormat;
using sumtext::Negative;
using sumtext::NumberFormat;

constexpr Case kCases[] = {Case::nominative, Case::genitive,     Case::accusative,
                           Case::dative,     Case::instrumental, Case::prepositional};
// JPY is here because its texts have no minor units, which the read-back test below has to allow
// for.
constexpr const char* kCurrencies[] = {"RUB", "USD", "EUR", "JPY"};
constexpr const char* kAmounts[] = {"0", "-1234.56", "1234", "1234.56"};  // zero, negative, whole, fractional

// The layouts as a document asks for them.
struct Layout {
  // Used only to label failures; the tests choose their checks by format, abbrev and vat.
  const char* name;
  MoneyFormat format;
  bool abbrev;
  const char* vat;
};
// The typed rows below pick layouts by index, such as kLayouts[4] for the abbreviated
// contract_full. A new layout belongs at the end, or those indices must be changed with it.
constexpr Layout kLayouts[] = {
    {"accounting", MoneyFormat::accounting, false, ""},
    {"words", MoneyFormat::words, false, ""},
    {"contract", MoneyFormat::contract, false, ""},
    {"contract_full", MoneyFormat::contract_full, false, ""},
    {"contract_full abbrev", MoneyFormat::contract_full, true, ""},
    {"contract_minor", MoneyFormat::contract_minor, false, ""},
    {"accounting abbrev", MoneyFormat::accounting, true, ""},
    {"accounting vat", MoneyFormat::accounting, false, "20"},
    {"contract vat", MoneyFormat::contract, false, "20"},
};

sumtext::MoneyOptions OptionsOf(const Layout& layout, Case c, const char* currency) {
  // Negative::minus is fixed so that the negative amounts are written with «минус» in every
  // layout. Options not named here keep their defaults.
  return {.grammatical_case = c,
          .currency = currency,
          .format = layout.format,
          .negative = Negative::minus,
          .abbrev = layout.abbrev,
          .vat = layout.vat};
}

// One row of each layout, typed from the grammar; "\u00A0" parts digit groups.
TEST(MoneyLayouts, EachLayoutWritesTheDocumentsText) {
  struct Row {
    Layout layout;
    Case c;
    const char* currency;
    const char* amount;
    const char* want;
  };
  // The VAT is contained in the amount, not added to it: at 20 % it is amount × 20 / 120, so 1200
  // gives 200 and 1234.56 gives 205.76. The row for 21.01 shows that each noun agrees with its own
  // number: «один рубль» but «одна копейка».
  const Row rows[] = {
      {kLayouts[0], Case::dative, "RUB", "1234.56", "Одной тысяче двумстам тридцати четырем рублям 56 копейкам."},
      {kLayouts[1], Case::genitive, "USD", "-1234.56",
       "Минус одной тысячи двухсот тридцати четырех долларов США пятидесяти шести центов."},
      {kLayouts[2], Case::instrumental, "EUR", "1234.56",
       "1\u00A0234 (одной тысячей двумястами тридцатью четырьмя) евро 56 центами"},
      {kLayouts[2], Case::nominative, "RUB", "-1234.56",
       "минус 1\u00A0234 (минус одна тысяча двести тридцать четыре) рубля 56 копеек"},
      {kLayouts[3], Case::genitive, "JPY", "-1234",
       "минус 1\u00A0234 (Минус одной тысячи двухсот тридцати четырех иен)"},
      {kLayouts[3], Case::nominative, "RUB", "1234.56",
       "1\u00A0234,56 (Одна тысяча двести тридцать четыре рубля 56 копеек)"},
      {kLayouts[4], Case::nominative, "RUB", "1234.56",
       "1\u00A0234,56 (Одна тысяча двести тридцать четыре рубля 56 копеек) руб."},
      {kLayouts[4], Case::accusative, "USD", "0", "0,00 (Ноль долларов США 00 центов) долл."},
      {kLayouts[5], Case::prepositional, "USD", "1234.56",
       "1\u00A0234 (одной тысяче двухстах тридцати четырех) долларах США 56 (пятидесяти шести) центах"},
      {kLayouts[5], Case::nominative, "RUB", "21.01", "21 (двадцать один) рубль 01 (одна) копейка"},
      {kLayouts[6], Case::accusative, "RUB", "1234.56", "1\u00A0234 руб. 56 коп."},
      {kLayouts[6], Case::genitive, "JPY", "-1234", "Минус 1\u00A0234 иен."},
      {kLayouts[7], Case::nominative, "RUB", "1200",
       "Одна тысяча двести рублей 00 копеек, в том числе НДС 20\u00A0% — двести рублей 00 копеек."},
      {kLayouts[7], Case::nominative, "RUB", "1234.56",
       "Одна тысяча двести тридцать четыре рубля 56 копеек, в том числе НДС 20\u00A0% — двести пять рублей 76 копеек."},
      {kLayouts[8], Case::genitive, "RUB", "1234.56",
       "1\u00A0234 (одной тысячи двухсот тридцати четырех) рублей 56 копеек, в том числе НДС 20\u00A0% — 205 (двести "
       "пять) рублей 76 копеек"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(sumtext::money(r.amount, OptionsOf(r.layout, r.c, r.currency)), r.want)
        << r.layout.name << " " << r.amount;
  }
}

// Beside the layouts above, the switches that change one part of a layout.
TEST(MoneyLayouts, CapitalPeriodAndSpellingReachInsideTheBrackets) {
  struct Row {
    sumtext::MoneyOptions options;
    const char* amount;
    const char* want;
  };
  // Designated initializers must follow the order in which the members are declared, so a new
  // option goes in its place and not simply at the end. The VAT rows also show the accepted
  // spellings of a rate: a plain number, a decimal comma, a trailing percent sign and "none".
  // 11000 at 10 % holds 11000 × 10 / 110 = 1000, grouped with the same apostrophe as the amount;
  // -7 yen at 20 % holds -1.17, written as minus one.
  const Row rows[] = {
      {{.format = MoneyFormat::contract, .capital = true},
       "1234.56",
       "1\u00A0234 (Одна тысяча двести тридцать четыре) рубля 56 копеек"},
      {{.format = MoneyFormat::contract_full, .capital = false},
       "1234.56",
       "1\u00A0234,56 (одна тысяча двести тридцать четыре рубля 56 копеек)"},
      {{.format = MoneyFormat::contract_minor, .capital = true, .period = true},
       "3.04",
       "3 (Три) рубля 04 (Четыре) копейки."},
      {{.format = MoneyFormat::contract_full, .zero_minor = false}, "45", "45 (Сорок пять рублей)"},
      {{.grammatical_case = Case::instrumental,
        .format = MoneyFormat::contract_full,
        .yo = true,
        .bare_thousand = true},
       "1003",
       "1\u00A0003,00 (Тысячей тремя рублями 00 копеек)"},
      {{.format = MoneyFormat::words, .abbrev = true}, "2.05", "Два руб. пять коп."},
      {{.format = MoneyFormat::contract, .abbrev = true}, "2.05", "2 (два) руб. 05 коп."},
      {{.currency = "EUR", .abbrev = true}, "2.05", "2 евро 05 цент."},
      {{.format = MoneyFormat::contract, .separator = "'", .abbrev = true, .vat = "10"},
       "11000",
       "11'000 (одиннадцать тысяч) руб. 00 коп., в том числе НДС 10\u00A0% — 1'000 (одна тысяча) руб. 00 коп."},
      {{.currency = "EUR", .format = MoneyFormat::words, .vat = "none"}, "1.01", "Один евро один цент, без НДС."},
      {{.vat = "12,5"},
       "112.5",
       "Сто двенадцать рублей 50 копеек, в том числе НДС 12,5\u00A0% — двенадцать рублей 50 копеек."},
      {{.vat = "0"}, "7", "Семь рублей 00 копеек, в том числе НДС 0\u00A0% — ноль рублей 00 копеек."},
      {{.currency = "JPY", .negative = Negative::minus, .vat = "20%"},
       "-7",
       "Минус семь иен, в том числе НДС 20\u00A0% — минус одна иена."},
  };
  for (const Row& r : rows) EXPECT_EQ(sumtext::money(r.amount, r.options), r.want) << r.amount;
}

// Every layout in every case and currency, for zero, negative, whole and fractional amounts:
// the words read back as the amount, contract_minor is contract with the minor units spelled
// in brackets, abbreviations do not decline, and the VAT part follows the amount unchanged.
TEST(MoneyLayouts, EveryLayoutCaseAndCurrencyReadsBack) {
  // Nine layouts, four currencies, four amounts and six cases make 864 texts. They are too many to
  // type out, so each one is checked against another text of the library or by parsing it back.
  for (const Layout& layout : kLayouts) {
    for (const char* currency : kCurrencies) {
      for (const char* amount : kAmounts) {
        for (const Case c : kCases) {
          const std::string text = sumtext::money(amount, OptionsOf(layout, c, currency));
          const std::string where = std::string(layout.name) + " " + currency + " " + amount + " case " +
                                    std::to_string(static_cast<int>(c)) + ": " + text;
          // The sign is checked both ways: a negative amount must start with «минус» and any other
          // must not. Both spellings are allowed because the layouts differ in whether they open
          // with a capital.
          const bool negative = amount[0] == '-';
          EXPECT_EQ(text.starts_with("минус ") || text.starts_with("Минус "), negative) << where;
          // The same request without the abbreviation and the VAT, used below as the text that
          // those two switches build on.
          const sumtext::MoneyOptions plain{
              .grammatical_case = c, .currency = currency, .format = layout.format, .negative = Negative::minus};
          // This branch must come before the general one for abbreviations. Abbreviated accounting
          // writes digits and fixed units, as in «1 234 руб. 56 коп.», so every case has to equal
          // the nominative, while the other abbreviated layout still holds words that decline.
          if (layout.abbrev && layout.format == MoneyFormat::accounting) {
            EXPECT_EQ(text, sumtext::money(amount, OptionsOf(layout, Case::nominative, currency))) << where;
          } else if (layout.abbrev) {
            // Abbreviated contract_full is the plain text with a space and the short unit after
            // it. Only the start is compared here; the unit itself is held by the typed rows
            // above.
            EXPECT_TRUE(text.starts_with(sumtext::money(amount, plain) + " ")) << where;
          } else if (*layout.vat != '\0') {
            std::string head = sumtext::money(amount, plain);
            // Accounting closes with a period, which moves behind the VAT part when there is one,
            // so it is taken off before comparing. The contract layout has none to remove.
            if (head.ends_with('.')) head.pop_back();
            EXPECT_TRUE(text.starts_with(head + ", в том числе НДС 20\u00A0% — ")) << where;
          } else if (layout.format == MoneyFormat::contract_minor) {
            // The last pair of brackets holds the words of the minor units. Cutting from the space
            // before it to the closing bracket turns «21 (двадцать один) рубль 01 (одна) копейка»
            // into «21 (двадцать один) рубль 01 копейка», which is the contract layout.
            const std::size_t minor = text.rfind(" (");
            const std::size_t close = text.rfind(')');
            const std::string contract = sumtext::money(amount, {.grammatical_case = c,
                                                                 .currency = currency,
                                                                 .format = MoneyFormat::contract,
                                                                 .negative = Negative::minus});
            // In yen the last brackets are those of the whole amount, so nothing may be cut and
            // the two layouts are equal as they stand. The std::string makes this a comparison of
            // text; two const char* would compare addresses.
            EXPECT_EQ(currency == std::string("JPY") ? text : text.substr(0, minor) + text.substr(close + 1), contract)
                << where;
          } else {
            const std::size_t open = text.find('(');
            // contract_full repeats the amount in digits before the brackets, so only the words
            // inside are parsed, with their own «минус». The other layouts that reach this branch
            // are parsed whole, and open is not used for them.
            const std::string words =
                layout.format == MoneyFormat::contract_full ? text.substr(open + 1, text.rfind(')') - open - 1) : text;
            const auto parsed = sumtext::parse_money(words);
            // The reference is the nominative accounting text read back, not the literal amount.
            // Yen texts carry no minor units, so "1234.56" could not be compared with them digit
            // by digit.
            const auto back =
                sumtext::parse_money(sumtext::money(amount, {.currency = currency, .negative = Negative::minus}));
            EXPECT_EQ(parsed.units, back.units) << where;
            EXPECT_EQ(parsed.minor, back.minor) << where;
            EXPECT_EQ(parsed.currency, currency) << where;
          }
        }
      }
    }
  }
}

TEST(MoneyLayouts, AVatRateOutsideZeroToHundredIsRefused) {
  // Each rate breaks one rule: above 100, below 0, a third decimal, no number at all, a foreign
  // sign, a doubled percent sign, an exponent, or no digit before the comma.
  for (const char* rate : {"101", "100.01", "-1", "12,345", "abc", "20 $", "20%%", "1e2", ",5"}) {
    try {
      sumtext::money("1", {.vat = rate});
      // Reached only when money did not throw. The try block is used in place of EXPECT_THROW so
      // that the kind and the message can be checked as well.
      ADD_FAILURE() << "no error for " << rate;
    } catch (const sumtext::Error& e) {
      EXPECT_EQ(e.kind(), sumtext::ErrorKind::invalid_argument) << rate;
      EXPECT_EQ(e.what(),
                sumtext::quote(rate) + " is not a VAT rate: a percentage 0 .. 100 with up to two decimals, or none");
    }
  }
}

using Wide = unsigned __int128;

// The digits of "1'234,56" as minor units.
Wide MinorUnits(std::string_view digits) {
  // Everything but ASCII digits is skipped, so group separators, the comma and the bytes of the
  // dash drop out: "1'234,56" gives 123456. This equals minor units only when the text writes all
  // the decimals of its currency: "3,04" gives 304, but "3,4" would give 34.
  Wide units = 0;
  for (const char c : digits) {
    if (c >= '0' && c <= '9') units = units * 10 + static_cast<unsigned>(c - '0');
  }
  return units;
}

// The VAT the text states, in minor units: the digits after the dash of contract_full.
Wide VatOf(const std::string& text) {
  // Starting at the dash leaves out the digits of the rate, which stand before it. The search for
  // the bracket starts there too, since the first bracket in the text belongs to the amount
  // itself.
  const std::size_t dash = text.find("— ");
  const std::size_t open = text.find(" (", dash);
  return MinorUnits(text.substr(dash, open - dash));
}

// The VAT of random amounts at random rates is the nearest minor unit to amount × rate /
// (100 + rate), a half going away from zero, and the amount less it, plus it, is the amount.
TEST(MoneyLayouts, VatIsExactOnTheMinorUnits) {
  // A fixed seed gives the same sequence on every run, so a failure can be repeated.
  std::mt19937_64 random(24);
  for (int i = 0; i < 3000; ++i) {
    const bool yen = i % 3 == 0;
    const uint64_t scale = yen ? 1 : 100;
    // The random shift of 1..63 bits spreads the amounts over all magnitudes, where plain random
    // values would nearly all be huge. Shifting by at least one keeps them below 2^63.
    const uint64_t whole = random() >> (1 + random() % 63);
    // For yen the scale is 1, so the remainder is 0 and the amount stays whole.
    const uint64_t minor = random() % scale;
    // The rate in hundredths of a percent, 0..10000. Every fifth round takes a whole ten of
    // percent, such as 2000 for 20 %; the others take any rate with two decimals.
    const uint64_t hundredths = i % 5 == 0 ? (random() % 11) * 1000 : random() % 10001;
    // A minor part below 10 needs its leading zero: 5 kopecks are ".05", not ".5".
    const std::string amount = std::to_string(whole) + (yen ? "" : (minor < 10 ? ".0" : ".") + std::to_string(minor));
    // Both decimals are written one digit at a time to keep zeros: 1250 becomes "12,50" and 1205
    // becomes "12,05".
    const std::string rate =
        std::to_string(hundredths / 100) + "," + std::to_string(hundredths / 10 % 10) + std::to_string(hundredths % 10);
    const std::string text = sumtext::money(
        amount, {.currency = yen ? "JPY" : "RUB", .format = MoneyFormat::contract_full, .separator = "'", .vat = rate});
    const Wide total = static_cast<Wide>(whole) * scale + minor;
    const Wide tax = VatOf(text);
    // |tax × (10000 + r) − amount × r| ≤ (10000 + r) / 2, and at a tie the tax is the larger.
    const Wide divisor = 10000 + hundredths;
    // The exact tax is total × r / (10000 + r). Multiplying both sides by the divisor avoids a
    // division that would itself round. The products stay below about 2 × 10^25, too large for 64
    // bits but well within Wide.
    const Wide exact = total * hundredths;
    const Wide made = tax * divisor;
    // Wide is unsigned, so the smaller value is taken from the larger; the other order would wrap
    // round.
    const Wide off = made > exact ? made - exact : exact - made;
    // An error of at most half a minor unit, doubled to stay in integers. For 3 kopecks at 20 %
    // the divisor is 12000, exact is 6000 and a tax of 1 makes 12000: off is 6000, exactly the
    // tie. ASSERT ends the test at the first bad text, so one fault does not fill the log with
    // thousands of failures.
    ASSERT_LE(2 * off, divisor) << text;
    if (2 * off == divisor) {
      ASSERT_GT(made, exact) << text;
    }
    // Must hold before the subtraction below, which would wrap if the tax were larger than the
    // total.
    ASSERT_LE(tax, total) << text;
    const Wide net = total - tax;
    // net + tax is the total again by construction, so what this holds is the amount in digits at
    // the front of the text, up to its first bracket.
    ASSERT_EQ(net + tax, MinorUnits(text.substr(0, text.find(" (")))) << text;
  }
  // Halves go up: 21 yen at 100 % hold 10.5 yen of VAT, 3 kopecks at 20 % half a kopeck.
  const auto vat = [](const char* amount, const char* currency, const char* rate) {
    // Reads the stated tax back in minor units, so the expected values are whole yen or kopecks.
    return VatOf(sumtext::money(amount, {.currency = currency, .format = MoneyFormat::contract_full, .vat = rate}));
  };
  EXPECT_EQ(vat("21", "JPY", "100"), 11u);
  EXPECT_EQ(vat("0.03", "RUB", "20"), 1u);
  // 2 kopecks at 20 % hold a third of a kopeck, below the half, so the tax rounds down to nothing.
  EXPECT_EQ(vat("0.02", "RUB", "20"), 0u);
}

// The digits before the words are the number's, grouped by threes, the words in brackets in
// the case, the noun after them.
TEST(NumberLayouts, ContractWritesDigitsThenWordsInBrackets) {
  struct Row {
    int64_t value;
    sumtext::CardinalOptions options;
    const char* want;
  };
  // The noun can come as a unit that the library declines, as three forms, or as the two forms
  // after a number. «студент» gets the animate accusative «двух» without the animate option being
  // set. A negative number carries «минус» both before the digits and inside the brackets, and
  // bare_thousand also drops the «один» of a million.
  const Row rows[] = {
      {10, {.unit = "рабочий день", .format = NumberFormat::contract}, "10 (десять) рабочих дней"},
      {10,
       {.grammatical_case = Case::genitive, .unit = "рабочий день", .format = NumberFormat::contract},
       "10 (десяти) рабочих дней"},
      {21,
       {.gender = Gender::feminine, .forms = "упаковка,упаковки,упаковок", .format = NumberFormat::contract},
       "21 (двадцать одна) упаковка"},
      {2,
       {.grammatical_case = Case::accusative, .unit = "студент", .format = NumberFormat::contract},
       "2 (двух) студентов"},
      {-1234,
       {.grammatical_case = Case::genitive, .format = NumberFormat::contract},
       "минус 1\u00A0234 (минус одной тысячи двухсот тридцати четырех)"},
      {1000000, {.bare_thousand = true, .format = NumberFormat::contract, .separator = " "}, "1 000 000 (миллион)"},
      {4,
       {.grammatical_case = Case::genitive, .noun = "рубля,рублей", .format = NumberFormat::contract},
       "4 (четырех) рублей"},
  };
  for (const Row& r : rows) EXPECT_EQ(sumtext::cardinal(r.value, r.options), r.want) << r.value;
  // A mask and the contract format cannot be combined, and a refused negative is refused in this
  // format too.
  EXPECT_THROW(sumtext::cardinal(5, {.mask = "%5d", .format = NumberFormat::contract}), sumtext::Error);
  EXPECT_THROW(sumtext::cardinal(-5, {.negative = Negative::refuse, .format = NumberFormat::contract}), sumtext::Error);
}

TEST(NumberLayouts, FractionsAndPercentagesKeepTheDigitsAsWritten) {
  struct Row {
    const char* value;
    sumtext::FractionOptions options;
    const char* want;
  };
  // The value is text because its spelling matters: "12,5" is read as tenths, while "12.50" keeps
  // its point and its zero and is read as hundredths. A percent sign supplies the noun, which is
  // «процента» after a fraction but agrees with a whole number, as in «десять процентов».
  const Row rows[] = {
      {"0,1", {.unit = "процент", .format = NumberFormat::contract}, "0,1 (ноль целых одна десятая) процента"},
      {"12,5%", {.format = NumberFormat::contract}, "12,5 (двенадцать целых пять десятых) процента"},
      {"12.50 %", {.format = NumberFormat::contract}, "12.50 (двенадцать целых пятьдесят сотых) процента"},
      {"1234,5",
       {.grammatical_case = Case::genitive, .format = NumberFormat::contract},
       "1\u00A0234,5 (одной тысячи двухсот тридцати четырех целых пяти десятых)"},
      {"-2,5", {.format = NumberFormat::contract}, "минус 2,5 (минус две целых пять десятых)"},
      {"10%", {.format = NumberFormat::contract}, "10 (десять) процентов"},
      {"12,5\u00A0%", {.grammatical_case = Case::instrumental}, "двенадцатью целыми пятью десятыми процента"},
      {"5%", {}, "пять процентов"},
      {"2,5 %", {.forms = "упаковка,упаковки,упаковок", .gender = Gender::feminine}, "две целых пять десятых упаковки"},
  };
  for (const Row& r : rows) EXPECT_EQ(sumtext::fraction(r.value, r.options), r.want) << r.value;
}

// Marks after an amount name its currency; digit groups may be parted by apostrophes.
TEST(NumberText, MarksAndApostrophesAfterAndBetweenDigits) {
  struct Row {
    const char* amount;
    const char* currency;
    const char* want;
  };
  // A mark may be a sign, a code or a short name, in either letter case, with or without a space
  // before it. «¥» is shared by two currencies, so it is accepted for both and the currency option
  // decides which noun is written.
  const Row rows[] = {
      {"1 234,56 ₽", "RUB", "Одна тысяча двести тридцать четыре рубля 56 копеек."},
      {"1 234,56 руб.", "RUB", "Одна тысяча двести тридцать четыре рубля 56 копеек."},
      {"1234,56\u00A0р.", "RUB", "Одна тысяча двести тридцать четыре рубля 56 копеек."},
      {"1'234,56", "RUB", "Одна тысяча двести тридцать четыре рубля 56 копеек."},
      {"1\u2019234,56 РУБ", "RUB", "Одна тысяча двести тридцать четыре рубля 56 копеек."},
      {"12$", "USD", "Двенадцать долларов США 00 центов."},
      {"12 €", "EUR", "Двенадцать евро 00 центов."},
      {"12 usd", "USD", "Двенадцать долларов США 00 центов."},
      {"12 иен", "JPY", "Двенадцать иен."},
      {"12 ¥", "JPY", "Двенадцать иен."},
      {"12 ¥", "CNY", "Двенадцать юаней 00 фэней."},
  };
  for (const Row& r : rows) EXPECT_EQ(sumtext::money(r.amount, {.currency = r.currency}), r.want) << r.amount;
  // fraction accepts apostrophes between digit groups as money does.
  EXPECT_EQ(sumtext::fraction("1'234,5"), "одна тысяча двести тридцать четыре целых пять десятых");
}

TEST(NumberText, AMarkOfAnotherCurrencyOrModeIsRefused) {
  struct Row {
    const char* amount;
    const char* currency;
    const char* why;
  };
  // Two kinds of refusal. A known mark of another currency gets a message naming that currency and
  // the mark; a percent sign or the full word «рублей» is not a mark of money, so the amount as a
  // whole is called invalid.
  const Row rows[] = {
      {"12 $", "RUB", "'12 $' is in USD by its '$', not in RUB"},
      {"12 €", "USD", "'12 €' is in EUR by its '€', not in USD"},
      {"1 234 руб.", "EUR", "'1 234 руб.' is in RUB by its 'руб.', not in EUR"},
      {"12 %", "RUB", "'12 %' is not a valid amount"},
      {"12 рублей", "RUB", "'12 рублей' is not a valid amount"},
  };
  for (const Row& r : rows) {
    try {
      sumtext::money(r.amount, {.currency = r.currency});
      ADD_FAILURE() << "no error for " << r.amount;
    } catch (const sumtext::Error& e) {
      EXPECT_EQ(e.kind(), sumtext::ErrorKind::invalid_input) << r.amount;
      // The std::string is needed because what() and why may both be plain character pointers,
      // which EXPECT_EQ would compare by address.
      EXPECT_EQ(std::string(e.what()), r.why);
    }
  }
  // A fraction takes no currency mark, and its percent sign may stand only at the end.
  for (const char* value : {"12 ₽", "12 руб.", "12%5", "%12"}) {
    EXPECT_THROW(sumtext::fraction(value), sumtext::Error) << value;
  }
}

}  // namespace
