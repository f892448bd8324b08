// The layouts of an amount: which parts come in which order, in digits or in words.
#include "sumtext/internal/money_layout.h"

#include <array>

#include "sumtext/internal/agreement.h"
#include "sumtext/internal/currency_marks.h"
#include "sumtext/internal/currency_units.h"
#include "sumtext/internal/grouped_digits.h"
#include "sumtext/internal/noun_view.h"
#include "sumtext/internal/refusal.h"
#include "sumtext/internal/words_writer.h"

namespace sumtext::detail {
namespace {

// The first letter at out[at] in upper case, when it is a small Cyrillic letter.
void Capitalize(std::string& out, std::size_t at) {
  // A Cyrillic letter here takes two bytes, so at least two must remain from at; an empty or
  // one-byte tail is left as it is.
  if (out.size() < at + 2) return;
  const auto lead = static_cast<unsigned char>(out[at]);
  const auto next = static_cast<unsigned char>(out[at + 1]);
  // These two lead bytes cover U+0400..U+047F, so a digit or a Latin letter at this place returns
  // here unchanged.
  if (lead != 0xD0 && lead != 0xD1) return;
  const char32_t letter = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
  if (letter < 0x0430 || letter > 0x045F) return;
  // The capitals of а..я lie 0x20 lower and those of ѐ..џ 0x50 lower: ё, U+0451, becomes Ё,
  // U+0401.
  const char32_t capital = letter < 0x0450 ? letter - 0x20 : letter - 0x50;
  // Both bytes are rewritten because the lead byte can change too: р is D1 80, while Р, U+0420, is
  // D0 A0. The length stays two bytes, so offsets into the string remain valid.
  out[at] = static_cast<char>(0xC0 | (capital >> 6));
  out[at + 1] = static_cast<char>(0x80 | (capital & 0x3F));
}

// One amount in one layout; each member function appends one part.
class Writer {
 public:
  Writer(std::string& out, Case grammatical_case, CurrencyId currency, const MoneyLayout& layout)
      : out_(out),
        case_(grammatical_case),
        minorDigits_(CurrencyAt(currency).minorDigits),
        units_(UnitsOf(currency)),
        marks_(MarksOf(currency)),
        layout_(layout) {}

  // The sign comes apart from the amount because a whole part of zero can't carry it: minus 0.56
  // has whole 0, minor 56 and negative set.
  void Write(Units amount, bool negative) {
    // The string may already hold text, as when the VAT part follows the amount, so capitalizing
    // must begin at this offset and not at 0.
    const std::size_t start = out_.size();
    // Every use of units_.minor below depends on this flag, so it is dereferenced only for a
    // currency that has minor digits. Zero minor units are written only when zero_minor asks for
    // them.
    const bool minor = minorDigits_ > 0 && (amount.minor != 0 || layout_.zero_minor);
    switch (layout_.format) {
      case MoneyFormat::accounting: return Accounting(amount, negative, minor, start);
      case MoneyFormat::words: return Words(amount, negative, minor, start);
      case MoneyFormat::contract:
      case MoneyFormat::contract_minor: return Contract(amount, negative, minor);
      case MoneyFormat::contract_full: return Full(amount, negative, minor);
    }
    // Each known format returns from the switch, so only a value outside the enumeration arrives
    // here, before anything has been appended.
    throw Error(ErrorKind::invalid_argument,
                std::to_string(static_cast<unsigned>(layout_.format)) + " is not a money format");
  }

 private:
  // "Одна тысяча двести тридцать четыре рубля 56 копеек", "1 234 руб. 56 коп."
  void Accounting(Units amount, bool negative, bool minor, std::size_t start) {
    if (layout_.abbrev) {
      Sign(negative);
      AppendGrouped(out_, amount.whole, layout_.separator);
      Abbrev(marks_.whole);
    } else {
      Counted(amount.whole, negative, units_.whole, marks_.whole, layout_.abbrev);
    }
    if (minor) MinorDigits(amount.minor, layout_.abbrev);
    // Runs once the whole text stands, so the capital falls on whatever was written first, the
    // minus included.
    if (layout_.capital) Capitalize(out_, start);
  }

  // "Одна тысяча двести тридцать четыре рубля пятьдесят шесть копеек"
  void Words(Units amount, bool negative, bool minor, std::size_t start) {
    Counted(amount.whole, negative, units_.whole, marks_.whole, layout_.abbrev);
    if (minor) {
      out_ += ' ';
      // The sign was written with the whole part, so the minor part passes false to keep it from
      // appearing twice.
      Counted(amount.minor, false, *units_.minor, marks_.minor, layout_.abbrev);
    }
    if (layout_.capital) Capitalize(out_, start);
  }

  // "1 234 (одна тысяча двести тридцать четыре) рубля 56 копеек", with contract_minor
  // "… 56 (пятьдесят шесть) копеек"
  void Contract(Units amount, bool negative, bool minor) {
    Sign(negative);
    AppendGrouped(out_, amount.whole, layout_.separator);
    // The minus is repeated inside the brackets, since the digits and the words each state the
    // full amount.
    Bracketed(amount.whole, negative, units_.whole, marks_.whole);
    if (!minor) return;
    if (layout_.format == MoneyFormat::contract) return MinorDigits(amount.minor, layout_.abbrev);
    out_ += ' ';
    MinorNumber(amount.minor);
    Bracketed(amount.minor, false, *units_.minor, marks_.minor);
  }

