// Fuzzes the readers with any text, and with numerals, nouns and fragments strung together.
//
// Input: a reader byte (cardinal, ordinal, money, fraction, date; the high bit: strict), then
// either the text itself, or (a flags bit) indexes into a list of words and fragments, one
// byte each, joined by spaces.
//
// Properties:
// - A reader returns or raises sumtext::Error, nothing else, and never crashes or hangs.
// - An error quotes the text, as every message does.
// - A cardinal or ordinal read leniently is written back by the writer in the words read
//   (in one of the cases reported), and that text reads back to the same value.
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "sumtext/parse.h"
#include "sumtext/quote.h"
#include "sumtext/sumtext.h"

namespace {

constexpr std::string_view kPieces[] = {
    "один",
    "одна",
    "одного",
    "одну",
    "два",
    "две",
    "двух",
    "три",
    "четырёх",
    "пять",
    "пятью",
    "десять",
    "одиннадцати",
    "двадцать",
    "двадцати",
    "сорок",
    "девяноста",
    "сто",
    "ста",
    "двести",
    "двухсот",
    "тысяча",
    "тысячи",
    "тысяч",
    "тысячу",
    "миллион",
    "миллиона",
    "миллионов",
    "квинтиллионов",
    "ноль",
    "нуль",
    "первый",
    "двадцатого",
    "двухтысячного",
    "тысячный",
    "сотой",
    "третьей",
    "рубль",
    "рубля",
    "рублей",
    "копеек",
    "копейка",
    "доллара",
    "США",
    "евро",
    "(",
    ")",
    "56",
    "00",
    "1 234",
    "целых",
    "целая",
    "пять десятых",
    "сотых",
    "процента",
    "декабря",
    "года",
    "году",
    "минус",
    "руб.",
    "коп.",
    ".",
    "ё",
    "Ё",
    "\xC2\xA0",
    "\xFF",
    "-",
    "двадцатиоднотысячный",
    "стосотый",
    "сто",
};

std::string Compose(std::string_view bytes) {
  std::string out;
  for (const char b : bytes) {
    if (!out.empty()) out += ' ';
    out += kPieces[static_cast<unsigned char>(b) % std::size(kPieces)];
  }
  return out;
}

void Check(int reader, bool strict, std::string_view text) {
  const sumtext::ParseOptions options{.strict = strict};
  try {
    switch (reader) {
      case 0: {
        const auto parsed = sumtext::parse_cardinal(text, options);
        if (!parsed.unit.empty() || !parsed.agrees) break;
        for (unsigned c = 0; c < 6; ++c) {
          if (!parsed.cases.contains(static_cast<sumtext::Case>(c))) continue;
          const std::string again = sumtext::cardinal(parsed.value, static_cast<sumtext::Case>(c));
          fuzz::Require(sumtext::parse_cardinal(again).value == parsed.value, "the value written reads back", again);
          break;
        }
        break;
      }
      case 1: {
        const auto parsed = sumtext::parse_ordinal(text, options);
        const std::string again = sumtext::ordinal(parsed.value);
        fuzz::Require(sumtext::parse_ordinal(again).value == parsed.value, "the ordinal written reads back", again);
        break;
      }
      case 2: sumtext::parse_money(text, options); break;
      case 3: sumtext::parse_fraction(text, options); break;
      default: sumtext::parse_date(text, options); break;
    }
  } catch (const sumtext::Error& e) {
    const std::string quoted = sumtext::quote(text);
    fuzz::Require(std::string_view(e.what()).starts_with(quoted), "the error quotes the text", e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto reader = in.Take<uint8_t>();
  const std::string_view rest = in.Rest();
  const bool pieces = (reader & 0x40) != 0;
  const std::string text = pieces ? Compose(rest.substr(0, 64)) : std::string(rest);
  Check(reader % 5, (reader & 0x80) != 0, text);
  return 0;
}
