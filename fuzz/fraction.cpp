// Fuzzes Frac2Word with decimal text, built from the input or taken from it as it is.
//
// Input: the case byte, a flags byte, then either the parts of a decimal number (bit 0 of the
// flags set: the whole part, 8 bytes; the decimals, 4 bytes; their count, 1 byte) or the
// text itself (bit 0 clear: the rest of the input).
//
// Properties:
// - Decimal text in the accepted shape (digits, optionally grouped by three with spaces or
//   no-break spaces, a point or a comma and one to six decimals, the whole part within the
//   signed 64-bit range) never raises.
// - The words read back to the digits: every word is a cardinal numeral of some case and
//   gender, a scale word or a fraction word, and summed up they give the whole part, the
//   decimals, and the fraction word of their count.
// - With a unit noun, a number with decimals has the same words followed by the noun in the
//   genitive singular, whatever the case.
// - Anything else raises platform::EConvertError quoting the text, and nothing but that.
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>

#include "fuzz/check.h"
#include "numerals/fraction.h"
#include "numerals/internal/fraction_words.h"
#include "platform/errors.h"
#include "platform/sysutils.h"

namespace {

using platform::AnsiString;
using svNumerals::enumPad;
using svNumerals::TDecimal;
namespace detail = svNumerals::detail;

// What a word of the text stands for.
struct Meaning {
  enum Kind { kNumber, kScale, kWhole, kDecimals } kind;
  uint64_t value;  // the number, the scale's multiplier, or the count of decimals
};

std::unordered_map<std::string_view, Meaning> MakeDictionary() {
  std::unordered_map<std::string_view, Meaning> words;
  const auto add = [&](std::string_view word, Meaning meaning) {
    if (!word.empty()) words.emplace(word, meaning);
  };
  for (int pad = 0; pad < svNumerals::kCaseCount; ++pad) {
    for (int sex = 0; sex < svNumerals::kGenderCount; ++sex) {
      for (unsigned v = 0; v < 10; ++v)
        add(detail::DigitWord(v, enumPad(pad), svNumerals::enumSex(sex)), {Meaning::kNumber, v});
      for (unsigned v = 10; v < 100; ++v)
        add(detail::TensWord(v, enumPad(pad), svNumerals::enumSex(sex)), {Meaning::kNumber, v});
      for (unsigned v = 100; v < 1000; v += 100) {
        add(detail::HundredWord(v, enumPad(pad), svNumerals::enumSex(sex)), {Meaning::kNumber, v});
      }
    }
    uint64_t scale = 1000;
    for (int group = 2; group <= 7; ++group, scale *= 1000) {
      for (const unsigned agreeing : {1u, 2u, 5u})
        add(detail::ScaleWord(group, agreeing, enumPad(pad)), {Meaning::kScale, scale});
    }
    add(detail::kWholeWord.singular[pad], {Meaning::kWhole, 0});
    add(detail::kWholeWord.plural[pad], {Meaning::kWhole, 0});
    for (int d = 0; d < 6; ++d) {
      add(detail::kDecimalWords[d].singular[pad], {Meaning::kDecimals, uint64_t(d + 1)});
      add(detail::kDecimalWords[d].plural[pad], {Meaning::kDecimals, uint64_t(d + 1)});
    }
  }
  return words;
}

// The words read back: the whole part, the decimals and their count; nothing when a word
// is unknown or the words do not make a number.
std::optional<TDecimal> ReadBack(std::string_view text) {
  static const auto kWords = MakeDictionary();
  TDecimal read;
  uint64_t total = 0, group = 0;
  bool sawWhole = false;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const auto it = kWords.find(text.substr(start, end - start));
    if (it == kWords.end()) return std::nullopt;
    const Meaning m = it->second;
    switch (m.kind) {
      case Meaning::kNumber: group += m.value; break;
      case Meaning::kScale:
        total += group * m.value;
        group = 0;
        break;
      case Meaning::kWhole:
        if (sawWhole) return std::nullopt;
        sawWhole = true;
        read.whole = total + group;
        total = group = 0;
        break;
      case Meaning::kDecimals:
        if (!sawWhole || end != text.size()) return std::nullopt;
        read.fraction = static_cast<uint32_t>(total + group);
        read.decimals = static_cast<int>(m.value);
        return read;
    }
    start = end + 1;
  }
  if (sawWhole) return std::nullopt;
  read.whole = total + group;
  return read;
}

