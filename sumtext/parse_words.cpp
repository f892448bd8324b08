// The cardinal numerals and scale words, every form by case and gender, as the parser reads
// them.
#include <unordered_map>

#include "sumtext/internal/parse_words.h"

namespace sumtext::parse {
namespace {

// Maps one written word to what it can mean in a number: its kind, its value, and the cases and
// genders it can stand for. The short helpers build form masks at compile time, the constant table
// pairs spellings with those masks, and a hash index made on the first lookup points back into the
// table. Lookups go through the index, while a caller that walks the vocabulary gets the table
// itself as a span. Both hand out the same static rows, so nothing is copied and the caller owns
// nothing.
constexpr Forms M(uint8_t slots) { return InGenders(slots, true, false, false); }
// The three flags run masculine, feminine, neuter; swapping two of them would still compile and
// would silently change the agreement of «одна», «одну» and «две».
constexpr Forms F(uint8_t slots) { return InGenders(slots, false, true, false); }
constexpr Forms Nt(uint8_t slots) { return InGenders(slots, false, false, true); }
// For forms that masculine and neuter share in the same cases, such as «одному» and «два».
// «одного» cannot use it with all its slots, because its animate accusative is masculine only, so
// that row joins two masks with |.
constexpr Forms MN(uint8_t slots) { return InGenders(slots, true, false, true); }
// For forms that do not tell genders apart: zero, the oblique cases of 2, and everything from 3 up
// except the scale words, which give their case slots directly.
constexpr Forms All(uint8_t slots) { return AnyGender(slots); }

// The accusative of living beings takes the genitive of 2, 3 and 4 and of «один»; of the
// others it takes the nominative.
constexpr uint8_t kNomAcc = N | A | AA;

// A form that serves several cases must be one row with its slots joined, because the index keeps
// one row per spelling: «тысячи» is both the genitive singular and the nominative or accusative
// plural. Variant spellings get rows of their own with equal values, as «восемью» and «восьмью»
// for 8. For 2, 3 and 4 the AA slot sits with the genitive form («двух»), from 5 up with the
// nominative one («пять»). The number in a scale row is a power of a thousand, not the value
// itself: «тысяча» has 1, «миллион» 2, so 1000 * 1000. Note that 10 counts as a teen, not as tens.
constexpr Word kWords[] = {
    {"ноль", Kind::zero, 0, All(kNomAcc)},
    {"ноля", Kind::zero, 0, All(G)},
    {"нолю", Kind::zero, 0, All(D)},
    {"нолем", Kind::zero, 0, All(I)},
    {"ноле", Kind::zero, 0, All(P)},
    {"нуль", Kind::zero, 0, All(kNomAcc)},
    {"нуля", Kind::zero, 0, All(G)},
    {"нулю", Kind::zero, 0, All(D)},
    {"нулем", Kind::zero, 0, All(I)},
    {"нуле", Kind::zero, 0, All(P)},

    {"один", Kind::unit, 1, M(N | A)},
    {"одного", Kind::unit, 1, M(G | AA) | Nt(G)},
    {"одному", Kind::unit, 1, MN(D)},
    {"одним", Kind::unit, 1, MN(I)},
    {"одном", Kind::unit, 1, MN(P)},
    {"одна", Kind::unit, 1, F(N)},
    {"одной", Kind::unit, 1, F(G | D | I | P)},
    {"одну", Kind::unit, 1, F(A | AA)},
    {"одною", Kind::unit, 1, F(I)},
    {"одно", Kind::unit, 1, Nt(N | A | AA)},

    {"два", Kind::unit, 2, MN(N | A)},
    {"две", Kind::unit, 2, F(N | A)},
    {"двух", Kind::unit, 2, All(G | P | AA)},
    {"двум", Kind::unit, 2, All(D)},
    {"двумя", Kind::unit, 2, All(I)},
    {"три", Kind::unit, 3, All(N | A)},
    {"трех", Kind::unit, 3, All(G | P | AA)},
    {"трем", Kind::unit, 3, All(D)},
    {"тремя", Kind::unit, 3, All(I)},
    {"четыре", Kind::unit, 4, All(N | A)},
    {"четырех", Kind::unit, 4, All(G | P | AA)},
    {"четырем", Kind::unit, 4, All(D)},
    {"четырьмя", Kind::unit, 4, All(I)},
    {"пять", Kind::unit, 5, All(kNomAcc)},
    {"пяти", Kind::unit, 5, All(G | D | P)},
    {"пятью", Kind::unit, 5, All(I)},
    {"шесть", Kind::unit, 6, All(kNomAcc)},
    {"шести", Kind::unit, 6, All(G | D | P)},
    {"шестью", Kind::unit, 6, All(I)},
    {"семь", Kind::unit, 7, All(kNomAcc)},
    {"семи", Kind::unit, 7, All(G | D | P)},
    {"семью", Kind::unit, 7, All(I)},
    {"восемь", Kind::unit, 8, All(kNomAcc)},
    {"восьми", Kind::unit, 8, All(G | D | P)},
    {"восемью", Kind::unit, 8, All(I)},
    {"восьмью", Kind::unit, 8, All(I)},
    {"девять", Kind::unit, 9, All(kNomAcc)},
    {"девяти", Kind::unit, 9, All(G | D | P)},
    {"девятью", Kind::unit, 9, All(I)},

    {"десять", Kind::teen, 10, All(kNomAcc)},
    {"десяти", Kind::teen, 10, All(G | D | P)},
    {"десятью", Kind::teen, 10, All(I)},
    {"одиннадцать", Kind::teen, 11, All(kNomAcc)},
    {"одиннадцати", Kind::teen, 11, All(G | D | P)},
    {"одиннадцатью", Kind::teen, 11, All(I)},
    {"двенадцать", Kind::teen, 12, All(kNomAcc)},
    {"двенадцати", Kind::teen, 12, All(G | D | P)},
    {"двенадцатью", Kind::teen, 12, All(I)},
    {"тринадцать", Kind::teen, 13, All(kNomAcc)},
    {"тринадцати", Kind::teen, 13, All(G | D | P)},
    {"тринадцатью", Kind::teen, 13, All(I)},
    {"четырнадцать", Kind::teen, 14, All(kNomAcc)},
    {"четырнадцати", Kind::teen, 14, All(G | D | P)},
    {"четырнадцатью", Kind::teen, 14, All(I)},
    {"пятнадцать", Kind::teen, 15, All(kNomAcc)},
    {"пятнадцати", Kind::teen, 15, All(G | D | P)},
    {"пятнадцатью", Kind::teen, 15, All(I)},
    {"шестнадцать", Kind::teen, 16, All(kNomAcc)},
    {"шестнадцати", Kind::teen, 16, All(G | D | P)},
    {"шестнадцатью", Kind::teen, 16, All(I)},
    {"семнадцать", Kind::teen, 17, All(kNomAcc)},
    {"семнадцати", Kind::teen, 17, All(G | D | P)},
    {"семнадцатью", Kind::teen, 17, All(I)},
    {"восемнадцать", Kind::teen, 18, All(kNomAcc)},
    {"восемнадцати", Kind::teen, 18, All(G | D | P)},
    {"восемнадцатью", Kind::teen, 18, All(I)},
    {"девятнадцать", Kind::teen, 19, All(kNomAcc)},
    {"девятнадцати", Kind::teen, 19, All(G | D | P)},
    {"девятнадцатью", Kind::teen, 19, All(I)},

    {"двадцать", Kind::tens, 20, All(kNomAcc)},
    {"двадцати", Kind::tens, 20, All(G | D | P)},
    {"двадцатью", Kind::tens, 20, All(I)},
    {"тридцать", Kind::tens, 30, All(kNomAcc)},
    {"тридцати", Kind::tens, 30, All(G | D | P)},
    {"тридцатью", Kind::tens, 30, All(I)},
    {"сорок", Kind::tens, 40, All(kNomAcc)},
    {"сорока", Kind::tens, 40, All(G | D | I | P)},
    {"пятьдесят", Kind::tens, 50, All(kNomAcc)},
    {"пятидесяти", Kind::tens, 50, All(G | D | P)},
    {"пятьюдесятью", Kind::tens, 50, All(I)},
    {"шестьдесят", Kind::tens, 60, All(kNomAcc)},
    {"шестидесяти", Kind::tens, 60, All(G | D | P)},
    {"шестьюдесятью", Kind::tens, 60, All(I)},
    {"семьдесят", Kind::tens, 70, All(kNomAcc)},
    {"семидесяти", Kind::tens, 70, All(G | D | P)},
    {"семьюдесятью", Kind::tens, 70, All(I)},
    {"восемьдесят", Kind::tens, 80, All(kNomAcc)},
    {"восьмидесяти", Kind::tens, 80, All(G | D | P)},
    {"восемьюдесятью", Kind::tens, 80, All(I)},
    {"восьмьюдесятью", Kind::tens, 80, All(I)},
    {"девяносто", Kind::tens, 90, All(kNomAcc)},
    {"девяноста", Kind::tens, 90, All(G | D | I | P)},

    {"сто", Kind::hundreds, 100, All(kNomAcc)},
    {"ста", Kind::hundreds, 100, All(G | D | I | P)},
    {"двести", Kind::hundreds, 200, All(kNomAcc)},
    {"двухсот", Kind::hundreds, 200, All(G)},
    {"двумстам", Kind::hundreds, 200, All(D)},
    {"двумястами", Kind::hundreds, 200, All(I)},
    {"двухстах", Kind::hundreds, 200, All(P)},
    {"триста", Kind::hundreds, 300, All(kNomAcc)},
    {"трехсот", Kind::hundreds, 300, All(G)},
    {"тремстам", Kind::hundreds, 300, All(D)},
    {"тремястами", Kind::hundreds, 300, All(I)},
    {"трехстах", Kind::hundreds, 300, All(P)},
    {"четыреста", Kind::hundreds, 400, All(kNomAcc)},
    {"четырехсот", Kind::hundreds, 400, All(G)},
    {"четыремстам", Kind::hundreds, 400, All(D)},
    {"четырьмястами", Kind::hundreds, 400, All(I)},
    {"четырехстах", Kind::hundreds, 400, All(P)},
    {"пятьсот", Kind::hundreds, 500, All(kNomAcc)},
    {"пятисот", Kind::hundreds, 500, All(G)},
    {"пятистам", Kind::hundreds, 500, All(D)},
    {"пятьюстами", Kind::hundreds, 500, All(I)},
    {"пятистах", Kind::hundreds, 500, All(P)},
    {"шестьсот", Kind::hundreds, 600, All(kNomAcc)},
    {"шестисот", Kind::hundreds, 600, All(G)},
    {"шестистам", Kind::hundreds, 600, All(D)},
    {"шестьюстами", Kind::hundreds, 600, All(I)},
    {"шестистах", Kind::hundreds, 600, All(P)},
    {"семьсот", Kind::hundreds, 700, All(kNomAcc)},
    {"семисот", Kind::hundreds, 700, All(G)},
    {"семистам", Kind::hundreds, 700, All(D)},
    {"семьюстами", Kind::hundreds, 700, All(I)},
    {"семистах", Kind::hundreds, 700, All(P)},
    {"восемьсот", Kind::hundreds, 800, All(kNomAcc)},
    {"восьмисот", Kind::hundreds, 800, All(G)},
    {"восьмистам", Kind::hundreds, 800, All(D)},
    {"восемьюстами", Kind::hundreds, 800, All(I)},
    {"восьмьюстами", Kind::hundreds, 800, All(I)},
    {"восьмистах", Kind::hundreds, 800, All(P)},
    {"девятьсот", Kind::hundreds, 900, All(kNomAcc)},
    {"девятисот", Kind::hundreds, 900, All(G)},
    {"девятистам", Kind::hundreds, 900, All(D)},
    {"девятьюстами", Kind::hundreds, 900, All(I)},
    {"девятистах", Kind::hundreds, 900, All(P)},

    // Scale words: the cases of the singular form, then of the plural one.
    {"тысяча", Kind::scale, 1, N, 0},
    {"тысячи", Kind::scale, 1, G, N | A},
    {"тысяче", Kind::scale, 1, D | P, 0},
    {"тысячу", Kind::scale, 1, A, 0},
    {"тысячей", Kind::scale, 1, I, 0},
    {"тысячью", Kind::scale, 1, I, 0},
    {"тысяч", Kind::scale, 1, 0, G},
    {"тысячам", Kind::scale, 1, 0, D},
    {"тысячами", Kind::scale, 1, 0, I},
    {"тысячах", Kind::scale, 1, 0, P},
#define SUMTEXT_SCALE(stem, power)                                                                                  \
  {stem, Kind::scale, power, N | A, 0}, {stem "а", Kind::scale, power, G, 0}, {stem "у", Kind::scale, power, D, 0}, \
      {stem "ом", Kind::scale, power, I, 0}, {stem "е", Kind::scale, power, P, 0},                                  \
      {stem "ы", Kind::scale, power, 0, N | A}, {stem "ов", Kind::scale, power, 0, G},                              \
      {stem "ам", Kind::scale, power, 0, D}, {stem "ами", Kind::scale, power, 0, I}, {                              \
    stem "ах", Kind::scale, power, 0, P                                                                             \
  }
    SUMTEXT_SCALE("миллион", 2),
    SUMTEXT_SCALE("миллиард", 3),
    SUMTEXT_SCALE("триллион", 4),
    SUMTEXT_SCALE("квадриллион", 5),
    SUMTEXT_SCALE("квинтиллион", 6),
#undef SUMTEXT_SCALE
};

// The keys view the string literals of the table and the values point at its rows, so the map
// holds no text of its own and stays valid as long as the program runs.
const std::unordered_map<std::string_view, const Word*>& Index() {
  // A function-local static is initialized once even when several threads arrive together; later
  // calls skip the lambda and only read the pointer.
  static const auto* const index = [] {
    // Allocated and deliberately left undeleted, so the map has no destructor run at exit and
    // lookups from the destructors of other static objects still work.
    auto* map = new std::unordered_map<std::string_view, const Word*>();
    // Room for twice as many entries as there are rows, so filling the map does not rehash it.
    map->reserve(std::size(kWords) * 2);
    // The loop variable must stay a reference: with a copy, &w would be the address of a temporary
    // loop object and not of the table row. emplace keeps the first entry for a repeated key, so a
    // second row with the same spelling would be ignored by lookups, though still present in the
    // span.
    for (const Word& w : kWords) map->emplace(w.text, &w);
    return map;
  }();
  // Handed out as const, so after the initialization threads can search it at the same time
  // without a lock.
  return *index;
}

}  // namespace

// Finds the row whose spelling equals the text byte for byte, or returns null when there is none,
// as for an empty text. The rows are in small letters and with е, so «Три» and «трёх» are not
// found, while «три» and «трех» are; callers must fold the text first.
const Word* FindCardinalWord(std::string_view text) noexcept {
  // Bound by reference, since plain auto would copy the whole map on each lookup.
  const auto& index = Index();
  const auto found = index.find(text);
  // The pointer leads into the static table: it stays valid for the whole run and must not be
  // deleted.
  return found == index.end() ? nullptr : found->second;
}

// Gives the rows in table order, zero first and scale words last, without building the index.
// Variants and case forms come as separate entries, so one value appears many times.
std::span<const Word> CardinalWords() noexcept { return kWords; }

}  // namespace sumtext::parse
