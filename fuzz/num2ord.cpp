// Fuzzes TOrdWord::Num2Ord over the 64-bit values, cases, genders and animacy.
//
// Input: the value (8 bytes), the case byte, the gender byte, a flags byte (bit 0: Life).
// Case and gender bytes beyond the enumerations are passed on as they are.
//
// A negative value raises EInvalidOp. Any other value in a valid case and gender is
// non-empty lower-case Cyrillic words separated by single spaces; when it is not a whole
// number of thousands, every word but the last is that of the cardinal in the nominative;
// animacy changes nothing but the masculine accusative.
#include <string>

#include "fuzz/check.h"
#include "numerals/words.h"
#include "ordinals/ordinals.h"
#include "platform/errors.h"

namespace {

using platform::AnsiString;
using svNumerals::enumPad;
using svNumerals::enumSex;
using svNumerals::TOrdWord;

// The text before the last space; empty for a single word.
std::string_view Head(std::string_view text) {
  const std::size_t space = text.rfind(' ');
  return space == std::string_view::npos ? std::string_view() : text.substr(0, space);
}

AnsiString Ordinal(int64_t value, enumPad pad, enumSex sex, bool life) {
  try {
    return TOrdWord::Num2Ord(value, pad, sex, life);
  } catch (const platform::Exception& e) {
    fuzz::Require(false, "an ordinal of 0 or more raises nothing", e.Message());
  }
  return {};
}

void CheckNegative(int64_t value, enumPad pad, enumSex sex, bool life) {
  try {
    const AnsiString text = TOrdWord::Num2Ord(value, pad, sex, life);
    fuzz::Require(false, "a negative value raises EInvalidOp", text);
  } catch (const platform::EInvalidOp&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto value = in.Take<int64_t>();
  const auto pad = static_cast<enumPad>(in.Take<uint8_t>());
  const auto sex = static_cast<enumSex>(in.Take<uint8_t>());
  const bool life = (in.Take<uint8_t>() & 1) != 0;
  if (value < 0) {
    CheckNegative(value, pad, sex, life);
    return 0;
  }
  const AnsiString text = Ordinal(value, pad, sex, life);
  if (!svNumerals::IsValid(pad) || !svNumerals::IsValid(sex)) return 0;
  fuzz::Require(!text.empty(), "every ordinal has words", text);
  fuzz::Require(fuzz::IsSingleSpaced(text), "the words are separated by single spaces", text);
  fuzz::Require(fuzz::IsCyrillicLowerAndSpaces(text), "the words are lower-case Cyrillic", text);
  if (value % 1000 != 0) {
    const AnsiString cardinal =
        svNumerals::TCustomWord::Num2Word(value, svNumerals::wpI, svNumerals::wsMan, "", "", "", "");
    fuzz::Require(Head(text) == Head(cardinal), "only the last word of the cardinal changes", text);
  }
  if (pad != svNumerals::wpV || sex != svNumerals::wsMan) {
    fuzz::Require(Ordinal(value, pad, sex, !life) == text, "animacy changes only the masculine accusative", text);
  }
  return 0;
}
