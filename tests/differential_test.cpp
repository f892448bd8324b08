// Num2Word and Triad2Word against a plain composition of the public building blocks, written
// here step by step: digit text with "00" in front, groups of three cut from the right, one
// Triad2Word per non-zero group, SelNumWord for each scale word and for the noun, then Trim.
// The library's writers take none of these steps literally, so any drift shows up here.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "numerals/words.h"
#include "ordinals/ordinals.h"
#include "platform/sysutils.h"
#include "test_text.h"

namespace {

using namespace svNumerals;
using platform::AnsiString;
using testing_text::Ansi;
using testing_text::Utf8;

// Every case and gender, and one value past each, which must give no word and no crash.
constexpr enumPad kPads[] = {wpI, wpR, wpV, wpD, wpT, wpP, static_cast<enumPad>(kCaseCount)};
constexpr enumSex kSexes[] = {wsMan, wsWoman, wsNone, static_cast<enumSex>(kGenderCount)};

// Unit nouns in the three forms after 1, 2-4 and 5-9, as UTF-8: plain, genitive (empty third form), without the form
// after 1, with blanks around the forms (the noun is trimmed on its own), and with both plural forms empty.
constexpr TNounForms kNouns[] = {
    {"", "", "", ""},          {"рубль", "рубля", "рублей", ""},     {"рубля", "рублей", "", ""},
    {"", "штуки", "штук", ""}, {" метр", "метра ", "\tметров ", ""}, {"раз", "", "", ""},
};

// The thousand by case: the form after 1, after 2-4, after 0, 5-9 and the teens.
constexpr const char* kThousand[kCaseCount][3] = {
    {"тысяча", "тысячи", "тысяч"}, {"тысячи", "тысяч", ""},     {"тысячу", "тысячи", "тысяч"},
    {"тысяче", "тысячам", ""},     {"тысячей", "тысячами", ""}, {"тысяче", "тысячах", ""},
};

// The higher scales are a stem and an ending by case; no ending (nullptr) is an empty form.
constexpr const char* kStems[] = {
    "миллион", "миллиард", "триллион", "квадриллион", "квинтиллион",
};
constexpr const char* kEndings[kCaseCount][3] = {
    {"", "а", "ов"},      {"а", "ов", nullptr},   {"", "а", "ов"},
    {"у", "ам", nullptr}, {"ом", "ами", nullptr}, {"е", "ах", nullptr},
};

using Forms = std::array<AnsiString, 3>;

// The forms of the scale word of group 2..7 in a case; all empty for a case out of range.
Forms ScaleForms(int group, enumPad pad) {
  Forms forms;
  if (!IsValid(pad)) return forms;
  for (int i = 0; i < 3; ++i) {
    if (group == 2) {
      forms[i] = Ansi(kThousand[pad][i]);
    } else if (kEndings[pad][i] != nullptr) {
      forms[i] = Ansi(std::string(kStems[group - 3]) + kEndings[pad][i]);
    }
  }
  return forms;
}

// The scale forms by group and case, made once.
const Forms& Scale(int group, enumPad pad) {
  static const auto table = [] {
    std::array<std::array<Forms, kCaseCount + 1>, 8> t;
    for (int g = 2; g <= 7; ++g) {
      for (const enumPad p : kPads) t[g][p] = ScaleForms(g, p);
    }
    return t;
  }();
  return table[group][pad];
}

// A group in words from the single words of Digit2Word, Dec2Word and Cent2Word.
AnsiString ComposedTriad(const AnsiString& prefix, unsigned group, enumPad pad, enumSex sex) {
  const unsigned hundreds = group / 100, tens = group / 10 % 10, units = group % 10, lastTwo = group % 100;
  const bool teen = lastTwo >= 10 && lastTwo <= 20;
  AnsiString words;
  const auto add = [&](const AnsiString& word) {
    if (!words.empty()) words += ' ';
    words += word;
  };
  if (hundreds != 0) add(TCustomWord::Cent2Word(static_cast<uint16_t>(hundreds * 100), pad, sex));
  if (tens != 0) add(TCustomWord::Dec2Word(static_cast<uint8_t>(teen ? lastTwo : tens * 10), pad, sex));
  if (units != 0 && !teen) add(TCustomWord::Digit2Word(static_cast<uint8_t>(units), pad, sex));
  return prefix.empty() ? words : prefix + ' ' + words;
}

Forms ToAnsi(const TNounForms& n) { return {Ansi(n.wordFor1), Ansi(n.wordFor234), Ansi(n.wordFor05_9)}; }

// Num2Word with an empty mask, composed from Triad2Word, SelNumWord and Trim.
AnsiString ComposedNum2Word(int64_t value, enumPad pad, enumSex sex, const Forms& noun) {
  if (value == 0) {
    return platform::Trim(TCustomWord::Digit2Word(0, pad, sex) + ' ' +
                          TCustomWord::SelNumWord("0", noun[0], noun[1], noun[2]));
  }
  const AnsiString digits = platform::IntToStr(value);
  const AnsiString d = "00" + digits;
  const int groups = static_cast<int>((digits.size() + 2) / 3);
  AnsiString r;
  for (int i = groups; i >= 1; --i) {
    const AnsiString group = d.substr(d.size() - 3 * static_cast<std::size_t>(i), 3);
    if (platform::StrToInt(group) == 0) continue;
    if (i == 1) {
      r = TCustomWord::Triad2Word(r, group, pad, sex);
    } else {
      const Forms& f = Scale(i, pad);
      r = TCustomWord::Triad2Word(r, group, pad, i == 2 ? wsWoman : wsMan) + ' ' +
          TCustomWord::SelNumWord(group, f[0], f[1], f[2]);
    }
  }
  const AnsiString last = d.substr(d.size() - 3);
  const AnsiString unit = platform::Trim(TCustomWord::SelNumWord(last, noun[0], noun[1], noun[2]));
  return platform::Trim(r + ' ' + unit);
}

// Compares one result; after a few mismatches the caller stops, so a fault prints a handful
// of readable cases instead of thousands.
class Comparer {
 public:
  bool Same(const AnsiString& got, const AnsiString& want, const std::string& input) {
    if (got == want) return true;
    ADD_FAILURE() << input << "\n  fast:     " << Utf8(got) << "\n  composed: " << Utf8(want);
    return ++failures_ < 10;
  }

