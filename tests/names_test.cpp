// The names of cases, genders, money formats, ways with amounts below zero and currencies, as
// every front reads them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "sumtext/sumtext.h"

namespace {

using sumtext::Case;
using sumtext::Gender;
using sumtext::MoneyFormat;
using sumtext::Negative;

template <typename Enum>
struct NameCase {
  const char* name;
  Enum want;
};

constexpr NameCase<Case> kCaseNames[] = {
    {"nom", Case::nominative},
    {"nominative", Case::nominative},
    {"именительный", Case::nominative},
    {"им", Case::nominative},
    {"и", Case::nominative},
    {"gen", Case::genitive},
    {"genitive", Case::genitive},
    {"родительный", Case::genitive},
    {"род", Case::genitive},
    {"р", Case::genitive},
    {"acc", Case::accusative},
    {"accusative", Case::accusative},
    {"винительный", Case::accusative},
    {"вин", Case::accusative},
    {"в", Case::accusative},
    {"dat", Case::dative},
    {"dative", Case::dative},
    {"дательный", Case::dative},
    {"дат", Case::dative},
    {"д", Case::dative},
    {"ins", Case::instrumental},
    {"instrumental", Case::instrumental},
    {"творительный", Case::instrumental},
    {"твор", Case::instrumental},
    {"т", Case::instrumental},
    {"pre", Case::prepositional},
    {"prepositional", Case::prepositional},
    {"предложный", Case::prepositional},
    {"пред", Case::prepositional},
    {"п", Case::prepositional},
    // In any letter case, Russian letters too.
    {"GEN", Case::genitive},
    {"Genitive", Case::genitive},
    {"РОДИТЕЛЬНЫЙ", Case::genitive},
    {"Р", Case::genitive},
    {"ТвОр", Case::instrumental},
};

constexpr NameCase<Gender> kGenderNames[] = {
    {"m", Gender::masculine},
    {"masc", Gender::masculine},
    {"masculine", Gender::masculine},
    {"м", Gender::masculine},
    {"муж", Gender::masculine},
    {"мужской", Gender::masculine},
    {"f", Gender::feminine},
    {"fem", Gender::feminine},
    {"feminine", Gender::feminine},
    {"ж", Gender::feminine},
    {"жен", Gender::feminine},
    {"женский", Gender::feminine},
    {"n", Gender::neuter},
    {"neut", Gender::neuter},
    {"neuter", Gender::neuter},
    {"с", Gender::neuter},
    {"ср", Gender::neuter},
    {"средний", Gender::neuter},
    {"F", Gender::feminine},
    {"Ж", Gender::feminine},
    {"МУЖСКОЙ", Gender::masculine},
    // ё reads as е, in either letter case.
    {"жён", Gender::feminine},
    {"СРЁДНИЙ", Gender::neuter},
};

constexpr NameCase<MoneyFormat> kFormatNames[] = {
    {"accounting", MoneyFormat::accounting},
    {"words", MoneyFormat::words},
    {"contract", MoneyFormat::contract},
    {"Contract", MoneyFormat::contract},
};

constexpr NameCase<Negative> kNegativeNames[] = {
    {"refuse", Negative::refuse},
    {"minus", Negative::minus},
    {"MINUS", Negative::minus},
};

TEST(Names, EveryNameOfEveryMember) {
  for (const auto& c : kCaseNames) EXPECT_EQ(sumtext::parse_case(c.name), c.want) << c.name;
  for (const auto& c : kGenderNames) EXPECT_EQ(sumtext::parse_gender(c.name), c.want) << c.name;
  for (const auto& c : kFormatNames) EXPECT_EQ(sumtext::parse_money_format(c.name), c.want) << c.name;
  for (const auto& c : kNegativeNames) EXPECT_EQ(sumtext::parse_negative(c.name), c.want) << c.name;
}

TEST(Names, CurrenciesByCodeOrByTheWholeUnitsName) {
  constexpr struct {
    const char* name;
    const char* want;
  } kCurrencies[] = {
      {"RUB", "RUB"},
      {"usd", "USD"},
      {"Eur", "EUR"},
      {"рубль", "RUB"},
      {"доллар США", "USD"},
      {"ДОЛЛАР сша", "USD"},
      {"евро", "EUR"},
      {"фунт стерлингов", "GBP"},
      {"швейцарский франк", "CHF"},
      {"иена", "JPY"},
      {"белорусский рубль", "BYN"},
      {"турецкая лира", "TRY"},
      {"дирхам ОАЭ", "AED"},
  };
  for (const auto& c : kCurrencies) {
    const std::string_view code = sumtext::parse_currency(c.name);
    EXPECT_EQ(code, c.want) << c.name;
    EXPECT_EQ(code.data()[code.size()], '\0') << c.name;
  }
  EXPECT_EQ(sumtext::money("2.01", {.currency = "доллар сша"}), "Два доллара США 01 цент.");
}

// What a refusal says, whole, for one name of each kind.
TEST(Names, ARefusalListsTheNamesAndSuggestsTheOneMeant) {
  const struct {
    void (*parse)(std::string_view);
    const char* name;
    const char* want;
  } kRefusals[] = {
      {[](std::string_view n) { sumtext::parse_case(n); }, "genitiv",
       "'genitiv' is not a case; did you mean 'genitive'? The cases: nom gen acc dat ins pre (or genitive, "
       "родительный, род, р …)"},
      {[](std::string_view n) { sumtext::parse_gender(n); }, "x",
       "'x' is not a gender; the genders: m f n (or fem, feminine, ж, жен, женский …)"},
      {[](std::string_view n) { sumtext::parse_money_format(n); }, "wrds",
       "'wrds' is not a money format; did you mean 'words'? The money formats: accounting words contract contract_full "
       "contract_minor"},
      {[](std::string_view n) { sumtext::parse_negative(n); }, "maybe",
       "'maybe' is not a way to write amounts below zero; the ways: refuse minus"},
      {[](std::string_view n) { sumtext::parse_currency(n); }, "долар США",
       "'долар США' is not a currency; did you mean 'доллар США'? The currencies: RUB USD EUR CNY GBP CHF JPY KZT "
       "BYN UAH TRY INR AED (or the name of its unit, as доллар США …)"},
  };
  for (const auto& c : kRefusals) {
    try {
      c.parse(c.name);
      ADD_FAILURE() << c.name << " was taken";
    } catch (const sumtext::Error& e) {
      EXPECT_EQ(e.kind(), sumtext::ErrorKind::invalid_argument) << c.name;
      EXPECT_EQ(std::string(e.what()), c.want);
    }
  }
}

std::string CaseRefusal(std::string_view name) {
  try {
    sumtext::parse_case(name);
  } catch (const sumtext::Error& e) {
    return e.what();
  }
  return "taken";
}

std::string CurrencyRefusal(std::string_view name) {
  try {
    sumtext::parse_currency(name);
  } catch (const sumtext::Error& e) {
    return e.what();
  }
  return "taken";
}

// A suggestion for a name one letter wrong, put in, left out or swapped with its neighbour (two
// in a long name), in either alphabet and letter case; none for a name close to no name, or as
// close to two members.
TEST(Names, TheSuggestionIsTheOneCloseName) {
  constexpr struct {
    const char* name;
    const char* suggested;  // nullptr: none
  } kCases[] = {
      {"gne", "gen"},
      {"nomm", "nom"},
      {"dativ", "dative"},
      {"instrumentl", "instrumental"},
      {"PREPOSITINAL", "prepositional"},
      {"родительнй", "родительный"},
      {"ТВОРИТЕЛНЫ", "творительный"},
      {"предлжный", "предложный"},
      {"ab", nullptr},  // two edits from "acc", too many for three letters
      {"x", nullptr},
      {"nominativeeee", nullptr},  // three edits
      {"", nullptr},
  };
  for (const auto& c : kCases) {
    const std::string message = CaseRefusal(c.name);
    if (c.suggested == nullptr) {
      EXPECT_EQ(message.find("did you mean"), std::string::npos) << message;
      EXPECT_NE(message.find("; the cases: nom gen acc dat ins pre"), std::string::npos) << message;
    } else {
      EXPECT_NE(message.find("; did you mean '" + std::string(c.suggested) + "'? The cases:"), std::string::npos)
          << message;
    }
  }
  // One letter from both CNY and CHF.
  EXPECT_EQ(CurrencyRefusal("CHY").find("did you mean"), std::string::npos);
  EXPECT_NE(CurrencyRefusal("USDD").find("did you mean 'USD'?"), std::string::npos);
}

// Text that is no UTF-8, a NUL or a character beyond Windows-1251 is no name, and the refusal
// shows it escaped.
TEST(Names, TextThatIsNoNameIsRefusedEscaped) {
  EXPECT_EQ(CaseRefusal("\xff").rfind("'\\xff' is not a case; ", 0), 0U);
  EXPECT_EQ(CaseRefusal(std::string_view("gen\0", 4)).rfind("'gen\\x00' is not a case; ", 0), 0U);
  EXPECT_EQ(CaseRefusal("род\xd1").rfind("'род\\xd1' is not a case; ", 0), 0U);
  EXPECT_EQ(CaseRefusal("中").rfind("'中' is not a case; ", 0), 0U);
  EXPECT_EQ(CurrencyRefusal("\xc3\x28").rfind("'\\xc3(' is not a currency; ", 0), 0U);
  EXPECT_EQ(CaseRefusal(std::string(200, 'g')).find("did you mean"), std::string::npos);
}

// A front that quotes the name itself gets the same reason.
TEST(Names, TheReasonAloneIsThatOfTheRefusal) {
  EXPECT_EQ("'genitiv' " + sumtext::why_not_named(sumtext::NameKind::grammatical_case, "genitiv"),
            CaseRefusal("genitiv"));
  EXPECT_EQ("'USDD' " + sumtext::why_not_named(sumtext::NameKind::currency, "USDD"), CurrencyRefusal("USDD"));
}

}  // namespace