  // "1 234,56 (Одна тысяча двести тридцать четыре рубля 56 копеек)", the abbreviation after it
  void Full(Units amount, bool negative, bool minor) {
    Sign(negative);
    AppendGrouped(out_, amount.whole, layout_.separator);
    if (minor) {
      out_ += ',';
      MinorNumber(amount.minor);
    }
    out_ += " (";
    const std::size_t words = out_.size();
    // Inside the brackets the nouns are written in full even when abbrev is set; the abbreviation
    // then follows the closing bracket.
    Counted(amount.whole, negative, units_.whole, marks_.whole, false);
    if (minor) MinorDigits(amount.minor, false);
    if (layout_.capital) Capitalize(out_, words);
    out_ += ')';
    if (layout_.abbrev) Abbrev(marks_.whole);
  }

  void Sign(bool negative) {
    if (negative) out_ += kMinus;
  }
  void Abbrev(std::string_view abbrev) { out_.append(" ").append(abbrev); }

  // The words of value agreeing with the noun, after «минус» when negative, respelled as asked.
  NounAgreement Numeral(uint64_t value, bool negative, const NounView& noun) {
    const std::size_t start = out_.size();
    Sign(negative);
    // The same agreement picks the form of the numeral and, once returned, that of the noun, so
    // the two can't disagree.
    const NounAgreement agreement = Agreement(value, case_, noun.gender, noun.animate);
    std::array<char, Utf8::kWordsRoom> text;
    const char* end = WriteNumeralAs<Utf8>(text.data(), value, agreement, noun.gender);
    // Only the bytes up to end are words; the rest of the buffer is uninitialized or scratch and
    // must not be copied.
    out_.append(text.data(), static_cast<std::size_t>(end - text.data()));
    if (layout_.spelling.Any()) Respell(out_, start, layout_.spelling);
    return agreement;
  }

  // The noun that agrees, or its abbreviation.
  void Noun(const NounView& noun, const NounAgreement& agreement, std::string_view abbrev, bool abbreviated) {
    if (abbreviated) return Abbrev(abbrev);
    const std::string_view form = FormFor(noun, agreement);
    if (form.empty()) return;
    // Taken after the numeral, so that respelling touches the noun alone.
    const std::size_t start = out_.size();
    out_.append(" ").append(form);
    if (layout_.spelling.yo) Respell(out_, start, {.yo = true});
  }

  // "одна тысяча рублей"
  void Counted(uint64_t value, bool negative, const NounView& noun, std::string_view abbrev, bool abbreviated) {
    // Numeral runs as an argument, before the body of Noun, which is why the number's words
    // precede the noun in the output.
    Noun(noun, Numeral(value, negative, noun), abbrev, abbreviated);
  }

  // " (одна тысяча) рублей"
  void Bracketed(uint64_t value, bool negative, const NounView& noun, std::string_view abbrev) {
    out_ += " (";
    const std::size_t words = out_.size();
    const NounAgreement agreement = Numeral(value, negative, noun);
    if (layout_.capital) Capitalize(out_, words);
    out_ += ')';
    Noun(noun, agreement, abbrev, layout_.abbrev);
  }

  // "05": the minor units in as many digits as the currency has.
  void MinorNumber(uint64_t minor) {
    std::array<char, 8> text;
    const int digits = minorDigits_;
    // Filled from the last digit back: 5 with two digits gives '5', then '0', so "05". The value
    // must be below ten to the power of digits, or its high digits are dropped (123 would give
    // "23"), and digits must not exceed the buffer's 8.
    for (int i = digits - 1; i >= 0; --i, minor /= 10) {
      text[static_cast<std::size_t>(i)] = static_cast<char>('0' + minor % 10);
    }
    out_.append(text.data(), static_cast<std::size_t>(digits));
  }

  // " 56 копеек"
  void MinorDigits(uint64_t minor, bool abbreviated) {
    out_ += ' ';
    MinorNumber(minor);
    const NounView& noun = *units_.minor;
    // No words are written for the number, yet the noun still has to agree with it, so the
    // agreement is worked out here directly.
    Noun(noun, Agreement(minor, case_, noun.gender, noun.animate), marks_.minor, abbreviated);
  }

  // The output and the layout are held by reference, so a Writer must not outlive the call that
  // made it.
  std::string& out_;
  Case case_;
  int minorDigits_;
  const CurrencyUnits& units_;
  const CurrencyMarks& marks_;
  const MoneyLayout& layout_;
};

}  // namespace

// Takes magnitudes with the sign in negative, and appends to out without clearing it.
void AppendMoney(std::string& out, Units amount, bool negative, Case grammatical_case, CurrencyId currency,
                 const MoneyLayout& layout) {
  Writer(out, grammatical_case, currency, layout).Write(amount, negative);
}

}  // namespace sumtext::detail
