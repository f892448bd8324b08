// The ordinal numerals as the parser reads them: a stem and an adjective's ending, and for
// thousands and up the numerals before them written into the one word in the genitive.
#include <unordered_map>

#include "sumtext/internal/parse_ordinal_words.h"

namespace sumtext::parse {
namespace {

// How a stem declines: «первый» (hard), «второй» (the ending stressed), «третий» (soft).
enum class Declension : uint8_t { hard, stressed, soft };

// Texts are spelled as AppendLower leaves them, with «е» for «ё»; a stem written with «ё» would
// never be found.
struct Stem {
  std::string_view text;
  // Picks the rows of kEndings that may follow this stem.
  Declension declension;
  Kind kind;
  // For a scale stem this is the power of a thousand, 2 for «миллионн», and not the number itself;
  // OrdinalPart turns it into one.
  int value;
};

// clang-format off
constexpr Stem kStems[] = {
    {"нулев", Declension::stressed, Kind::zero, 0},
    {"нолев", Declension::stressed, Kind::zero, 0},
    {"перв", Declension::hard, Kind::unit, 1},
    {"втор", Declension::stressed, Kind::unit, 2},
    {"трет", Declension::soft, Kind::unit, 3},
    {"четверт", Declension::hard, Kind::unit, 4},
    {"пят", Declension::hard, Kind::unit, 5},
    {"шест", Declension::stressed, Kind::unit, 6},
    {"седьм", Declension::stressed, Kind::unit, 7},
    {"восьм", Declension::stressed, Kind::unit, 8},
    {"девят", Declension::hard, Kind::unit, 9},
    {"десят", Declension::hard, Kind::teen, 10},
    {"одиннадцат", Declension::hard, Kind::teen, 11},
    {"двенадцат", Declension::hard, Kind::teen, 12},
    {"тринадцат", Declension::hard, Kind::teen, 13},
    {"четырнадцат", Declension::hard, Kind::teen, 14},
    {"пятнадцат", Declension::hard, Kind::teen, 15},
    {"шестнадцат", Declension::hard, Kind::teen, 16},
    {"семнадцат", Declension::hard, Kind::teen, 17},
    {"восемнадцат", Declension::hard, Kind::teen, 18},
    {"девятнадцат", Declension::hard, Kind::teen, 19},
    {"двадцат", Declension::hard, Kind::tens, 20},
    {"тридцат", Declension::hard, Kind::tens, 30},
    {"сороков", Declension::stressed, Kind::tens, 40},
    {"пятидесят", Declension::hard, Kind::tens, 50},
    {"шестидесят", Declension::hard, Kind::tens, 60},
    {"семидесят", Declension::hard, Kind::tens, 70},
    {"восьмидесят", Declension::hard, Kind::tens, 80},
    {"девяност", Declension::hard, Kind::tens, 90},
    {"сот", Declension::hard, Kind::hundreds, 100},
    {"двухсот", Declension::hard, Kind::hundreds, 200},
    {"трехсот", Declension::hard, Kind::hundreds, 300},
    {"четырехсот", Declension::hard, Kind::hundreds, 400},
    {"пятисот", Declension::hard, Kind::hundreds, 500},
    {"шестисот", Declension::hard, Kind::hundreds, 600},
    {"семисот", Declension::hard, Kind::hundreds, 700},
    {"восьмисот", Declension::hard, Kind::hundreds, 800},
    {"девятисот", Declension::hard, Kind::hundreds, 900},
    {"тысячн", Declension::hard, Kind::scale, 1},
    {"миллионн", Declension::hard, Kind::scale, 2},
    {"миллиардн", Declension::hard, Kind::scale, 3},
    {"триллионн", Declension::hard, Kind::scale, 4},
    {"квадриллионн", Declension::hard, Kind::scale, 5},
    {"квинтиллионн", Declension::hard, Kind::scale, 6},
};
// clang-format on

constexpr Forms M(uint8_t slots) { return InGenders(slots, true, false, false); }
// The three flags of InGenders are masculine, feminine and neuter, in that order.
constexpr Forms F(uint8_t slots) { return InGenders(slots, false, true, false); }
constexpr Forms Nt(uint8_t slots) { return InGenders(slots, false, false, true); }
// For the endings that masculine and neuter share in the same cases, such as «ому».
constexpr Forms MN(uint8_t slots) { return InGenders(slots, true, false, true); }

// A row is known by its text and declension together: «ой» is feminine alone after a hard stem,
// but also the masculine nominative after a stressed one («второй»).
struct Ending {
  std::string_view text;
  Declension declension;
  Forms forms;
};

// The singular endings of an adjective: masculine, feminine and neuter in every case. The
// accusative of living beings is the genitive in the masculine alone.
// clang-format off
constexpr Ending kEndings[] = {
    {"ый", Declension::hard, M(N | A)},
    {"ого", Declension::hard, M(G | AA) | Nt(G)},
    {"ому", Declension::hard, MN(D)},
    {"ым", Declension::hard, MN(I)},
    {"ом", Declension::hard, MN(P)},
    {"ая", Declension::hard, F(N)},
    {"ой", Declension::hard, F(G | D | I | P)},
    {"ую", Declension::hard, F(A | AA)},
    {"ою", Declension::hard, F(I)},
    {"ое", Declension::hard, Nt(N | A | AA)},

    {"ой", Declension::stressed, M(N | A) | F(G | D | I | P)},
    {"ого", Declension::stressed, M(G | AA) | Nt(G)},
    {"ому", Declension::stressed, MN(D)},
    {"ым", Declension::stressed, MN(I)},
    {"ом", Declension::stressed, MN(P)},
    {"ая", Declension::stressed, F(N)},
    {"ую", Declension::stressed, F(A | AA)},
    {"ою", Declension::stressed, F(I)},
    {"ое", Declension::stressed, Nt(N | A | AA)},

    {"ий", Declension::soft, M(N | A)},
    {"ьего", Declension::soft, M(G | AA) | Nt(G)},
    {"ьему", Declension::soft, MN(D)},
    {"ьим", Declension::soft, MN(I)},
    {"ьем", Declension::soft, MN(P)},
    {"ья", Declension::soft, F(N)},
    {"ьей", Declension::soft, F(G | D | I | P)},
    {"ью", Declension::soft, F(A | AA)},
    {"ьею", Declension::soft, F(I)},
    {"ье", Declension::soft, Nt(N | A | AA)},
};
// clang-format on

// The numerals written into «двухтысячный», «стодвадцатитысячный», «двадцатиоднотысячный».
struct Piece {
  // Some pieces begin others, as «пяти» begins «пятидесяти» and «пятисот», so ReadPieces has to
  // prefer the longest; the order of the rows does not matter.
  std::string_view text;
  Kind kind;
  // Added as it stands, since the pieces make up a single group below a thousand.
  int value;
};

// clang-format off
constexpr Piece kPieces[] = {
    {"одно", Kind::unit, 1},           {"двух", Kind::unit, 2},
    {"трех", Kind::unit, 3},           {"четырех", Kind::unit, 4},
    {"пяти", Kind::unit, 5},           {"шести", Kind::unit, 6},
    {"семи", Kind::unit, 7},           {"восьми", Kind::unit, 8},
    {"девяти", Kind::unit, 9},         {"десяти", Kind::teen, 10},
    {"одиннадцати", Kind::teen, 11},   {"двенадцати", Kind::teen, 12},
    {"тринадцати", Kind::teen, 13},    {"четырнадцати", Kind::teen, 14},
    {"пятнадцати", Kind::teen, 15},    {"шестнадцати", Kind::teen, 16},
    {"семнадцати", Kind::teen, 17},    {"восемнадцати", Kind::teen, 18},
    {"девятнадцати", Kind::teen, 19},  {"двадцати", Kind::tens, 20},
    {"тридцати", Kind::tens, 30},      {"сорока", Kind::tens, 40},
    {"пятидесяти", Kind::tens, 50},    {"шестидесяти", Kind::tens, 60},
    {"семидесяти", Kind::tens, 70},    {"восьмидесяти", Kind::tens, 80},
    {"девяноста", Kind::tens, 90},     {"девяносто", Kind::tens, 90},
    {"сто", Kind::hundreds, 100},
    {"двухсот", Kind::hundreds, 200},  {"трехсот", Kind::hundreds, 300},
    {"четырехсот", Kind::hundreds, 400}, {"пятисот", Kind::hundreds, 500},
    {"шестисот", Kind::hundreds, 600}, {"семисот", Kind::hundreds, 700},
    {"восьмисот", Kind::hundreds, 800}, {"девятисот", Kind::hundreds, 900},
};
// clang-format on

// Which kinds of piece may come after which, within the one group written into the word.
constexpr int Rank(Kind kind) noexcept {
  // Lower ranks come earlier in the word. Of the kinds in kPieces only the unit reaches the
  // default, so a new kind of piece needs a rank of its own here.
  switch (kind) {
    case Kind::hundreds: return 1;
    case Kind::tens: return 2;
    case Kind::teen: return 3;
    default: return 4;
  }
}

bool MayFollowPiece(int previousRank, Kind next) noexcept {
  const int rank = Rank(next);
  // Rank 0 stands for the start of the word, where any piece will do; Rank itself returns 1 to 4.
  if (previousRank == 0) return true;
  if (previousRank == 1) return rank > 1;   // after the hundreds, tens, a teen or a unit
  if (previousRank == 2) return rank == 4;  // after the tens, a unit
  // Ranks 3 and 4: a teen or a unit ends the group.
  return false;
}

// Reads text as numerals glued together, the hundreds first; false when it is not that.
bool ReadPieces(std::string_view text, int& value) noexcept {
  // After a failure value may hold a partial sum, so it means something only when the result is
  // true. Empty text counts as read, with value 0; CompoundStem keeps that from happening by
  // asking for text longer than the stem.
  value = 0;
  int rank = 0;
  // Each round cuts one piece off the front: «стодвадцати» takes «сто» (100, rank 1), then
  // «двадцати» (20, rank 2), and ends at 120. No piece is empty, so the text shrinks every time.
  while (!text.empty()) {
    const Piece* best = nullptr;
    for (const Piece& piece : kPieces) {
      // The longest piece allowed at this place wins. In «пятидесяти» both «пяти» and «пятидесяти»
      // match; taking the shorter would leave «десяти», a teen after a unit, and the word would be
      // refused instead of read as 50.
      if (text.starts_with(piece.text) && MayFollowPiece(rank, piece.kind) &&
          (best == nullptr || piece.text.size() > best->text.size())) {
        best = &piece;
      }
    }
    // What is left begins with no piece that may stand here, and no shorter choice is tried for
    // the earlier ones.
    if (best == nullptr) return false;
    value += best->value;
    rank = Rank(best->kind);
    text.remove_prefix(best->text.size());
  }
  return true;
}

// Built on the first call, once even with several threads, and kept for the life of the program.
// The keys view string literals and the values point into kStems, so both stay valid as long.
const std::unordered_map<std::string_view, const Stem*>& StemIndex() {
  static const auto* const index = [] {
    auto* map = new std::unordered_map<std::string_view, const Stem*>();
    // emplace keeps the first of equal keys, so each stem text may appear in kStems only once.
    for (const Stem& s : kStems) map->emplace(s.text, &s);
    return map;
  }();
  return *index;
}

// The stem at the end of text that is a scale word's, with numerals before it.
const Stem* CompoundStem(std::string_view text, int& prefix) noexcept {
  // «двухтысячн» splits into «двух» and «тысячн», giving that stem and prefix 2. No scale stem is
  // the end of another, so at most one of them can fit and the order of the table does not matter.
  for (const Stem& s : kStems) {
    // The text must be longer than the stem, so there is something to read as numerals; a bare
    // stem has already been found through StemIndex.
    if (s.kind != Kind::scale || text.size() <= s.text.size() || !text.ends_with(s.text)) continue;
    if (ReadPieces(text.substr(0, text.size() - s.text.size()), prefix)) return &s;
  }
  return nullptr;
}

}  // namespace

// Expects a word already lower-cased by AppendLower. Each ending is cut off in turn and the rest
// looked up as a stem; out is written only on a match, so it is unchanged when the result is
// false.
bool FindOrdinalWord(std::string_view word, OrdinalWord& out) noexcept {
  const auto& stems = StemIndex();
  bool found = false;
  for (const Ending& ending : kEndings) {
    // The ending may not be the whole word. Comparing bytes cannot split a letter, because both
    // sides are whole UTF-8 characters.
    if (word.size() <= ending.text.size() || !word.ends_with(ending.text)) continue;
    const std::string_view stemText = word.substr(0, word.size() - ending.text.size());
    // Stays 0 for a plain stem. Every piece is worth at least 1, so 0 cannot be mistaken for a
    // numeral that was read.
    int prefix = 0;
    const auto it = stems.find(stemText);
    // The whole stem is tried first, and only an unknown one is taken apart, so «сот» and
    // «двухсот» come from the table and never through the pieces.
    const Stem* stem = it != stems.end() ? it->second : CompoundStem(stemText, prefix);
    // Without the test of declension «вторый» would pass, and «первой» would also gain the
    // masculine nominative from the stressed row of «ой».
    if (stem == nullptr || stem->declension != ending.declension) continue;
    out.kind = stem->kind;
    out.value = stem->value;
    out.prefix = prefix;
    // «двухтысячного» ends here with kind scale, value 1, prefix 2 and the forms of «ого»:
    // masculine G and AA, neuter G. OrdinalPart makes 2000 of it.
    out.forms = (found ? out.forms : 0) | ending.forms;
    found = true;
  }
  return found;
}

}  // namespace sumtext::parse
