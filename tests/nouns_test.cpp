// Nouns of full paradigm after a number, the agreement table and the dictionary.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "numerals/nouns.h"
#include "numerals/words.h"
#include "ordinals/ordinals.h"
#include "platform/errors.h"
#include "test_text.h"

namespace {

using namespace svNumerals;
using testing_text::Ansi;
using testing_text::Utf8;

// Looks up a dictionary entry by a UTF-8 name. An unknown name throws EConvertError, so a misspelt
// row in a table shows up as an exception and not as a wrong word.
const TNoun& Noun(const char* utf8Name) { return NounByName(Ansi(utf8Name)); }

// Spells a number with its noun, taking the numeral's gender and animacy from the dictionary
// entry. The name goes in as ANSI and the result comes back as UTF-8, to be compared with the
// literals of this file.
std::string Counted(int64_t value, enumPad pad, const char* noun) {
  return Utf8(TCustomWord::Num2Word(value, pad, Noun(noun)));
}

// The rows of the agreement table, and which row each number falls in.
enum Row { kZero, kOne, kFewAlone, kFewCompound, kOther };
// A sample number with the table row that its ending selects.
struct Number {
  int64_t value;
  Row row;
};
// Whole thousands share the row of zero, since a noun after "тысяча" or "миллион" is in the
// genitive plural in every case. 1001 goes by its final one, while 11 and 111 are teens and not
// ones. 2 and 22 have separate rows because the animate accusative tells them apart.
constexpr Number kNumbers[] = {
    {0, kZero},    {1, kOne},     {2, kFewAlone}, {5, kOther},   {11, kOther},   {21, kOne},       {22, kFewCompound},
    {111, kOther}, {1000, kZero}, {1001, kOne},   {2000, kZero}, {21000, kZero}, {1000000, kZero},
};

// The noun after a number of each row, in one case.
struct NounRow {
  const char* noun;
  enumPad pad;
  // Indexed by the numeric value of Row, so the five strings must stay in the order of that
  // enumeration.
  std::array<const char*, 5> after;  // by Row
};

// The first column is the same in all six cases of a noun: it is the genitive plural. The third
// and fourth columns differ only for студент in the accusative, "студентов" after 2 but "студента"
// after 22. In "рабочих дня" the adjective is plural while its noun is singular, so a phrase
// cannot be declined as one word.
constexpr NounRow kNounRows[] = {
    {"рубль", wpI, {"рублей", "рубль", "рубля", "рубля", "рублей"}},
    {"рубль", wpR, {"рублей", "рубля", "рублей", "рублей", "рублей"}},
    {"рубль", wpV, {"рублей", "рубль", "рубля", "рубля", "рублей"}},
    {"рубль", wpD, {"рублей", "рублю", "рублям", "рублям", "рублям"}},
    {"рубль", wpT, {"рублей", "рублем", "рублями", "рублями", "рублями"}},
    {"рубль", wpP, {"рублей", "рубле", "рублях", "рублях", "рублях"}},

    {"копейка", wpI, {"копеек", "копейка", "копейки", "копейки", "копеек"}},
    {"копейка", wpR, {"копеек", "копейки", "копеек", "копеек", "копеек"}},
    {"копейка", wpV, {"копеек", "копейку", "копейки", "копейки", "копеек"}},
    {"копейка", wpD, {"копеек", "копейке", "копейкам", "копейкам", "копейкам"}},
    {"копейка", wpT, {"копеек", "копейкой", "копейками", "копейками", "копейками"}},
    {"копейка", wpP, {"копеек", "копейке", "копейках", "копейках", "копейках"}},

    {"студент", wpI, {"студентов", "студент", "студента", "студента", "студентов"}},
    {"студент", wpR, {"студентов", "студента", "студентов", "студентов", "студентов"}},
    {"студент", wpV, {"студентов", "студента", "студентов", "студента", "студентов"}},
    {"студент", wpD, {"студентов", "студенту", "студентам", "студентам", "студентам"}},
    {"студент", wpT, {"студентов", "студентом", "студентами", "студентами", "студентами"}},
    {"студент", wpP, {"студентов", "студенте", "студентах", "студентах", "студентах"}},

    {"евро", wpI, {"евро", "евро", "евро", "евро", "евро"}},
    {"евро", wpR, {"евро", "евро", "евро", "евро", "евро"}},
    {"евро", wpV, {"евро", "евро", "евро", "евро", "евро"}},
    {"евро", wpD, {"евро", "евро", "евро", "евро", "евро"}},
    {"евро", wpT, {"евро", "евро", "евро", "евро", "евро"}},
    {"евро", wpP, {"евро", "евро", "евро", "евро", "евро"}},

    {"рабочий день", wpI, {"рабочих дней", "рабочий день", "рабочих дня", "рабочих дня", "рабочих дней"}},
    {"рабочий день", wpR, {"рабочих дней", "рабочего дня", "рабочих дней", "рабочих дней", "рабочих дней"}},
    {"рабочий день", wpV, {"рабочих дней", "рабочий день", "рабочих дня", "рабочих дня", "рабочих дней"}},
    {"рабочий день", wpD, {"рабочих дней", "рабочему дню", "рабочим дням", "рабочим дням", "рабочим дням"}},
    {"рабочий день", wpT, {"рабочих дней", "рабочим днем", "рабочими днями", "рабочими днями", "рабочими днями"}},
    {"рабочий день", wpP, {"рабочих дней", "рабочем дне", "рабочих днях", "рабочих днях", "рабочих днях"}},
};

// The numeral stands in the case asked, in the noun's gender (the animate accusative aside:
// see below), followed by the noun of its row.
TEST(CountedNoun, FollowsTheAgreementTableRowByRowInEveryCase) {
  for (const NounRow& r : kNounRows) {
    const TNoun& noun = Noun(r.noun);
    for (const Number& n : kNumbers) {
      const std::string text = Counted(n.value, r.pad, r.noun);
      const std::string want = std::string(" ") + r.after[n.row];
      // The leading space in want makes the match cover the whole noun phrase, so a longer word
      // with the same ending cannot pass.
      EXPECT_TRUE(text.ends_with(want)) << r.noun << " " << int(r.pad) << " " << n.value << ": " << text;
      // The bare call below is given no animacy and would write "два" where the counted noun has
      // "двух", so these rows are checked by their noun alone. The next test holds their numerals.
      if (noun.animate && r.pad == wpV) continue;
      // With no forms and no mask the call writes the numeral alone, in the noun's gender. For 21
      // рубль in the dative it gives "двадцати одному", and adding " рублю" must give exactly the
      // counted text.
      const std::string numeral = Utf8(TCustomWord::Num2Word(n.value, r.pad, noun.gender, "", "", "", ""));
      EXPECT_EQ(text, numeral + want) << r.noun << " " << int(r.pad) << " " << n.value;
    }
  }
}

// A number, a case and a noun with the full text expected, used by the counted and the ordinal
// tables below.
struct Case {
  int64_t value;
  enumPad pad;
  const char* noun;
  const char* want;
};

// In the accusative an animate noun turns the numeral genitive in two places: a final one, even in
// a compound, and 2-4 standing alone.
TEST(CountedNoun, AnimateAccusativeChangesTheFinalOneAndTwoToFourAlone) {
  // 21 gives "двадцать одного студента", but 22 keeps "двадцать два студента". Animacy never
  // reaches the scale words: 2000 is "две тысячи студентов", not "двух тысяч". For a feminine noun
  // the final one is "одну" either way, so only 2-4 alone show the difference, as in "двух
  // студенток".
  const Case cases[] = {
      {0, wpV, "студент", "ноль студентов"},
      {1, wpV, "студент", "одного студента"},
      {2, wpV, "студент", "двух студентов"},
      {4, wpV, "студент", "четырех студентов"},
      {5, wpV, "студент", "пять студентов"},
      {11, wpV, "студент", "одиннадцать студентов"},
      {21, wpV, "студент", "двадцать одного студента"},
      {22, wpV, "студент", "двадцать два студента"},
      {101, wpV, "студент", "сто одного студента"},
      {111, wpV, "студент", "сто одиннадцать студентов"},
      {1000, wpV, "студент", "одну тысячу студентов"},
      {1001, wpV, "студент", "одну тысячу одного студента"},
      {2000, wpV, "студент", "две тысячи студентов"},
      {21000, wpV, "студент", "двадцать одну тысячу студентов"},
      {1000000, wpV, "студент", "один миллион студентов"},
      {1, wpV, "студентка", "одну студентку"},
      {21, wpV, "студентка", "двадцать одну студентку"},
      {2, wpV, "студентка", "двух студенток"},
      {22, wpV, "студентка", "двадцать две студентки"},
      {5, wpV, "студентка", "пять студенток"},
      {2, wpV, "человек", "двух человек"},
      {1, wpV, "человек", "одного человека"},
  };
  for (const Case& c : cases) EXPECT_EQ(Counted(c.value, c.pad, c.noun), c.want) << c.value << " " << c.noun;
}

// These rows cover nouns whose forms cannot be built by a common ending, and phrases in which only
// some of the words change.
TEST(CountedNoun, WritesTheNumeralInTheNounsGenderAndItsOwnFormsAfterNumbers) {
  // год becomes "лет" after 5 in the nominative but "годам" in the dative, so the counting form
  // and the plural cases are kept apart. After 2 a masculine adjective is genitive plural,
  // "белорусских рубля", and a feminine one nominative plural, "турецкие лиры". In "доллара США"
  // the second word stays as it is. промилле is neuter and gives "одно".
  const Case cases[] = {
      {0, wpD, "рубль", "нолю рублей"},
      {21, wpD, "рубль", "двадцати одному рублю"},
      {1000, wpD, "рубль", "одной тысяче рублей"},
      {2000000, wpD, "рубль", "двум миллионам рублей"},
      {1000, wpT, "рубль", "одной тысячей рублей"},
      {0, wpP, "рубль", "ноле рублей"},
      {21, wpI, "копейка", "двадцать одна копейка"},
      {2, wpI, "неделя", "две недели"},
      {5, wpI, "год", "пять лет"},
      {2, wpR, "год", "двух лет"},
      {5, wpD, "год", "пяти годам"},
      {3, wpI, "год", "три года"},
      {5, wpI, "человек", "пять человек"},
      {5, wpD, "человек", "пяти человекам"},
      {2, wpI, "белорусский рубль", "два белорусских рубля"},
      {2, wpI, "доллар США", "два доллара США"},
      {2, wpI, "турецкая лира", "две турецкие лиры"},
      {5, wpI, "турецкая лира", "пять турецких лир"},
      {3, wpI, "тенге", "три тенге"},
      {2, wpI, "раз", "два раза"},
      {5, wpI, "раз", "пять раз"},
      {21, wpI, "квадратный метр", "двадцать один квадратный метр"},
      {44, wpI, "квадратный метр", "сорок четыре квадратных метра"},
      {5, wpI, "киловатт", "пять киловатт"},
      {2, wpI, "кубический метр", "два кубических метра"},
      {3, wpT, "процентный пункт", "тремя процентными пунктами"},
      {2, wpI, "ребенок", "два ребенка"},
      {5, wpI, "ребенок", "пять детей"},
      {5, wpT, "ребенок", "пятью детьми"},
      {2, wpV, "ребенок", "двух детей"},
      {1, wpV, "сотрудник", "одного сотрудника"},
      {3, wpI, "промилле", "три промилле"},
      {1, wpI, "промилле", "одно промилле"},
      {2, wpI, "сотка", "две сотки"},
      {2, wpI, "голос", "два голоса"},
      {5, wpD, "голос", "пяти голосам"},
      {21, wpP, "статья", "двадцати одной статье"},
      {1, wpT, "этаж", "одним этажом"},
      {5, wpR, "место", "пяти мест"},
      {2, wpP, "мегаватт-час", "двух мегаватт-часах"},
  };
  for (const Case& c : cases) EXPECT_EQ(Counted(c.value, c.pad, c.noun), c.want) << c.value << " " << c.noun;
}

// A mask replaces the numeral words by digits, but the noun still follows the number and the case:
// 5 in the dative gives "копейкам" and 0 gives "копеек".
TEST(CountedNoun, LaysDigitsIntoAMaskAndAgreesTheNoun) {
  EXPECT_EQ(Utf8(TCustomWord::Num2Word(5, wpD, Noun("копейка"), "%2.2d")), "05 копейкам");
  EXPECT_EQ(Utf8(TCustomWord::Num2Word(0, wpD, Noun("копейка"), "%2.2d")), "00 копеек");
  // A negative number is accepted with a mask, and its noun agrees by the absolute value, here 21.
  EXPECT_EQ(Utf8(TCustomWord::Num2Word(-21, wpI, Noun("рубль"), "%d")), "-21 рубль");
  // Without a mask the same kind of number has no words and the call throws.
  EXPECT_THROW(TCustomWord::Num2Word(-1, wpI, Noun("рубль")), platform::EInvalidOp);
}

// The noun after zero does not depend on the case, so it is still written when the case is
// invalid. The numeral is dropped, and no space is left in front of the noun.
TEST(CountedNoun, ACaseOutOfRangeGivesNoWordsButTheGenitivePluralAfterZero) {
  const auto bad = static_cast<enumPad>(kCaseCount);
  EXPECT_EQ(Counted(21, bad, "рубль"), "");
  EXPECT_EQ(Counted(0, bad, "рубль"), "рублей");
}

// The prepositional of an ordinal is the one after «в»: the locative where the noun has one.
TEST(OrdinalWithNoun, AgreesAsAnAdjectiveWithTheSingularNoun) {
  // Only the last word of a compound ordinal declines: 2026 gives "две тысячи двадцать шестом
  // году". The noun stays singular whatever the number, and an animate masculine noun makes the
  // accusative look like the genitive, "первого студента".
  const Case cases[] = {
      {21, wpR, "день", "двадцать первого дня"},
      {5, wpP, "страница", "пятой странице"},
      {1, wpV, "студент", "первого студента"},
      {1, wpV, "студентка", "первую студентку"},
      {2026, wpP, "год", "две тысячи двадцать шестом году"},
      {5, wpP, "час", "пятом часу"},
      {1, wpP, "день", "первом дне"},
      {3, wpI, "евро", "третий евро"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8(TOrdWord::Num2Ord(c.value, c.pad, Noun(c.noun))), c.want) << c.value << " " << c.noun;
  }
  // год has a separate locative, "году", used after an ordinal, while день has none and falls back
  // to its prepositional "дне".
  EXPECT_EQ(Utf8(Noun("год").Locative()), "году");
  EXPECT_EQ(Utf8(Noun("день").Locative()), "дне");
}

// The given forms: the fourth, after 0 and whole thousands, and the animate accusative.
TEST(GivenForms, TheFormAfterZeroServesZeroAndWholeThousands) {
  // The forms stand for after 1, after 2-4, after 5-9 (left empty here), then the mask, then the
  // form after zero. This way each result shows which form was chosen.
  const auto dative = [](int64_t value) {
    return Utf8(TCustomWord::Num2Word(value, wpD, wsMan, Ansi("рублю"), Ansi("рублям"), "", "", Ansi("рублей")));
  };
  EXPECT_EQ(dative(0), "нолю рублей");
  // With the third form empty, 5 falls back to the second. It must not take the fourth, which is
  // kept for zero and whole thousands.
  EXPECT_EQ(dative(5), "пяти рублям");
  EXPECT_EQ(dative(1000), "одной тысяче рублей");
  EXPECT_EQ(dative(2000000), "двум миллионам рублей");
  // 1001 does not end in a whole thousand, so its final one picks the first form.
  EXPECT_EQ(dative(1001), "одной тысяче одному рублю");
  // The same choice of form holds when the number is written in digits.
  EXPECT_EQ(Utf8(TCustomWord::Num2Word(1000, wpD, wsMan, Ansi("рублю"), Ansi("рублям"), "", "%d", Ansi("рублей"))),
            "1000 рублей");
  // Left empty it is the form after 5-9, as the three-form call has always written.
  EXPECT_EQ(Utf8(TCustomWord::Num2Word(1000, wpD, wsMan, Ansi("рублю"), Ansi("рублям"), "", "", "")),
            "одной тысяче рублям");
}

// The caller states animacy by a flag here, as bare forms carry none. The flag changes both the
// numeral and the choice of form.
TEST(GivenForms, AnimateAccusativeTakesTheFormAfterFiveAfterTwoToFourAlone) {
  const platform::AnsiString one = Ansi("студента"), many = Ansi("студентов");
  // The first two forms are the same word: "студента" is the accusative singular after one and the
  // genitive singular after 22. The zero form is left empty.
  const TNounForms student{one, one, many, {}};
  const auto acc = [&](int64_t value, enumSex sex, const TNounForms& noun) {
    return Utf8(TCustomWord::Num2Word(value, wpV, sex, noun, true, {}));
  };
  EXPECT_EQ(acc(1, wsMan, student), "одного студента");
  // Two alone takes the third form, "студентов", in place of the second. 22 below keeps the
  // second, "студента".
  EXPECT_EQ(acc(2, wsMan, student), "двух студентов");
  EXPECT_EQ(acc(21, wsMan, student), "двадцать одного студента");
  EXPECT_EQ(acc(22, wsMan, student), "двадцать два студента");
  EXPECT_EQ(acc(5, wsMan, student), "пять студентов");
  // With no forms at all the numeral is still declined by case and gender, and no noun or space
  // follows it.
  EXPECT_EQ(acc(1, wsWoman, TNounForms{}), "одну");
  // The same forms without the flag give the inanimate pattern: "два" in place of "двух", and the
  // second form in place of the third.
  EXPECT_EQ(Utf8(TCustomWord::Num2Word(2, wpV, wsMan, student, false, {})), "два студента");
}

// Each listed name must be present with this gender and animacy. The check goes one way, so a noun
// added to the dictionary does not fail it.
TEST(Dictionary, HoldsTheUnitsOfDocumentsWithTheirGenderAndAnimacy) {
  struct Entry {
    const char* name;
    enumSex gender;
    bool animate;
  };
  // wsNone is the neuter gender, here that of промилле and место. A wrong gender would show in the
  // numeral, as in "одна" for "один", and a wrong animacy only in the accusative.
  const Entry entries[] = {
      {"рубль", wsMan, false},
      {"копейка", wsWoman, false},
      {"доллар", wsMan, false},
      {"доллар США", wsMan, false},
      {"цент", wsMan, false},
      {"евро", wsMan, false},
      {"юань", wsMan, false},
      {"фэнь", wsMan, false},
      {"фунт стерлингов", wsMan, false},
      {"пенс", wsMan, false},
      {"франк", wsMan, false},
      {"швейцарский франк", wsMan, false},
      {"сантим", wsMan, false},
      {"иена", wsWoman, false},
      {"тенге", wsMan, false},
      {"тиын", wsMan, false},
      {"белорусский рубль", wsMan, false},
      {"гривна", wsWoman, false},
      {"лира", wsWoman, false},
      {"турецкая лира", wsWoman, false},
      {"куруш", wsMan, false},
      {"рупия", wsWoman, false},
      {"индийская рупия", wsWoman, false},
      {"пайса", wsWoman, false},
      {"дирхам", wsMan, false},
      {"дирхам ОАЭ", wsMan, false},
      {"филс", wsMan, false},
      {"штука", wsWoman, false},
      {"процент", wsMan, false},
      {"человек", wsMan, true},
      {"год", wsMan, false},
      {"месяц", wsMan, false},
      {"неделя", wsWoman, false},
      {"день", wsMan, false},
      {"рабочий день", wsMan, false},
      {"календарный день", wsMan, false},
      {"банковский день", wsMan, false},
      {"час", wsMan, false},
      {"минута", wsWoman, false},
      {"секунда", wsWoman, false},
      {"метр", wsMan, false},
      {"километр", wsMan, false},
      {"сантиметр", wsMan, false},
      {"миллиметр", wsMan, false},
      {"квадратный метр", wsMan, false},
      {"килограмм", wsMan, false},
      {"грамм", wsMan, false},
      {"тонна", wsWoman, false},
      {"литр", wsMan, false},
      {"страница", wsWoman, false},
      {"лист", wsMan, false},
      {"экземпляр", wsMan, false},
      {"раз", wsMan, false},
      {"студент", wsMan, true},
      {"студентка", wsWoman, true},
      {"сотрудник", wsMan, true},
      {"работник", wsMan, true},
      {"ребенок", wsMan, true},
      {"ученик", wsMan, true},
      {"участник", wsMan, true},
      {"член", wsMan, true},
      {"пара", wsWoman, false},
      {"комплект", wsMan, false},
      {"упаковка", wsWoman, false},
      {"набор", wsMan, false},
      {"рулон", wsMan, false},
      {"коробка", wsWoman, false},
      {"ящик", wsMan, false},
      {"бутылка", wsWoman, false},
      {"мешок", wsMan, false},
      {"центнер", wsMan, false},
      {"квадратный сантиметр", wsMan, false},
      {"квадратный километр", wsMan, false},
      {"гектар", wsMan, false},
      {"ар", wsMan, false},
      {"сотка", wsWoman, false},
      {"кубический метр", wsMan, false},
      {"кубический сантиметр", wsMan, false},
      {"миллилитр", wsMan, false},
      {"киловатт", wsMan, false},
      {"киловатт-час", wsMan, false},
      {"мегаватт-час", wsMan, false},
      {"гигакалория", wsWoman, false},
      {"квартал", wsMan, false},
      {"человеко-час", wsMan, false},
      {"машино-час", wsMan, false},
      {"промилле", wsNone, false},
      {"пункт", wsMan, false},
      {"процентный пункт", wsMan, false},
      {"балл", wsMan, false},
      {"градус", wsMan, false},
      {"голос", wsMan, false},
      {"акция", wsWoman, false},
      {"позиция", wsWoman, false},
      {"место", wsNone, false},
      {"статья", wsWoman, false},
      {"этаж", wsMan, false},
      {"комната", wsWoman, false},
      {"квартира", wsWoman, false},
      {"дом", wsMan, false},
  };
  for (const Entry& e : entries) {
    const TNoun* noun = FindNoun(Ansi(e.name));
    // A missing noun has to stop the test here, because the checks below read through the pointer.
    ASSERT_NE(noun, nullptr) << e.name;
    // Lookup ignores letter case, so finding the entry does not prove its spelling. This holds the
    // stored name to the exact letters, such as the capitals of "доллар США".
    EXPECT_EQ(Utf8(noun->Name()), e.name);
    EXPECT_EQ(noun->gender, e.gender) << e.name;
    EXPECT_EQ(noun->animate, e.animate) << e.name;
  }
}

TEST(Dictionary, FindsANameInAnyLetterCaseAndNamesWhatItLacks) {
  // Addresses are compared, so both spellings must lead to one and the same entry and not to an
  // equal copy.
  EXPECT_EQ(FindNoun(Ansi("РУБЛЬ")), &Noun("рубль"));
  EXPECT_EQ(FindNoun(Ansi("Доллар сша")), &Noun("доллар США"));
  // Apart from letter case the match is exact: a beginning of a name, a trailing space and an
  // empty string all give null and do not throw.
  EXPECT_EQ(FindNoun(Ansi("рубл")), nullptr);
  EXPECT_EQ(FindNoun(Ansi("рубль ")), nullptr);
  EXPECT_EQ(FindNoun(""), nullptr);
  // The lookup by reference has no null to return, so it reports failure by an exception whose
  // text repeats the name asked for.
  try {
    Noun("попугай");
    FAIL() << "an unknown noun was found";
  } catch (const platform::EConvertError& e) {
    EXPECT_EQ(Utf8(e.what()), "'попугай' is not a noun of the dictionary");
  }
  // A noun with only plural forms gets its own message, which keeps the capital letter the caller
  // typed.
  try {
    Noun("Сутки");
    FAIL() << "a noun with only plural forms was found";
  } catch (const platform::EConvertError& e) {
    EXPECT_EQ(Utf8(e.what()), "'Сутки' has only plural forms and cannot be counted by a numeral");
  }
}

}  // namespace
