// Any reader by the conversion's name, its value as text, and its reading as text.
#include <cstdint>
#include <string>

#include "sumtext/internal/currency.h"
#include "sumtext/internal/parse_text.h"
#include "sumtext/names.h"
#include "sumtext/parse.h"

namespace sumtext {
namespace {

// The digits of magnitude / 10^decimals: 125, 1 → "12.5"; 5, 2 → "0.05".
void AppendDecimal(std::string& out, uint64_t whole, uint64_t fraction, int decimals) {
  // Takes magnitudes only. The callers write the sign first, since a whole part of 0 could not
  // carry it.
  out += std::to_string(whole);
  if (decimals == 0) return;
  const std::string digits = std::to_string(fraction);
  out += '.';
  // Pads the fraction on the left: 5 with 2 decimals has one digit, so 2 - 1 = 1 zero goes in and
  // gives "05". The min keeps the unsigned subtraction from wrapping when there are more digits
  // than decimals.
  out.append(static_cast<std::size_t>(decimals) - std::min<std::size_t>(digits.size(), decimals), '0');
  out += digits;
}

uint64_t Magnitude(int64_t value) {
  // Subtracting as unsigned also works for INT64_MIN, giving 2^63, where negating the signed value
  // would overflow.
  return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

std::string MoneyValue(const ParsedMoney& m) {
  const auto currency = detail::FindCurrencyCode(m.currency);
  // A currency that is not found is written with two digits.
  const int digits = currency ? detail::CurrencyAt(*currency).minorDigits : 2;
  // Either part may carry the sign: units 0 and minor -5 with two digits give "-0.05".
  std::string out = m.units < 0 || m.minor < 0 ? "-" : "";
  AppendDecimal(out, Magnitude(m.units), Magnitude(m.minor), digits);
  out += ' ';
  out += m.currency;
  return out;
}

std::string FractionValue(const ParsedFraction& f) {
  // As for money, the fraction alone can make the number negative: 0 and -5 with one decimal give
  // "-0.5".
  std::string out = f.whole < 0 || f.fraction < 0 ? "-" : "";
  AppendDecimal(out, Magnitude(f.whole), Magnitude(f.fraction), f.decimals);
  return out;
}

std::string DateValue(const ParsedDate& d) {
  std::string out = std::to_string(d.year);
  // Month 0 means that only the year was read.
  if (d.month == 0) return out;
  // Month and day are padded to two digits, the year is not: 2024, 3, 7 gives "2024-03-07".
  for (const int part : {d.month, d.day}) out += (part < 10 ? "-0" : "-") + std::to_string(part);
  return out;
}

// The first names of the members a set holds: "gen,pre".
template <typename Set, typename Enum, std::size_t N>
void AppendNames(std::string& out, Set set, const NamedMember<Enum> (&table)[N]) {
  // The names come in the order of the table. If first is still true at the end, the set held none
  // of them and "-" keeps the field from being empty.
  bool first = true;
  for (const auto& row : table) {
    if (!set.contains(row.member)) continue;
    out.append(first ? "" : ",").append(row.names[0]);
    first = false;
  }
  if (first) out += '-';
}

}  // namespace

// Each case calls the reader of that kind, whose errors pass through unchanged, and then puts the
// value into text.
ParsedValue parse_as(Conversion kind, std::string_view text, const ParseOptions& options) {
  ParsedValue out;
  switch (kind) {
    case Conversion::cardinal: {
      const ParsedCardinal c = parse_cardinal(text, options);
      out.value = std::to_string(c.value);
      out.reading = c;
      break;
    }
    case Conversion::ordinal: {
      const ParsedOrdinal o = parse_ordinal(text, options);
      out.value = std::to_string(o.value);
      out.reading = o;
      break;
    }
    case Conversion::money: {
      const ParsedMoney m = parse_money(text, options);
      out.value = MoneyValue(m);
      out.reading = m.reading;
      break;
    }
    case Conversion::fraction: {
      const ParsedFraction f = parse_fraction(text, options);
      out.value = FractionValue(f);
      out.reading = f.reading;
      break;
    }
    case Conversion::date: {
      const ParsedDate d = parse_date(text, options);
      out.value = DateValue(d);
      // A date passes on its cases alone; the other fields of reading keep their initial values.
      out.reading.cases = d.cases;
      break;
    }
    case Conversion::time:
      // An invalid_argument, since the kind asked for is at fault and not the text.
      throw Error(ErrorKind::invalid_argument,
                  "the time of day is not read back from words; the kinds read are "
                  "cardinal, ordinal, money, fraction and date");
  }
  return out;
}

// Fields are parted by tabs in a fixed order: cases, genders, number of the noun, name of the
// unit. An empty one is written "-", so the later fields keep their places.
std::string describe_reading(const Reading& reading) {
  std::string out;
  AppendNames(out, reading.cases, names::kCases);
  out += '\t';
  AppendNames(out, reading.genders, names::kGenders);
  out += '\t';
  // Both flags are set when the noun's form can be singular or plural.
  out += reading.noun_singular && reading.noun_plural ? "sg,pl"
         : reading.noun_singular                      ? "sg"
         : reading.noun_plural                        ? "pl"
                                                      : "-";
  out += '\t';
  out += reading.unit_name.empty() ? std::string_view("-") : reading.unit_name;
  // A fifth field, present only when the words disagree.
  if (!reading.agrees) out += "\tdisagrees: " + parse::QuotedWord(reading.disagreeing);
  return out;
}

}  // namespace sumtext
