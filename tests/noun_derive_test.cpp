// Nouns of any paradigm from their three forms: the rules against the dictionary and against
// nouns typed from the grammar, counting with them, the refusals and the written-out paradigm.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numerals/cardinal.h"
#include "numerals/nouns.h"
#include "sumtext/cp1251_noun.h"
#include "test_text.h"

namespace {

using sumtext::Case;
using sumtext::DictionaryForms;
using sumtext::Gender;
using sumtext::Paradigm;
using testing_text::Utf8;

constexpr bool kAnimate = true;
constexpr bool kInanimate = false;

constexpr const char* kCaseNames[] = {"nom", "gen", "acc", "dat", "ins", "pre"};

// Every form the paradigm gives, named, so that a difference says which form it is.
std::map<std::string, std::string> Forms(const Paradigm& p) {
  std::map<std::string, std::string> out;
  for (int c = 0; c < 6; ++c) {
    out[std::string("sg ") + kCaseNames[c]] = p.singular[c];
    out[std::string("pl ") + kCaseNames[c]] = p.plural[c];
  }
  out["few"] = p.few;
  out["count"] = p.count_plural;
  return out;
}

// A dictionary noun's forms, in UTF-8, the way the writers read them.
std::map<std::string, std::string> Forms(const svNumerals::TNoun& noun) {
  std::map<std::string, std::string> out;
  for (int c = 0; c < 6; ++c) {
    out[std::string("sg ") + kCaseNames[c]] = Utf8(noun.singular[c]);
    out[std::string("pl ") + kCaseNames[c]] = Utf8(noun.plural[c]);
  }
  out["few"] = Utf8(noun.Few());
  out["count"] = Utf8(noun.CountPlural());
  if (noun.Locative() != noun.singular[svNumerals::wpP]) out["locative"] = Utf8(noun.Locative());
  return out;
}

// The dictionary's nouns the rules cannot give from three forms, and why.
const std::map<std::string, std::string> kIrregular = {
    {"человек", "the plural is «люди», and after a number the genitive plural is «человек»"},
    {"ребенок", "the plural is «дети»: another stem"},
    {"год", "after a number the genitive plural is «лет», and the locative «в году»"},
    {"час", "the locative «в часу»"},
    {"голос", "the nominative plural in stressed -а: «голоса»"},
    {"дом", "the nominative plural in stressed -а: «дома»"},
    {"куруш", "the stem is stressed, so the instrumental is «курушем», not «-ом» as after ж ш щ ч"},
};

std::optional<std::map<std::string, std::string>> Derived(const svNumerals::TNoun& noun) {
  const std::string n = Utf8(noun.singular[svNumerals::wpI]);
  const std::string g = Utf8(noun.singular[svNumerals::wpR]);
  const std::string p = Utf8(noun.plural[svNumerals::wpR]);
  try {
    return Forms(sumtext::derive_noun({n, g, p, static_cast<Gender>(noun.gender), noun.animate}));
  } catch (const sumtext::Error&) {
    return std::nullopt;
  }
}

TEST(DeriveNoun, GivesEveryDictionaryNounFromItsThreeFormsButTheIrregularOnes) {
  for (const svNumerals::TNoun& noun : svNumerals::Nouns()) {
    const std::string name = Utf8(noun.Name());
    const auto derived = Derived(noun);
    if (kIrregular.contains(name)) {
      EXPECT_TRUE(!derived || *derived != Forms(noun)) << name << " is regular now: take it off the irregular list";
      continue;
    }
    ASSERT_TRUE(derived) << name << " is refused";
    EXPECT_EQ(*derived, Forms(noun)) << name;
  }
  for (const auto& [name, why] : kIrregular) {
    EXPECT_NE(svNumerals::FindNoun(testing_text::Ansi(name)), nullptr) << name << " is not in the dictionary";
  }
}

// Nouns outside the dictionary, their three forms and their paradigm typed from the grammar:
// the singular and the plural by case (nominative, genitive, accusative, dative,
// instrumental, prepositional), and for phrases the form after 2-4.
struct Typed {
  struct {
    const char* nominative;
    const char* genitive;
    const char* genitivePlural;
    Gender gender;
    bool animate;
  } given;
  std::array<const char*, 6> singular;
  std::array<const char*, 6> plural;
  const char* few = nullptr;  // the genitive singular when none
};

const Typed kTyped[] = {
    {{"тетрадь", "тетради", "тетрадей", Gender::feminine, kInanimate},
     {"тетрадь", "тетради", "тетрадь", "тетради", "тетрадью", "тетради"},
     {"тетради", "тетрадей", "тетради", "тетрадям", "тетрадями", "тетрадях"}},
    {{"здание", "здания", "зданий", Gender::neuter, kInanimate},
     {"здание", "здания", "здание", "зданию", "зданием", "здании"},
     {"здания", "зданий", "здания", "зданиям", "зданиями", "зданиях"}},
    {{"гвоздь", "гвоздя", "гвоздей", Gender::masculine, kInanimate},
     {"гвоздь", "гвоздя", "гвоздь", "гвоздю", "гвоздем", "гвозде"},
     {"гвозди", "гвоздей", "гвозди", "гвоздям", "гвоздями", "гвоздях"}},
    {{"линия", "линии", "линий", Gender::feminine, kInanimate},
     {"линия", "линии", "линию", "линии", "линией", "линии"},
     {"линии", "линий", "линии", "линиям", "линиями", "линиях"}},
    {{"сообщение", "сообщения", "сообщений", Gender::neuter, kInanimate},
     {"сообщение", "сообщения", "сообщение", "сообщению", "сообщением", "сообщении"},
     {"сообщения", "сообщений", "сообщения", "сообщениям", "сообщениями", "сообщениях"}},
    {{"ручка", "ручки", "ручек", Gender::feminine, kInanimate},
     {"ручка", "ручки", "ручку", "ручке", "ручкой", "ручке"},
     {"ручки", "ручек", "ручки", "ручкам", "ручками", "ручках"}},
    {{"врач", "врача", "врачей", Gender::masculine, kAnimate},
     {"врач", "врача", "врача", "врачу", "врачом", "враче"},
     {"врачи", "врачей", "врачей", "врачам", "врачами", "врачах"}},
    {{"кофе", "кофе", "кофе", Gender::masculine, kInanimate},
     {"кофе", "кофе", "кофе", "кофе", "кофе", "кофе"},
     {"кофе", "кофе", "кофе", "кофе", "кофе", "кофе"}},
    {{"книга", "книги", "книг", Gender::feminine, kInanimate},
     {"книга", "книги", "книгу", "книге", "книгой", "книге"},
     {"книги", "книг", "книги", "книгам", "книгами", "книгах"}},
    {{"окно", "окна", "окон", Gender::neuter, kInanimate},
     {"окно", "окна", "окно", "окну", "окном", "окне"},
     {"окна", "окон", "окна", "окнам", "окнами", "окнах"}},
    {{"музей", "музея", "музеев", Gender::masculine, kInanimate},
     {"музей", "музея", "музей", "музею", "музеем", "музее"},
     {"музеи", "музеев", "музеи", "музеям", "музеями", "музеях"}},
    {{"стол", "стола", "столов", Gender::masculine, kInanimate},
     {"стол", "стола", "стол", "столу", "столом", "столе"},
     {"столы", "столов", "столы", "столам", "столами", "столах"}},
    {{"площадь", "площади", "площадей", Gender::feminine, kInanimate},
     {"площадь", "площади", "площадь", "площади", "площадью", "площади"},
     {"площади", "площадей", "площади", "площадям", "площадями", "площадях"}},
    {{"ключ", "ключа", "ключей", Gender::masculine, kInanimate},
     {"ключ", "ключа", "ключ", "ключу", "ключом", "ключе"},
     {"ключи", "ключей", "ключи", "ключам", "ключами", "ключах"}},
    {{"задача", "задачи", "задач", Gender::feminine, kInanimate},
     {"задача", "задачи", "задачу", "задаче", "задачей", "задаче"},
     {"задачи", "задач", "задачи", "задачам", "задачами", "задачах"}},
    {{"поле", "поля", "полей", Gender::neuter, kInanimate},
     {"поле", "поля", "поле", "полю", "полем", "поле"},
     {"поля", "полей", "поля", "полям", "полями", "полях"}},
    {{"отец", "отца", "отцов", Gender::masculine, kAnimate},
     {"отец", "отца", "отца", "отцу", "отцом", "отце"},
     {"отцы", "отцов", "отцов", "отцам", "отцами", "отцах"}},
    {{"палец", "пальца", "пальцев", Gender::masculine, kInanimate},
     {"палец", "пальца", "палец", "пальцу", "пальцем", "пальце"},
     {"пальцы", "пальцев", "пальцы", "пальцам", "пальцами", "пальцах"}},
    {{"карандаш", "карандаша", "карандашей", Gender::masculine, kInanimate},
     {"карандаш", "карандаша", "карандаш", "карандашу", "карандашом", "карандаше"},
     {"карандаши", "карандашей", "карандаши", "карандашам", "карандашами", "карандашах"}},
    {{"товар", "товара", "товаров", Gender::masculine, kInanimate},
     {"товар", "товара", "товар", "товару", "товаром", "товаре"},
     {"товары", "товаров", "товары", "товарам", "товарами", "товарах"}},
    {{"услуга", "услуги", "услуг", Gender::feminine, kInanimate},
     {"услуга", "услуги", "услугу", "услуге", "услугой", "услуге"},
     {"услуги", "услуг", "услуги", "услугам", "услугами", "услугах"}},
    {{"договор", "договора", "договоров", Gender::masculine, kInanimate},
     {"договор", "договора", "договор", "договору", "договором", "договоре"},
     {"договоры", "договоров", "договоры", "договорам", "договорами", "договорах"}},
    {{"папка", "папки", "папок", Gender::feminine, kInanimate},
     {"папка", "папки", "папку", "папке", "папкой", "папке"},
     {"папки", "папок", "папки", "папкам", "папками", "папках"}},
    {{"деталь", "детали", "деталей", Gender::feminine, kInanimate},
     {"деталь", "детали", "деталь", "детали", "деталью", "детали"},
     {"детали", "деталей", "детали", "деталям", "деталями", "деталях"}},
    {{"изделие", "изделия", "изделий", Gender::neuter, kInanimate},
     {"изделие", "изделия", "изделие", "изделию", "изделием", "изделии"},
     {"изделия", "изделий", "изделия", "изделиям", "изделиями", "изделиях"}},
    {{"машина", "машины", "машин", Gender::feminine, kInanimate},
     {"машина", "машины", "машину", "машине", "машиной", "машине"},
     {"машины", "машин", "машины", "машинам", "машинами", "машинах"}},
    {{"гость", "гостя", "гостей", Gender::masculine, kAnimate},
     {"гость", "гостя", "гостя", "гостю", "гостем", "госте"},
     {"гости", "гостей", "гостей", "гостям", "гостями", "гостях"}},
    {{"писатель", "писателя", "писателей", Gender::masculine, kAnimate},
     {"писатель", "писателя", "писателя", "писателю", "писателем", "писателе"},
     {"писатели", "писателей", "писателей", "писателям", "писателями", "писателях"}},
    {{"сценарий", "сценария", "сценариев", Gender::masculine, kInanimate},
     {"сценарий", "сценария", "сценарий", "сценарию", "сценарием", "сценарии"},
     {"сценарии", "сценариев", "сценарии", "сценариям", "сценариями", "сценариях"}},
    {{"мышь", "мыши", "мышей", Gender::feminine, kAnimate},
     {"мышь", "мыши", "мышь", "мыши", "мышью", "мыши"},
     {"мыши", "мышей", "мышей", "мышам", "мышами", "мышах"}},
    {{"кошка", "кошки", "кошек", Gender::feminine, kAnimate},
     {"кошка", "кошки", "кошку", "кошке", "кошкой", "кошке"},
     {"кошки", "кошек", "кошек", "кошкам", "кошками", "кошках"}},
    {{"мужчина", "мужчины", "мужчин", Gender::masculine, kAnimate},
     {"мужчина", "мужчины", "мужчину", "мужчине", "мужчиной", "мужчине"},
     {"мужчины", "мужчин", "мужчин", "мужчинам", "мужчинами", "мужчинах"}},
    {{"дядя", "дяди", "дядей", Gender::masculine, kAnimate},
     {"дядя", "дяди", "дядю", "дяде", "дядей", "дяде"},
     {"дяди", "дядей", "дядей", "дядям", "дядями", "дядях"}},
    {{"платье", "платья", "платьев", Gender::neuter, kInanimate},
     {"платье", "платья", "платье", "платью", "платьем", "платье"},
     {"платья", "платьев", "платья", "платьям", "платьями", "платьях"}},
    {{"песня", "песни", "песен", Gender::feminine, kInanimate},
     {"песня", "песни", "песню", "песне", "песней", "песне"},
     {"песни", "песен", "песни", "песням", "песнями", "песнях"}},
    {{"кухня", "кухни", "кухонь", Gender::feminine, kInanimate},
     {"кухня", "кухни", "кухню", "кухне", "кухней", "кухне"},
     {"кухни", "кухонь", "кухни", "кухням", "кухнями", "кухнях"}},
    {{"время", "времени", "времен", Gender::neuter, kInanimate},
     {"время", "времени", "время", "времени", "временем", "времени"},
     {"времена", "времен", "времена", "временам", "временами", "временах"}},
    {{"такси", "такси", "такси", Gender::neuter, kInanimate},
     {"такси", "такси", "такси", "такси", "такси", "такси"},
     {"такси", "такси", "такси", "такси", "такси", "такси"}},
    {{"пальто", "пальто", "пальто", Gender::neuter, kInanimate},
     {"пальто", "пальто", "пальто", "пальто", "пальто", "пальто"},
     {"пальто", "пальто", "пальто", "пальто", "пальто", "пальто"}},
    {{"ночь", "ночи", "ночей", Gender::feminine, kInanimate},
     {"ночь", "ночи", "ночь", "ночи", "ночью", "ночи"},
     {"ночи", "ночей", "ночи", "ночам", "ночами", "ночах"}},
    {{"платеж", "платежа", "платежей", Gender::masculine, kInanimate},
     {"платеж", "платежа", "платеж", "платежу", "платежом", "платеже"},
     {"платежи", "платежей", "платежи", "платежам", "платежами", "платежах"}},
    {{"солнце", "солнца", "солнц", Gender::neuter, kInanimate},
     {"солнце", "солнца", "солнце", "солнцу", "солнцем", "солнце"},
     {"солнца", "солнц", "солнца", "солнцам", "солнцами", "солнцах"}},
    {{"герой", "героя", "героев", Gender::masculine, kAnimate},
     {"герой", "героя", "героя", "герою", "героем", "герое"},
     {"герои", "героев", "героев", "героям", "героями", "героях"}},
    {{"колесо", "колеса", "колес", Gender::neuter, kInanimate},
     {"колесо", "колеса", "колесо", "колесу", "колесом", "колесе"},
     {"колеса", "колес", "колеса", "колесам", "колесами", "колесах"}},
    {{"синяя папка", "папки", "папок", Gender::feminine, kInanimate},
     {"синяя папка", "синей папки", "синюю папку", "синей папке", "синей папкой", "синей папке"},
     {"синие папки", "синих папок", "синие папки", "синим папкам", "синими папками", "синих папках"},
     "синие папки"},
    {{"большой стол", "большого стола", "больших столов", Gender::masculine, kInanimate},
     {"большой стол", "большого стола", "большой стол", "большому столу", "большим столом", "большом столе"},
     {"большие столы", "больших столов", "большие столы", "большим столам", "большими столами", "больших столах"},
     "больших стола"},
    {{"новое здание", "здания", "зданий", Gender::neuter, kInanimate},
     {"новое здание", "нового здания", "новое здание", "новому зданию", "новым зданием", "новом здании"},
     {"новые здания", "новых зданий", "новые здания", "новым зданиям", "новыми зданиями", "новых зданиях"},
     "новых здания"},
    {{"рабочее место", "рабочего места", "рабочих мест", Gender::neuter, kInanimate},
     {"рабочее место", "рабочего места", "рабочее место", "рабочему месту", "рабочим местом", "рабочем месте"},
     {"рабочие места", "рабочих мест", "рабочие места", "рабочим местам", "рабочими местами", "рабочих местах"},
     "рабочих места"},
    {{"дорогой гость", "гостя", "гостей", Gender::masculine, kAnimate},
     {"дорогой гость", "дорогого гостя", "дорогого гостя", "дорогому гостю", "дорогим гостем", "дорогом госте"},
     {"дорогие гости", "дорогих гостей", "дорогих гостей", "дорогим гостям", "дорогими гостями", "дорогих гостях"},
     "дорогих гостя"},
    {{"общая площадь", "общей площади", "общих площадей", Gender::feminine, kInanimate},
     {"общая площадь", "общей площади", "общую площадь", "общей площади", "общей площадью", "общей площади"},
     {"общие площади", "общих площадей", "общие площади", "общим площадям", "общими площадями", "общих площадях"},
     "общие площади"},
};

Paradigm Derive(const Typed& t) {
  return sumtext::derive_noun(
      {t.given.nominative, t.given.genitive, t.given.genitivePlural, t.given.gender, t.given.animate});
}

TEST(DeriveNoun, DeclinesNounsAndPhrasesOfEveryClassAsTheGrammarDoes) {
  for (const Typed& t : kTyped) {
    const Paradigm p = Derive(t);
    for (int c = 0; c < 6; ++c) {
      EXPECT_EQ(p.singular[c], t.singular[c]) << t.given.nominative << " sg " << kCaseNames[c];
      EXPECT_EQ(p.plural[c], t.plural[c]) << t.given.nominative << " pl " << kCaseNames[c];
    }
    EXPECT_EQ(p.few, t.few != nullptr ? t.few : t.singular[1]) << t.given.nominative;
    EXPECT_EQ(p.count_plural, t.plural[1]) << t.given.nominative;
    EXPECT_EQ(p.gender, t.given.gender) << t.given.nominative;
    EXPECT_EQ(p.animate, t.given.animate) << t.given.nominative;
  }
}

// The numerals of 1, 2, 5, 21 and 1000 by gender and case, and the masculine animate accusative.
struct Numeral {
  int64_t value;
  std::array<std::array<const char*, 6>, 3> byGender;  // masculine, feminine, neuter
  const char* animateAccusative;                       // masculine
};

const Numeral kNumerals[] = {
    {1,
     {{{"один", "одного", "один", "одному", "одним", "одном"},
       {"одна", "одной", "одну", "одной", "одной", "одной"},
       {"одно", "одного", "одно", "одному", "одним", "одном"}}},
     "одного"},
    {2,
     {{{"два", "двух", "два", "двум", "двумя", "двух"},
       {"две", "двух", "две", "двум", "двумя", "двух"},
       {"два", "двух", "два", "двум", "двумя", "двух"}}},
     "двух"},
    {5,
     {{{"пять", "пяти", "пять", "пяти", "пятью", "пяти"},
       {"пять", "пяти", "пять", "пяти", "пятью", "пяти"},
       {"пять", "пяти", "пять", "пяти", "пятью", "пяти"}}},
     "пять"},
    {21,
     {{{"двадцать один", "двадцати одного", "двадцать один", "двадцати одному", "двадцатью одним", "двадцати одном"},
       {"двадцать одна", "двадцати одной", "двадцать одну", "двадцати одной", "двадцатью одной", "двадцати одной"},
       {"двадцать одно", "двадцати одного", "двадцать одно", "двадцати одному", "двадцатью одним", "двадцати одном"}}},
     "двадцать одного"},
    {1000,
     {{{"одна тысяча", "одной тысячи", "одну тысячу", "одной тысяче", "одной тысячей", "одной тысяче"},
       {"одна тысяча", "одной тысячи", "одну тысячу", "одной тысяче", "одной тысячей", "одной тысяче"},
       {"одна тысяча", "одной тысячи", "одну тысячу", "одной тысяче", "одной тысячей", "одной тысяче"}}},
     "одну тысячу"},
};

// The noun after the number, as the grammar has it: after 1 the singular of the case (the
// accusative of an animate noun is its own: «одного врача», «одного мужчину»); after 2, 3, 4
// in the nominative and inanimate accusative the form after 2-4, in the animate accusative
// the genitive plural; after 5 in the nominative and accusative the genitive plural; after
// 1000 the genitive plural in every case; elsewhere the plural of the case.
std::string NounAfter(const Typed& t, int64_t value, int c) {
  const char* few = t.few != nullptr ? t.few : t.singular[1];
  if (value == 1000) return t.plural[1];
  if (value == 1 || value == 21) return t.singular[c];
  if (c == 0 || c == 2) {
    if (value == 2) return c == 2 && t.given.animate ? t.plural[1] : few;
    return t.plural[1];
  }
  return t.plural[c];
}

TEST(DeriveNoun, CountsTheDerivedNounInEveryCase) {
  for (const Typed& t : kTyped) {
    const sumtext::Cp1251Noun noun(Derive(t));
    for (const Numeral& n : kNumerals) {
      for (int c = 0; c < 6; ++c) {
        const auto gender = static_cast<std::size_t>(t.given.gender);
        const bool animateAccusative =
            t.given.animate && c == 2 && n.value != 1000 && (t.given.gender == Gender::masculine || n.value == 2);
        const std::string numeral = animateAccusative ? n.animateAccusative : n.byGender[gender][c];
        const std::string want = numeral + " " + NounAfter(t, n.value, c);
        EXPECT_EQ(Utf8(svNumerals::Num2Word(n.value, static_cast<svNumerals::enumPad>(c), noun.noun())), want)
            << t.given.nominative << " " << n.value << " " << kCaseNames[c];
      }
    }
  }
}

struct Refusal {
  DictionaryForms given;
  const char* message;
};

TEST(DeriveNoun, RefusesFormsThatAreNotWhatTheyAreSaidToBe) {
  std::string tooLong;
  for (std::size_t i = 0; i <= sumtext::kMaxNounForm; ++i) tooLong += "а";
  const Refusal refusals[] = {
      {{"упаковка", "упаковки", "упаковка", Gender::feminine},
       "'упаковка' is not a genitive plural: it ends in a vowel"},
      {{"упаковка", "упаковкы", "упаковок", Gender::feminine},
       "'упаковкы' is not the genitive singular of 'упаковка': the rules give 'упаковки'"},
      {{"книга", "книги", "книгов", Gender::feminine},
       "'книгов' is not a genitive plural of a noun in -а, -я or -ь: -ов and -ев are the endings of masculine nouns"},
      {{"тетрадь", "тетради", "тетрадов", Gender::feminine},
       "'тетрадов' is not the genitive plural of 'тетрадь': the rules give 'тетрадей'"},
      {{"стол", "стола", "стулов", Gender::masculine},
       "'стулов' is not a genitive plural of 'стол': the rules give 'столов' (or 'стол' for a noun counted without an "
       "ending)"},
      {{"стол", "столя", "столов", Gender::masculine},
       "'столя' is not the genitive singular of 'стол': the rules give 'стола'"},
      {{"ручка", "ручки", "тетрадей", Gender::feminine},
       "'тетрадей' is not a genitive plural of 'ручка': it does not begin with its stem"},
      {{"окно", "окна", "окон", Gender::masculine},
       "'окно' ends in -о or -е, as a neuter noun does, but is said to be masculine or feminine; a noun that does "
       "not decline gives one form three times"},
      {{"стол", "стола", "столов", Gender::feminine},
       "'стол' is not a feminine noun that declines: those end in -а, -я or -ь; a noun that does not decline gives "
       "one form three times"},
      {{"меню", "меню", "меню", Gender::neuter, false, false}, nullptr},
      {{"меню", "меню", "меню-", Gender::neuter},
       "'меню-' is not a word of Russian: the genitive plural is Russian letters and hyphens, with single spaces "
       "between words"},
      {{"рубль1", "рубля", "рублей", Gender::masculine},
       "'рубль1' is not a word of Russian: the nominative singular is Russian letters and hyphens, with single "
       "spaces between words"},
      {{"рабочий  день", "дня", "дней", Gender::masculine},
       "'рабочий  день' is not a word of Russian: the nominative singular is Russian letters and hyphens, with "
       "single spaces between words"},
      {{"", "рубля", "рублей", Gender::masculine}, "the nominative singular is empty"},
      {{"\xD1", "рубля", "рублей", Gender::masculine}, "'\\xd1' is not UTF-8: the nominative singular"},
      {{tooLong, "рубля", "рублей", Gender::masculine},
       "'аааааааааааааааааааааааааааааааааааааааа…' is longer than a noun: the nominative singular has more than 64 "
       "letters"},
      {{"доллар США", "доллара", "долларов", Gender::masculine},
       "'доллара' does not end in 'США' as 'доллар США' does: a phrase is adjectives and a noun, or a noun and words "
       "that do not change"},
      {{"кубический метр", "кубическова метра", "метров", Gender::masculine},
       "'кубическова' is not the genitive singular of the adjective: the rules give 'кубического'"},
      {{"рубль", "рубля рубля", "рублей", Gender::masculine}, "'рубля' has more words than the nominative 'рубль'"},
  };
  for (const Refusal& r : refusals) {
    if (r.message == nullptr) {
      EXPECT_NO_THROW(sumtext::derive_noun(r.given)) << r.given.nominative;
      continue;
    }
    try {
      sumtext::derive_noun(r.given);
      ADD_FAILURE() << r.given.nominative << " " << r.given.genitive << " " << r.given.genitive_plural << " is taken";
    } catch (const sumtext::Error& e) {
      EXPECT_EQ(e.kind(), sumtext::ErrorKind::invalid_argument);
      EXPECT_EQ(std::string(e.what()), r.message);
    }
  }
}

TEST(DeriveNoun, TakesTrustedFormsAsTheyAreGiven) {
  const Paradigm p = sumtext::derive_noun({"человек", "человека", "людей", Gender::masculine, kAnimate, true});
  EXPECT_EQ(p.plural[1], "людей");
  EXPECT_EQ(p.singular[4], "человеком");
  EXPECT_EQ(p.plural[3], "человекам");  // the plural stem is the singular's, as the rules have it
  EXPECT_THROW(sumtext::derive_noun({"человек", "человека", "людей", Gender::masculine, kAnimate}), sumtext::Error);
}

TEST(DeriveNoun, KeepsTheLetterCaseGiven) {
  const Paradigm p = sumtext::derive_noun({"Упаковка", "Упаковки", "Упаковок", Gender::feminine});
  EXPECT_EQ(p.singular[4], "Упаковкой");
  const Paradigm upper = sumtext::derive_noun({"ДОЛЛАР США", "ДОЛЛАРА США", "ДОЛЛАРОВ США", Gender::masculine});
  EXPECT_EQ(upper.plural[4], "ДОЛЛАРАМИ США");
  EXPECT_EQ(sumtext::derive_noun({"ребёнок", "ребёнка", "ребёнков", Gender::masculine, kAnimate, true}).singular[4],
            "ребёнком");
}

TEST(ParseParadigm, ReadsTwelveFormsInTheGrammarsOrderAGenderAndAnimacy) {
  const Paradigm p =
      sumtext::parse_paradigm(" путь, пути, пути, путь, путем, пути ; пути,путей,путям,пути,путями,путях; m");
  EXPECT_EQ(p.singular[static_cast<int>(Case::accusative)], "путь");
  EXPECT_EQ(p.singular[static_cast<int>(Case::dative)], "пути");
  EXPECT_EQ(p.singular[static_cast<int>(Case::instrumental)], "путем");
  EXPECT_EQ(p.plural[static_cast<int>(Case::dative)], "путям");
  EXPECT_EQ(p.plural[static_cast<int>(Case::accusative)], "пути");
  EXPECT_EQ(p.few, "пути");
  EXPECT_EQ(p.count_plural, "путей");
  EXPECT_EQ(p.gender, Gender::masculine);
  EXPECT_FALSE(p.animate);
  const Paradigm child = sumtext::parse_paradigm(
      "дитя, дитяти, дитяти, дитя, дитятей, дитяти; дети, детей, детям, детей, детьми, детях; ср, animate");
  EXPECT_EQ(child.gender, Gender::neuter);
  EXPECT_TRUE(child.animate);
  const sumtext::Cp1251Noun noun(child);
  EXPECT_EQ(Utf8(svNumerals::Num2Word(5, svNumerals::wpT, noun.noun())), "пятью детьми");
}

TEST(ParseParadigm, RefusesAnythingButTwelveFormsAndAGender) {
  const char* const shape =
      ": a paradigm is 'nom, gen, dat, acc, ins, pre; nom, gen, dat, acc, ins, pre; gender[, animate]'";
  const std::pair<const char*, std::string> refusals[] = {
      {"путь, пути, пути, путь, путем, пути; m",
       std::string("'путь, пути, пути, путь, путем, пути; m' has 2 parts, not three") + shape},
      {"путь, пути, пути, путь, путем; пути, путей, путям, пути, путями, путях; m",
       std::string("'путь, пути, пути, путь, путем' has 5 forms, not the six of the singular") + shape},
      {"путь, пути, пути, путь, путем, пути; пути, путей, путям, пути, путями, путях; m, живой",
       std::string("'живой' is neither 'animate' nor 'inanimate'") + shape},
      {"путь, пути, пути, путь, путем, пути; пути, путей, путям, пути, путями, путях; m, animate, x",
       std::string("'m, animate, x' is more than a gender and animacy") + shape},
      {"путь, пути, , путь, путем, пути; пути, путей, путям, пути, путями, путях; m",
       "the form of the singular is empty"},
      {"путь, пути, пути, путь, путем, пути; пути, путей, путям, пути, путями, пу7ях; m",
       "'пу7ях' is not a word of Russian: the form of the plural is Russian letters and hyphens, with single spaces "
       "between words"},
  };
  for (const auto& [text, message] : refusals) {
    try {
      sumtext::parse_paradigm(text);
      ADD_FAILURE() << text << " is taken";
    } catch (const sumtext::Error& e) {
      EXPECT_EQ(e.kind(), sumtext::ErrorKind::invalid_argument);
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  EXPECT_THROW(
      sumtext::parse_paradigm("путь, пути, пути, путь, путем, пути; пути, путей, путям, пути, путями, путях; мж"),
      sumtext::Error);
}

// The TNoun views the copy's own text: the original may be gone.
TEST(Cp1251Noun, ACopyCountsAfterTheOriginalIsGone) {
  std::vector<sumtext::Cp1251Noun> nouns;
  for (const Typed& t : kTyped) nouns.emplace_back(Derive(t));
  const std::vector<sumtext::Cp1251Noun> copies = nouns;
  nouns.clear();
  EXPECT_EQ(Utf8(svNumerals::Num2Word(21, svNumerals::wpT, copies.front().noun())), "двадцатью одной тетрадью");
  sumtext::Cp1251Noun assigned = copies.back();
  assigned = copies[1];
  EXPECT_EQ(Utf8(svNumerals::Num2Word(2, svNumerals::wpD, assigned.noun())), "двум зданиям");
  Paradigm bad = Derive(kTyped[0]);
  bad.plural[3] = "\xF0\x9F\x98\x80";
  EXPECT_THROW(sumtext::Cp1251Noun{bad}, sumtext::Error);
}

}  // namespace

// A noun made once in UTF-8 counts the same after the Windows-1251 writers as after the UTF-8
// conversions.
TEST(Cp1251Noun, ANounMadeOnceCountsAsInUtf8) {
  const auto doctor = sumtext::Noun::from_forms("врач", "врача", "врачей", Gender::masculine, true);
  const sumtext::Cp1251Noun noun(doctor);
  EXPECT_EQ(Utf8(svNumerals::Num2Word(21, svNumerals::wpV, noun.noun())), "двадцать одного врача");
  EXPECT_EQ(Utf8(svNumerals::Num2Word(3, svNumerals::wpV, noun.noun())), "трех врачей");
  EXPECT_EQ(sumtext::cardinal(3, {.grammatical_case = Case::accusative, .any_noun = &doctor}), "трех врачей");
}
