// The dictionary of units that documents count, each with the forms that counting needs.
#include <algorithm>
#include <array>

#include "numerals/nouns.h"
#include "platform/errors.h"
#include "platform/sysutils.h"
#include "platform/text.h"

namespace svNumerals {
namespace {

// A form of a noun phrase: the longest, "швейцарскими франками", has 21 letters.
using Text = platform::FixedText<32>;
using Cases = std::array<Text, kCaseCount>;

constexpr bool kAnimate = true;
constexpr bool kInanimate = false;
constexpr bool kLocativeAfterCardinal = true;

// One noun: its gender and animacy; the singular and the plural by case (nominative,
// genitive, accusative, dative, instrumental, prepositional); then, only where they differ
// from the usual, the form after 2-4 (else the genitive singular), the genitive plural
// after a number (else the genitive plural), the locative (else the prepositional), and
// whether the locative follows a cardinal too (else an ordinal only).
struct Entry {
  enumSex gender;
  bool animate;
  Cases singular;
  Cases plural;
  Text few{};
  Text countPlural{};
  Text locative{};
  bool locativeAfterCardinal = false;
};

// A noun that does not decline ("евро", "тенге"): one form everywhere.
constexpr Entry Indeclinable(const Text& word, enumSex gender) {
  Entry e{gender, kInanimate, {}, {}, word, word, word};
  e.singular.fill(word);
  e.plural.fill(word);
  return e;
}

constexpr Entry kEntries[] = {
    // Money.
    {wsMan, kInanimate,
     {"рубль", "рубля", "рубль", "рублю", "рублем", "рубле"},
     {"рубли", "рублей", "рубли", "рублям", "рублями", "рублях"}},
    {wsWoman, kInanimate,
     {"копейка", "копейки", "копейку", "копейке", "копейкой", "копейке"},
     {"копейки", "копеек", "копейки", "копейкам", "копейками", "копейках"}},
    {wsMan, kInanimate,
     {"белорусский рубль", "белорусского рубля", "белорусский рубль", "белорусскому рублю",
      "белорусским рублем", "белорусском рубле"},
     {"белорусские рубли", "белорусских рублей", "белорусские рубли", "белорусским рублям",
      "белорусскими рублями", "белорусских рублях"},
     "белорусских рубля"},
    {wsMan, kInanimate,
     {"доллар", "доллара", "доллар", "доллару", "долларом", "долларе"},
     {"доллары", "долларов", "доллары", "долларам", "долларами", "долларах"}},
    {wsMan, kInanimate,
     {"доллар США", "доллара США", "доллар США", "доллару США", "долларом США", "долларе США"},
     {"доллары США", "долларов США", "доллары США", "долларам США", "долларами США", "долларах США"}},
    {wsMan, kInanimate,
     {"цент", "цента", "цент", "центу", "центом", "центе"},
     {"центы", "центов", "центы", "центам", "центами", "центах"}},
    Indeclinable("евро", wsMan),
    {wsMan, kInanimate,
     {"юань", "юаня", "юань", "юаню", "юанем", "юане"},
     {"юани", "юаней", "юани", "юаням", "юанями", "юанях"}},
    {wsMan, kInanimate,
     {"фэнь", "фэня", "фэнь", "фэню", "фэнем", "фэне"},
     {"фэни", "фэней", "фэни", "фэням", "фэнями", "фэнях"}},
    {wsMan, kInanimate,
     {"фунт стерлингов", "фунта стерлингов", "фунт стерлингов", "фунту стерлингов", "фунтом стерлингов",
      "фунте стерлингов"},
     {"фунты стерлингов", "фунтов стерлингов", "фунты стерлингов", "фунтам стерлингов", "фунтами стерлингов",
      "фунтах стерлингов"}},
    {wsMan, kInanimate,
     {"пенс", "пенса", "пенс", "пенсу", "пенсом", "пенсе"},
     {"пенсы", "пенсов", "пенсы", "пенсам", "пенсами", "пенсах"}},
    {wsMan, kInanimate,
     {"франк", "франка", "франк", "франку", "франком", "франке"},
     {"франки", "франков", "франки", "франкам", "франками", "франках"}},
    {wsMan, kInanimate,
     {"швейцарский франк", "швейцарского франка", "швейцарский франк", "швейцарскому франку",
      "швейцарским франком", "швейцарском франке"},
     {"швейцарские франки", "швейцарских франков", "швейцарские франки", "швейцарским франкам",
      "швейцарскими франками", "швейцарских франках"},
     "швейцарских франка"},
    {wsMan, kInanimate,
     {"сантим", "сантима", "сантим", "сантиму", "сантимом", "сантиме"},
     {"сантимы", "сантимов", "сантимы", "сантимам", "сантимами", "сантимах"}},
    {wsWoman, kInanimate,
     {"иена", "иены", "иену", "иене", "иеной", "иене"},
     {"иены", "иен", "иены", "иенам", "иенами", "иенах"}},
    Indeclinable("тенге", wsMan),
    {wsMan, kInanimate,
     {"тиын", "тиына", "тиын", "тиыну", "тиыном", "тиыне"},
     {"тиыны", "тиынов", "тиыны", "тиынам", "тиынами", "тиынах"}},
    {wsWoman, kInanimate,
     {"гривна", "гривны", "гривну", "гривне", "гривной", "гривне"},
     {"гривны", "гривен", "гривны", "гривнам", "гривнами", "гривнах"}},
    {wsWoman, kInanimate,
     {"лира", "лиры", "лиру", "лире", "лирой", "лире"},
     {"лиры", "лир", "лиры", "лирам", "лирами", "лирах"}},
    // After 2-4 a feminine noun's adjective stands in the nominative plural: "две турецкие лиры".
    {wsWoman, kInanimate,
     {"турецкая лира", "турецкой лиры", "турецкую лиру", "турецкой лире", "турецкой лирой", "турецкой лире"},
     {"турецкие лиры", "турецких лир", "турецкие лиры", "турецким лирам", "турецкими лирами", "турецких лирах"},
     "турецкие лиры"},
    {wsMan, kInanimate,
     {"куруш", "куруша", "куруш", "курушу", "курушем", "куруше"},
     {"куруши", "курушей", "куруши", "курушам", "курушами", "курушах"}},
    {wsWoman, kInanimate,
     {"рупия", "рупии", "рупию", "рупии", "рупией", "рупии"},
     {"рупии", "рупий", "рупии", "рупиям", "рупиями", "рупиях"}},
    {wsWoman, kInanimate,
     {"индийская рупия", "индийской рупии", "индийскую рупию", "индийской рупии", "индийской рупией",
      "индийской рупии"},
     {"индийские рупии", "индийских рупий", "индийские рупии", "индийским рупиям", "индийскими рупиями",
      "индийских рупиях"},
     "индийские рупии"},
    {wsWoman, kInanimate,
     {"пайса", "пайсы", "пайсу", "пайсе", "пайсой", "пайсе"},
     {"пайсы", "пайс", "пайсы", "пайсам", "пайсами", "пайсах"}},
    {wsMan, kInanimate,
     {"дирхам", "дирхама", "дирхам", "дирхаму", "дирхамом", "дирхаме"},
     {"дирхамы", "дирхамов", "дирхамы", "дирхамам", "дирхамами", "дирхамах"}},
    {wsMan, kInanimate,
     {"дирхам ОАЭ", "дирхама ОАЭ", "дирхам ОАЭ", "дирхаму ОАЭ", "дирхамом ОАЭ", "дирхаме ОАЭ"},
     {"дирхамы ОАЭ", "дирхамов ОАЭ", "дирхамы ОАЭ", "дирхамам ОАЭ", "дирхамами ОАЭ", "дирхамах ОАЭ"}},
    {wsMan, kInanimate,
     {"филс", "филса", "филс", "филсу", "филсом", "филсе"},
     {"филсы", "филсов", "филсы", "филсам", "филсами", "филсах"}},

    // Counts and shares.
    {wsWoman, kInanimate,
     {"штука", "штуки", "штуку", "штуке", "штукой", "штуке"},
     {"штуки", "штук", "штуки", "штукам", "штуками", "штуках"}},
    {wsMan, kInanimate,
     {"процент", "процента", "процент", "проценту", "процентом", "проценте"},
     {"проценты", "процентов", "проценты", "процентам", "процентами", "процентах"}},
    {wsMan, kInanimate,
     {"экземпляр", "экземпляра", "экземпляр", "экземпляру", "экземпляром", "экземпляре"},
     {"экземпляры", "экземпляров", "экземпляры", "экземплярам", "экземплярами", "экземплярах"}},
    {wsMan, kInanimate,
     {"раз", "раза", "раз", "разу", "разом", "разе"},
     {"разы", "раз", "разы", "разам", "разами", "разах"}},
    {wsWoman, kInanimate,
     {"страница", "страницы", "страницу", "странице", "страницей", "странице"},
     {"страницы", "страниц", "страницы", "страницам", "страницами", "страницах"}},
    {wsMan, kInanimate,
     {"лист", "листа", "лист", "листу", "листом", "листе"},
     {"листы", "листов", "листы", "листам", "листами", "листах"}},

    // People. After a number "человек" counts as "пять человек", "пяти человекам".
    {wsMan, kAnimate,
     {"человек", "человека", "человека", "человеку", "человеком", "человеке"},
     {"люди", "людей", "людей", "человекам", "человеками", "человеках"},
     "", "человек"},
    {wsMan, kAnimate,
     {"студент", "студента", "студента", "студенту", "студентом", "студенте"},
     {"студенты", "студентов", "студентов", "студентам", "студентами", "студентах"}},
    {wsWoman, kAnimate,
     {"студентка", "студентки", "студентку", "студентке", "студенткой", "студентке"},
     {"студентки", "студенток", "студенток", "студенткам", "студентками", "студентках"}},

    // Time.
    {wsMan, kInanimate,
     {"год", "года", "год", "году", "годом", "годе"},
     {"годы", "годов", "годы", "годам", "годами", "годах"},
     "", "лет", "году", kLocativeAfterCardinal},
    {wsMan, kInanimate,
     {"месяц", "месяца", "месяц", "месяцу", "месяцем", "месяце"},
     {"месяцы", "месяцев", "месяцы", "месяцам", "месяцами", "месяцах"}},
    {wsWoman, kInanimate,
     {"неделя", "недели", "неделю", "неделе", "неделей", "неделе"},
     {"недели", "недель", "недели", "неделям", "неделями", "неделях"}},
    {wsMan, kInanimate,
     {"день", "дня", "день", "дню", "днем", "дне"},
     {"дни", "дней", "дни", "дням", "днями", "днях"}},
    {wsMan, kInanimate,
     {"рабочий день", "рабочего дня", "рабочий день", "рабочему дню", "рабочим днем", "рабочем дне"},
     {"рабочие дни", "рабочих дней", "рабочие дни", "рабочим дням", "рабочими днями", "рабочих днях"},
     "рабочих дня"},
    {wsMan, kInanimate,
     {"календарный день", "календарного дня", "календарный день", "календарному дню", "календарным днем",
      "календарном дне"},
     {"календарные дни", "календарных дней", "календарные дни", "календарным дням", "календарными днями",
      "календарных днях"},
     "календарных дня"},
    {wsMan, kInanimate,
     {"банковский день", "банковского дня", "банковский день", "банковскому дню", "банковским днем",
      "банковском дне"},
     {"банковские дни", "банковских дней", "банковские дни", "банковским дням", "банковскими днями",
      "банковских днях"},
     "банковских дня"},
    {wsMan, kInanimate,
     {"час", "часа", "час", "часу", "часом", "часе"},
     {"часы", "часов", "часы", "часам", "часами", "часах"},
     "", "", "часу"},
    {wsWoman, kInanimate,
     {"минута", "минуты", "минуту", "минуте", "минутой", "минуте"},
     {"минуты", "минут", "минуты", "минутам", "минутами", "минутах"}},
    {wsWoman, kInanimate,
     {"секунда", "секунды", "секунду", "секунде", "секундой", "секунде"},
     {"секунды", "секунд", "секунды", "секундам", "секундами", "секундах"}},

    // Measures.
    {wsMan, kInanimate,
     {"метр", "метра", "метр", "метру", "метром", "метре"},
     {"метры", "метров", "метры", "метрам", "метрами", "метрах"}},
    {wsMan, kInanimate,
     {"километр", "километра", "километр", "километру", "километром", "километре"},
     {"километры", "километров", "километры", "километрам", "километрами", "километрах"}},
    {wsMan, kInanimate,
     {"сантиметр", "сантиметра", "сантиметр", "сантиметру", "сантиметром", "сантиметре"},
     {"сантиметры", "сантиметров", "сантиметры", "сантиметрам", "сантиметрами", "сантиметрах"}},
    {wsMan, kInanimate,
     {"миллиметр", "миллиметра", "миллиметр", "миллиметру", "миллиметром", "миллиметре"},
     {"миллиметры", "миллиметров", "миллиметры", "миллиметрам", "миллиметрами", "миллиметрах"}},
    {wsMan, kInanimate,
     {"квадратный метр", "квадратного метра", "квадратный метр", "квадратному метру", "квадратным метром",
      "квадратном метре"},
     {"квадратные метры", "квадратных метров", "квадратные метры", "квадратным метрам", "квадратными метрами",
      "квадратных метрах"},
     "квадратных метра"},
    {wsMan, kInanimate,
     {"килограмм", "килограмма", "килограмм", "килограмму", "килограммом", "килограмме"},
     {"килограммы", "килограммов", "килограммы", "килограммам", "килограммами", "килограммах"}},
    {wsMan, kInanimate,
     {"грамм", "грамма", "грамм", "грамму", "граммом", "грамме"},
     {"граммы", "граммов", "граммы", "граммам", "граммами", "граммах"}},
    {wsWoman, kInanimate,
     {"тонна", "тонны", "тонну", "тонне", "тонной", "тонне"},
     {"тонны", "тонн", "тонны", "тоннам", "тоннами", "тоннах"}},
    {wsMan, kInanimate,
     {"литр", "литра", "литр", "литру", "литром", "литре"},
     {"литры", "литров", "литры", "литрам", "литрами", "литрах"}},
};

constexpr std::size_t kCount = std::size(kEntries);

constexpr TNoun MakeNoun(const Entry& e) {
  TNoun noun;
  for (int c = 0; c < kCaseCount; ++c) {
    noun.singular[c] = e.singular[c].view();
    noun.plural[c] = e.plural[c].view();
  }
  noun.few = e.few.view();
  noun.countPlural = e.countPlural.view();
  noun.locative = e.locative.view();
  noun.locativeAfterCardinal = e.locativeAfterCardinal;
  noun.gender = e.gender;
  noun.animate = e.animate;
  return noun;
}

constexpr std::array<TNoun, kCount> MakeNouns() {
  std::array<TNoun, kCount> nouns;
  for (std::size_t i = 0; i < kCount; ++i) nouns[i] = MakeNoun(kEntries[i]);
  return nouns;
}

constexpr std::array<TNoun, kCount> kNouns = MakeNouns();

// Every entry is complete: no form left empty, and no two nouns of one name.
constexpr bool EntriesAreComplete() {
  for (const TNoun& noun : kNouns) {
    for (int c = 0; c < kCaseCount; ++c) {
      if (noun.singular[c].empty() || noun.plural[c].empty()) return false;
    }
  }
  for (std::size_t i = 0; i < kCount; ++i) {
    for (std::size_t j = i + 1; j < kCount; ++j) {
      if (kNouns[i].Name() == kNouns[j].Name()) return false;
    }
  }
  return true;
}
static_assert(EntriesAreComplete());

// Nouns that have only a plural cannot follow every number ("двое суток", not "два сутки").
constexpr platform::Word kPluralOnly[] = {"сутки", "ножницы", "брюки", "очки", "ворота", "сани", "весы", "щипцы"};

bool SameName(std::string_view a, std::string_view b) noexcept {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return platform::AnsiUpperChar(x) == platform::AnsiUpperChar(y); });
}

}  // namespace

std::span<const TNoun> Nouns() noexcept { return kNouns; }

const TNoun* FindNoun(std::string_view name) noexcept {
  const auto it = std::find_if(kNouns.begin(), kNouns.end(), [&](const TNoun& noun) { return SameName(noun.Name(), name); });
  return it == kNouns.end() ? nullptr : &*it;
}

std::string_view WhyNoNoun(std::string_view name) noexcept {
  if (FindNoun(name) != nullptr) return {};
  const bool pluralOnly = std::any_of(std::begin(kPluralOnly), std::end(kPluralOnly),
                                      [&](const platform::Word& word) { return SameName(word.view(), name); });
  return pluralOnly ? "has only plural forms and cannot be counted by a numeral" : "is not a noun of the dictionary";
}

const TNoun& NounByName(std::string_view name) {
  if (const TNoun* noun = FindNoun(name)) return *noun;
  std::string message;
  const std::string_view why = WhyNoNoun(name);
  message.reserve(name.size() + 3 + why.size());
  message.append(1, '\'').append(name).append("' ").append(why);
  throw platform::EConvertError(message);
}

}  // namespace svNumerals
