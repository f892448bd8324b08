// Common fractions in words: the numerator a feminine cardinal, the denominator an ordinal
// that agrees with it as an adjective of the left-out «часть»: «одна вторая», «две третьих»,
// «двум третьим», and the nouns «половина», «треть», «четверть» when asked.
#include <array>
#include <charconv>
#include <string>

#include "sumtext/internal/common_fraction.h"
#include "sumtext/internal/convert.h"
#include "sumtext/internal/ordinal_plural.h"
#include "sumtext/internal/spelling.h"

namespace sumtext::detail {
namespace {

struct CommonFractionText {
  bool negative = false;
  bool mixed = false;  // a whole number before the fraction: "1 1/2"
  uint64_t whole = 0;
  uint64_t numerator = 0;
  uint64_t denominator = 0;
};

[[noreturn]] void RefuseText(std::string_view value, std::string_view why) {
  throw Error(ErrorKind::invalid_input, Quoted(value, why));
}

constexpr std::string_view kShape =
    "is not a common fraction: write it as 2/3, or with a whole number as 1 1/2 (one space before the fraction)";

// Reads digits at the start of text into value, at most INT64_MAX; the rest after them.
bool ReadWhole(std::string_view& text, uint64_t& value) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || value > static_cast<uint64_t>(INT64_MAX)) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

CommonFractionText Read(std::string_view value) {
  CommonFractionText f;
  std::string_view rest = value;
  if (rest.starts_with('-')) {
    f.negative = true;
    rest.remove_prefix(1);
  }
  uint64_t first = 0;
  if (!ReadWhole(rest, first)) RefuseText(value, kShape);
  if (rest.starts_with(' ')) {
    f.mixed = true;
    f.whole = first;
    rest.remove_prefix(1);
    if (!ReadWhole(rest, first)) RefuseText(value, kShape);
  }
  f.numerator = first;
  if (!rest.starts_with('/')) RefuseText(value, kShape);
  rest.remove_prefix(1);
  if (!ReadWhole(rest, f.denominator) || !rest.empty()) RefuseText(value, kShape);
  if (f.denominator == 0) RefuseText(value, "has the denominator 0, and a fraction cannot divide by zero");
  if (f.mixed && f.numerator >= f.denominator) {
    RefuseText(value, "is not a mixed number: after the whole number the fraction is below one, as in 1 1/2");
  }
  return f;
}

using CaseWords = std::array<std::string_view, 6>;

bool EndsInOne(uint64_t n) noexcept { return n % 10 == 1 && n % 100 != 11; }

// The case of the word after a number: after 0 and whole thousands, millions … the genitive
// plural in every case, as «ноль» and «тысяча» rule it («нолю целых», «одной тысяче пятых»).
Case CaseAfter(uint64_t n, Case c) noexcept { return n == 0 || n % 1000 == 0 ? Case::genitive : c; }
std::size_t At(Case c) noexcept { return static_cast<std::size_t>(c); }

// «целая» after the whole number, by case: after one the singular, otherwise the plural,
// «целых» in the nominative and accusative as after five.
constexpr CaseWords kWholeSingular = {"целая", "целой", "целую", "целой", "целой", "целой"};
constexpr CaseWords kWholePlural = {"целых", "целых", "целых", "целым", "целыми", "целых"};

// The twelve forms of the fraction nouns, as noun_forms reads them.
std::string_view FractionNoun(uint64_t denominator) noexcept {
  switch (denominator) {
    case 2:
      return "половина, половины, половине, половину, половиной, половине; половины, половин, половинам, "
             "половины, половинами, половинах; f";
    case 3: return "треть, трети, трети, треть, третью, трети; трети, третей, третям, трети, третями, третях; f";
    case 4:
      return "четверть, четверти, четверти, четверть, четвертью, четверти; четверти, четвертей, четвертям, "
             "четверти, четвертями, четвертях; f";
    default: return {};
  }
}

constexpr CaseWords kHalf = {"половина", "половины", "половину", "половине", "половиной", "половине"};

// The numerator and the denominator's word that agrees with it.
void AppendFraction(std::string& out, uint64_t numerator, uint64_t denominator, const FractionOptions& options) {
  const Case c = options.grammatical_case;
  const auto count = static_cast<int64_t>(numerator);
  const std::string_view noun = options.fraction_nouns ? FractionNoun(denominator) : std::string_view();
  if (!noun.empty()) {
    if (numerator == 1 && denominator == 2) {
      out += kHalf[At(c)];
      return;
    }
    cardinal_to(out, count, {.grammatical_case = c, .noun_forms = noun, .yo = options.yo, .nul = options.nul});
    return;
  }
  cardinal_to(out, count, {.grammatical_case = c, .gender = Gender::feminine, .yo = options.yo, .nul = options.nul});
  out += ' ';
  // A denominator has no «одна» before «тысяча»: in «одна тысяча первая» the «одна» would read
  // as the numerator.
  if (EndsInOne(numerator)) {
    out += ordinal(static_cast<int64_t>(denominator),
                   {.grammatical_case = c, .gender = Gender::feminine, .yo = options.yo, .bare_thousand = true});
  } else {
    // After 2 and more the denominator stands in the genitive plural where the numerator is in
    // the nominative or accusative: «две третьих», «пять шестых».
    const Case after = CaseAfter(numerator, c);
    const bool direct = after == Case::nominative || after == Case::accusative;
    AppendOrdinalPlural(out, denominator, direct ? Case::genitive : after, {.yo = options.yo, .bare_thousand = true});
  }
}

}  // namespace

std::string CommonFraction(std::string_view value, const FractionOptions& options, const NounView* unit) {
  const Case c = options.grammatical_case;
  const CommonFractionText f = Read(value);
  const bool below = f.negative && (f.whole != 0 || f.numerator != 0);
  if (below && !WritesMinus(options.negative)) {
    throw Error(ErrorKind::out_of_range, Quoted(value, "is below zero; a negative number has no words"));
  }
  std::string out(below ? kMinus : std::string_view());
  if (f.mixed) {
    cardinal_to(out, static_cast<int64_t>(f.whole),
                {.grammatical_case = c, .gender = Gender::feminine, .yo = options.yo, .nul = options.nul});
    out += ' ';
    out += options.with_and ? std::string_view("и")
                            : (EndsInOne(f.whole) ? kWholeSingular[At(c)] : kWholePlural[At(CaseAfter(f.whole, c))]);
    out += ' ';
  }
  AppendFraction(out, f.numerator, f.denominator, options);
  if (unit != nullptr) {
    // The unit in the genitive singular, as after every fraction; forms the caller gave are
    // written as given.
    const std::size_t start = out.size();
    out += ' ';
    out += unit->singular[static_cast<std::size_t>(Case::genitive)];
    if (options.yo && !options.unit.empty()) Respell(out, start, {.yo = true});
  }
  return out;
}

}  // namespace sumtext::detail