// Decimal text from its parts, grouped by three when the flags say so.
std::string Compose(uint64_t whole, uint32_t fraction, int decimals, uint8_t flags) {
  std::string digits = std::to_string(whole);
  if (flags & 2) {
    const char separator = (flags & 4) ? '\xA0' : ' ';
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(std::size_t(i), 1, separator);
  }
  if (decimals == 0) return digits;
  char tail[16];
  std::snprintf(tail, sizeof tail, "%0*" PRIu32, decimals, fraction);
  return digits + ((flags & 8) ? "," : ".") + tail;
}

// Accepted text holds only digits, separators and one point, and says the number read.
void CheckReading(std::string_view text, const TDecimal& d) {
  std::string plain;
  for (const char c : text) {
    if (c == ' ' || c == '\xA0') continue;
    fuzz::Require(platform::IsDigit(c) || c == '.' || c == ',', "accepted text is digits and separators", text);
    plain += c == ',' ? '.' : c;
  }
  while (plain.size() > 1 && plain[0] == '0' && plain[1] != '.') plain.erase(0, 1);  // leading zeros
  fuzz::Require(plain == Compose(d.whole, d.fraction, d.decimals, 0), "the number read is the number written", text);
}

void CheckWords(std::string_view text, const AnsiString& words, const TDecimal& want) {
  fuzz::Require(!words.empty(), "every number has words", text);
  fuzz::Require(fuzz::IsSingleSpaced(words), "the words are separated by single spaces", words);
  fuzz::Require(fuzz::IsCyrillicLowerAndSpaces(words), "the words are lower-case Cyrillic", words);
  const std::optional<TDecimal> read = ReadBack(words);
  fuzz::Require(read.has_value(), "the words read back to a number", words);
  fuzz::Require(read->whole == want.whole && read->fraction == want.fraction && read->decimals == want.decimals,
                "the words read back to the digits", words);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto pad = static_cast<enumPad>(in.Take<uint8_t>() % 7);
  const auto flags = in.Take<uint8_t>();
  if (flags & 1) {
    const uint64_t whole = in.Take<uint64_t>() & 0x7FFFFFFFFFFFFFFF;
    const int decimals = in.Take<uint8_t>() % 7;
    uint32_t fraction = in.Take<uint32_t>();
    uint32_t limit = 1;
    for (int i = 0; i < decimals; ++i) limit *= 10;
    fraction %= limit;
    const std::string text = Compose(whole, fraction, decimals, flags);
    AnsiString words;
    try {
      words = svNumerals::Frac2Word(text, pad);
    } catch (const platform::Exception& e) {
      fuzz::Require(false, "decimal text in the accepted shape raises nothing", text + ": " + e.Message());
    }
    if (!svNumerals::IsValid(pad)) return 0;
    CheckWords(text, words, {whole, fraction, decimals});
    if (decimals > 0) {
      static const svNumerals::TNoun& percent = svNumerals::NounByName(platform::Utf8ToAnsi("процент"));
      fuzz::Require(
          svNumerals::Frac2Word(text, pad, percent) == words + " " + std::string(percent.singular[svNumerals::wpR]),
          "after a fraction the noun is the genitive singular", words);
    }
    return 0;
  }
  const std::string_view text = in.Rest();
  try {
    const AnsiString words = svNumerals::Frac2Word(text, pad);
    const TDecimal read = svNumerals::ParseDecimal(text);
    CheckReading(text, read);
    if (svNumerals::IsValid(pad)) CheckWords(text, words, read);
  } catch (const platform::EConvertError& e) {
    const std::string quoted = "'" + std::string(text) + "'";
    fuzz::Require(e.Message().starts_with(quoted), "the error quotes the text", e.Message());
  }
  return 0;
}