 private:
  int failures_ = 0;
};

std::string Describe(int64_t value, enumPad pad, enumSex sex, const TNounForms& noun) {
  return std::to_string(value) + " pad " + std::to_string(pad) + " sex " + std::to_string(sex) + " noun '" +
         std::string(noun.wordFor1) + "' '" + std::string(noun.wordFor234) + "' '" + std::string(noun.wordFor05_9) +
         "'";
}

// Compares Num2Word with the composition for one value in every case, gender and noun.
bool SameEverywhere(Comparer& c, int64_t value) {
  for (const TNounForms& noun : kNouns) {
    const Forms n = ToAnsi(noun);
    for (const enumPad pad : kPads) {
      for (const enumSex sex : kSexes) {
        if (!c.Same(TCustomWord::Num2Word(value, pad, sex, n[0], n[1], n[2], ""), ComposedNum2Word(value, pad, sex, n),
                    Describe(value, pad, sex, noun))) {
          return false;
        }
      }
    }
  }
  return true;
}

TEST(Differential, Triad2WordEqualsTheSingleWordsForEveryGroup) {
  Comparer c;
  const AnsiString prefixes[] = {"", Ansi("две тысячи")};
  for (unsigned group = 0; group < 1000; ++group) {
    char triad[4];
    std::snprintf(triad, sizeof triad, "%03u", group);
    for (const AnsiString& prefix : prefixes) {
      for (const enumPad pad : kPads) {
        for (const enumSex sex : kSexes) {
          const std::string input = std::string(triad) + " pad " + std::to_string(pad) + " sex " + std::to_string(sex) +
                                    " prefix '" + Utf8(prefix) + "'";
          const AnsiString got = TCustomWord::Triad2Word(prefix, triad, pad, sex);
          if (!c.Same(got, ComposedTriad(prefix, group, pad, sex), input)) return;
        }
      }
    }
  }
}

// Every group value alone in every scale position, so each scale word meets every agreement.
TEST(Differential, Num2WordEqualsTheCompositionForEveryGroupAtEveryScale) {
  Comparer c;
  for (int64_t group = 0; group < 1000; ++group) {
    for (int64_t scale = 1;; scale *= 1000) {
      if (!SameEverywhere(c, group * scale)) return;
      if (scale > INT64_MAX / 1000 || group > INT64_MAX / (scale * 1000)) break;
    }
  }
  SameEverywhere(c, INT64_MAX);
}

// A number of 1 to 19 digits. Half the time its groups are drawn to be often zero or 1..20,
// where the scale words and the noun change their form; otherwise every digit is uniform.
int64_t RandomValue(std::mt19937_64& engine) {
  const int digits = 1 + static_cast<int>(engine() % 19);
  const bool structured = engine() % 2 == 0;
  uint64_t value = 0;
  for (int left = digits; left > 0;) {
    // The highest group takes the digits left over by the groups of three below it.
    const int width = left % 3 == 0 ? 3 : left % 3;
    const uint64_t bound = width == 3 ? 1000 : width == 2 ? 100 : 10;
    const uint64_t pick = structured ? engine() % 4 : 3;
    const uint64_t group = pick == 0 ? 0 : pick == 1 ? 1 + engine() % 20 : engine() % 1000;
    value = value * bound + group % bound;
    left -= width;
  }
  return static_cast<int64_t>(value % (static_cast<uint64_t>(INT64_MAX) + 1));
}

TEST(Differential, Num2WordEqualsTheCompositionForRandomNumbers) {
  Comparer c;
  std::mt19937_64 engine(0x4e756d32576f7264);
  for (int i = 0; i < 200'000; ++i) {
    const int64_t value = RandomValue(engine);
    const enumPad pad = kPads[engine() % std::size(kPads)];
    const enumSex sex = kSexes[engine() % std::size(kSexes)];
    const TNounForms& noun = kNouns[engine() % std::size(kNouns)];
    const Forms n = ToAnsi(noun);
    const AnsiString got = TCustomWord::Num2Word(value, pad, sex, n[0], n[1], n[2], "");
    if (!c.Same(got, ComposedNum2Word(value, pad, sex, n), Describe(value, pad, sex, noun))) return;
  }
}

// The ordinal as the cardinal with its last word made ordinal by SelOrdWord, for numbers
// whose units group is not zero (the others are one compound word, tested by example).
AnsiString ComposedNum2Ord(int64_t value, enumPad pad, enumSex sex, bool life) {
  const AnsiString cardinal = TCustomWord::Num2Word(value, wpI, wsMan, "", "", "", "");
  const std::size_t space = cardinal.rfind(' ');
  const AnsiString head = space == AnsiString::npos ? "" : cardinal.substr(0, space);
  const AnsiString last = space == AnsiString::npos ? cardinal : cardinal.substr(space + 1);
  return platform::Trim(head + " " + TOrdWord::SelOrdWord(last, pad, sex, life));
}

TEST(Differential, Num2OrdEqualsTheCardinalWithItsLastWordMadeOrdinal) {
  std::mt19937_64 engine(0x4f7264576f7264);
  for (int i = 0; i < 100'000; ++i) {
    int64_t value = i < 20'000 ? i : RandomValue(engine);
    if (value % 1000 == 0 && value != 0) ++value;
    const enumPad pad = kPads[engine() % std::size(kPads)];
    const enumSex sex = kSexes[engine() % std::size(kSexes)];
    const bool life = engine() % 2 == 0;
    ASSERT_EQ(Utf8(TOrdWord::Num2Ord(value, pad, sex, life)), Utf8(ComposedNum2Ord(value, pad, sex, life)))
        << value << " " << +pad << " " << +sex << " " << life;
  }
}

}  // namespace
