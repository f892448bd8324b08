// tests/grammar/library_paths.h — a cardinal or ordinal through both of the library's paths,
// the UTF-8 interface and the Windows-1251 one, each given back as UTF-8.
//
//   grammar::LibraryCardinal(Path::utf8, 21, kGenitive, kMasculine, false);   // "двадцати одного"
//   grammar::LibraryOrdinal(Path::cp1251, 3, kNominative, kFeminine, false);  // "третья"
#pragma once

#include <cstdint>
#include <string>

#include "grammar/cardinal_words.h"
#include "numerals/cardinal.h"
#include "numerals/nouns.h"
#include "ordinals/ordinal.h"
#include "platform/text.h"
#include "sumtext/sumtext.h"

namespace grammar {

enum class Path { utf8, cp1251 };
inline constexpr Path kPaths[] = {Path::utf8, Path::cp1251};

inline const char* Name(Path path) { return path == Path::utf8 ? "sumtext::" : "cp1251 "; }

// The library's enums hold the cases and genders in the order of the tables.
inline sumtext::Case CaseOf(CaseIndex c) { return static_cast<sumtext::Case>(c); }
inline sumtext::Gender GenderOf(GenderIndex g) { return static_cast<sumtext::Gender>(g); }
inline svNumerals::enumPad PadOf(CaseIndex c) { return static_cast<svNumerals::enumPad>(c); }
inline svNumerals::enumSex SexOf(GenderIndex g) { return static_cast<svNumerals::enumSex>(g); }

inline std::string LibraryCardinal(Path path, int64_t value, CaseIndex c, GenderIndex g, bool animate) {
  if (path == Path::utf8) {
    return sumtext::cardinal(value, {.grammatical_case = CaseOf(c), .gender = GenderOf(g), .animate = animate});
  }
  return platform::AnsiToUtf8(svNumerals::Num2Word(value, PadOf(c), SexOf(g), svNumerals::TNounForms{}, animate, {}));
}

inline std::string LibraryOrdinal(Path path, int64_t value, CaseIndex c, GenderIndex g, bool animate) {
  if (path == Path::utf8) {
    return sumtext::ordinal(value, {.grammatical_case = CaseOf(c), .gender = GenderOf(g), .animate = animate});
  }
  return platform::AnsiToUtf8(svNumerals::Num2Ord(value, PadOf(c), SexOf(g), animate));
}

}  // namespace grammar
