// Whole numbers in words, written in UTF-8 straight from the UTF-8 word slots.
#include <array>

#include "numerals/internal/agreement.h"
#include "numerals/internal/writers.h"
#include "numerals/nouns.h"
#include "sumtext/internal/convert.h"
#include "sumtext/internal/forms.h"
#include "sumtext/internal/spelling.h"

namespace sumtext {
namespace {

// The words of a number 0 .. 2^64-1 and its unit, appended to out.
void AppendWords(std::string& out, uint64_t magnitude, svNumerals::enumPad pad, svNumerals::enumSex sex,
                 const svNumerals::TNoun* unit, bool animate) {
  namespace nd = svNumerals::detail;
  std::array<char, nd::kUtf8WordsRoom> text;
  // Without a unit, only the animate accusative changes the numeral: the words of the case
  // as they are, written with no agreement to look up.
  if (unit == nullptr && magnitude != 0 && !(animate && pad == svNumerals::wpV)) {
    const char* end = nd::WriteWordsAs<nd::Utf8>(text.data(), magnitude, pad, sex);
    out.append(text.data(), static_cast<std::size_t>(end - text.data()));
    return;
  }
  const svNumerals::enumSex numeralSex = unit != nullptr ? unit->gender : sex;
  const svNumerals::TAgreement agreement =
      nd::Agreement(magnitude, pad, numeralSex, unit != nullptr ? unit->animate : animate);
  const char* end = nd::WriteNumeralAs<nd::Utf8>(text.data(), magnitude, agreement, numeralSex);
  const auto size = static_cast<std::size_t>(end - text.data());
  const std::string_view noun = unit != nullptr ? svNumerals::NounFor(*unit, agreement) : std::string_view();
  // A Windows-1251 letter is at most three bytes of UTF-8, and the converter writes one byte
  // of scratch past them, so the string grows at most once.
  out.reserve(out.size() + size + (noun.empty() ? 0 : 1 + 3 * noun.size() + 1));
  out.append(text.data(), size);
  if (noun.empty()) return;
  out += ' ';
  platform::AppendAnsiAsUtf8(out, noun);
}

}  // namespace

void cardinal_to(std::string& out, int64_t value, const CardinalOptions& options) {
  if (!options.noun.empty() || !options.mask.empty()) return detail::AppendCardinalWithForms(out, value, options);
  const auto pad = detail::Pad(options.grammatical_case);
  const auto sex = detail::Sex(options.gender.value_or(Gender::masculine));
  const svNumerals::TNoun* unit =
      options.unit.empty() ? nullptr : detail::Unit(options.unit, options.gender, options.animate);
  if (!detail::WritesMinus(options.negative) && value < 0) detail::RefuseBelowZero(value);
  const std::size_t start = out.size();
  if (value < 0) out += detail::kMinus;
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  AppendWords(out, magnitude, pad, sex, unit, options.animate);
  if (options.yo || options.nul || options.bare_thousand) {
    detail::Respell(out, start, {.yo = options.yo, .nul = options.nul, .bare_thousand = options.bare_thousand});
  }
}

std::string cardinal(int64_t value, const CardinalOptions& options) {
  std::string out;
  cardinal_to(out, value, options);
  return out;
}

}  // namespace sumtext
