// numerals/internal/writers.h — the writers that the cardinal, ordinal and money conversions share.
// Not part of the public interface.
//
// Everything here writes to one caller-owned buffer and looks words up by number, so a
// conversion builds its text without temporaries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numerals/enums.h"
#include "numerals/nouns.h"
#include "platform/text.h"

namespace svNumerals::detail {

using platform::AnsiString;

// Room WriteWords needs: the words of any 64-bit number and the scratch it writes past them.
inline constexpr std::size_t kWordsRoom = 768;

// Writes a positive number in words to out (room for kWordsRoom): every non-zero group from
// the highest down, each followed by its scale word, the units group in gender sex, all
// joined by single spaces. Case and gender must be valid. Returns the end of the words; the
// bytes after it are scratch.
char* WriteWords(char* out, uint64_t value, enumPad pad, enumSex sex) noexcept;

// Room WriteUtf8Numeral needs.
inline constexpr std::size_t kUtf8WordsRoom = 1152;

// Writes the numeral of a number 0 .. 2^64-1 as the agreement asks for it, in UTF-8, from
// the same words transcoded at compile time: zero, or the words as WriteWords joins them in
// the numeral's case, with a final "один" as "одного" for the animate accusative. Case and
// gender must be valid. Returns the end of the words; the bytes after it are scratch.
char* WriteUtf8Numeral(char* out, uint64_t value, const TAgreement& agreement, enumSex sex) noexcept;

// Appends a group 0..999 in words to out, as Triad2Word joins it to its prefix, the prefix
// being out from position prefixStart on: when the prefix is not empty one space comes
// first, then the group's words separated by single spaces.
void AppendTriad(AnsiString& out, std::size_t prefixStart, unsigned group, enumPad pad, enumSex sex);

// Removes blanks (bytes up to the space) from both ends of out[from..].
void TrimFrom(AnsiString& out, std::size_t from);

// The arguments of Num2Word with a noun given as forms, so the writers can pass them along
// as one. With animate, the accusative follows the animate rule ("одного", "двух").
struct NumberRequest {
  int64_t value;
  enumPad pad;
  enumSex sex;
  TNounForms noun;
  std::string_view mask;
  bool animate;
};

// Appends the text of Num2Word to out; the part appended is exactly what Num2Word returns.
void AppendNumber(AnsiString& out, const NumberRequest& request);

// Appends value and the noun that agrees with it in case pad, the numeral in the noun's
// gender, or with a mask the digits laid into it and the noun.
void AppendCounted(AnsiString& out, int64_t value, enumPad pad, const TNoun& noun, std::string_view mask);

}  // namespace svNumerals::detail
