// Fuzzes TCustomWord::Num2Word with arbitrary values, cases, genders, noun forms and masks.
//
// Input: the value (8 bytes), the case byte, the gender byte, then WordFor1, WordFor234,
// WordFor05_9 and the mask, separated by NUL bytes. Case and gender bytes beyond the
// enumerations are passed on as they are.
//
// Properties:
// - Without a mask, a negative value raises EInvalidOp. A value of 0 or more in a valid case
//   and gender is words of lower-case Cyrillic letters separated by single spaces, and with
//   nouns it is those words, one space and the agreeing noun form, the whole trimmed (the
//   form trimmed by itself as well, except after zero); with single-spaced noun forms the
//   text stays single-spaced.
// - With a mask, the text is what Format or FormatMaskText make of the value, followed by one
//   space and the agreeing form when WordFor1 is set; a format error is Format's own.
// - Out-of-range cases and genders may give any text, but nothing else.
#include <optional>
#include <string>

#include "fuzz/check.h"
#include "numerals/words.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/mask_text.h"
#include "platform/sysutils.h"

namespace {

using platform::AnsiString;
using svNumerals::enumPad;
using svNumerals::enumSex;
using svNumerals::TCustomWord;

struct Nouns {
  AnsiString one, few, many;
};

// The form that agrees with a number whose magnitude ends in lastTwo.
AnsiString Agreeing(const Nouns& n, uint64_t lastTwo) {
  const AnsiString& plural = n.many.empty() ? n.few : n.many;
  if (lastTwo >= 10 && lastTwo <= 20) return plural;
  const uint64_t last = lastTwo % 10;
  if (last == 1) return n.one;
  if (last >= 2 && last <= 4) return n.few;
  return plural;
}

uint64_t Magnitude(int64_t value) {
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

struct Outcome {
  std::optional<AnsiString> text;  // empty when the call raised
  std::string error;               // the message of what it raised
  bool invalidOp = false;
};

template <class Call>
Outcome Run(Call call) {
  Outcome o;
  try {
    o.text = call();
  } catch (const platform::EInvalidOp& e) {
    o.error = e.Message();
    o.invalidOp = true;
  } catch (const platform::Exception& e) {
    o.error = e.Message();
  }
  return o;
}

void CheckWords(int64_t value, enumPad pad, enumSex sex, const Nouns& n) {
  const Outcome bare = Run([&] { return TCustomWord::Num2Word(value, pad, sex, "", "", "", ""); });
  const Outcome full = Run([&] { return TCustomWord::Num2Word(value, pad, sex, n.one, n.few, n.many, ""); });
  if (value < 0) {
    fuzz::Require(bare.invalidOp && full.invalidOp, "a negative value without a mask raises EInvalidOp",
                  full.text.value_or(full.error));
    return;
  }
  fuzz::Require(bare.text && full.text, "a value of 0 or more without a mask has words", full.error);
  if (!svNumerals::IsValid(pad) || !svNumerals::IsValid(sex)) return;
  const AnsiString& words = *bare.text;
  fuzz::Require(!words.empty(), "every number has words", words);
  fuzz::Require(fuzz::IsSingleSpaced(words), "the words are separated by single spaces", words);
  fuzz::Require(fuzz::IsCyrillicLowerAndSpaces(words), "the words are lower-case Cyrillic", words);
  const AnsiString noun = Agreeing(n, Magnitude(value) % 100);
  const AnsiString expected = platform::Trim(words + " " + (value == 0 ? noun : platform::Trim(noun)));
  fuzz::Require(*full.text == expected, "the text is the words and the agreeing noun", *full.text);
  if (fuzz::IsSingleSpaced(n.one) && fuzz::IsSingleSpaced(n.few) && fuzz::IsSingleSpaced(n.many)) {
    fuzz::Require(fuzz::IsSingleSpaced(*full.text), "single-spaced nouns keep the text single-spaced", *full.text);
  }
}

void CheckMask(int64_t value, enumPad pad, enumSex sex, const Nouns& n, const AnsiString& mask) {
  const Outcome got = Run([&] { return TCustomWord::Num2Word(value, pad, sex, n.one, n.few, n.many, mask); });
  const Outcome digits = Run([&] {
    if (mask.find('%') != std::string::npos) return platform::Format(mask, value);
    return platform::FormatMaskText(mask, platform::IntToStr(value));
  });
  if (!digits.text) {
    fuzz::Require(!got.text && got.error == digits.error, "a format error is Format's own",
                  got.text.value_or(got.error));
    return;
  }
  fuzz::Require(got.text.has_value(), "a mask that formats the value gives text", got.error);
  const AnsiString expected = *digits.text + (n.one.empty() ? "" : " " + Agreeing(n, Magnitude(value) % 100));
  fuzz::Require(*got.text == expected, "the text is the formatted value and the agreeing noun", *got.text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto value = in.Take<int64_t>();
  const auto pad = static_cast<enumPad>(in.Take<uint8_t>());
  const auto sex = static_cast<enumSex>(in.Take<uint8_t>());
  const auto fields = in.Fields(4);
  const Nouns nouns{AnsiString(fields[0]), AnsiString(fields[1]), AnsiString(fields[2])};
  const AnsiString mask(fields[3]);
  if (mask.empty()) {
    CheckWords(value, pad, sex, nouns);
  } else {
    CheckMask(value, pad, sex, nouns, mask);
  }
  return 0;
}
