// Ordinals in words, written in UTF-8 straight from the UTF-8 stems and endings.
#include <array>

#include "ordinals/internal/ordinal_forms.h"
#include "sumtext/internal/convert.h"
#include "sumtext/internal/noun_choice.h"
#include "sumtext/internal/spelling.h"

namespace sumtext {

void ordinal_to(std::string& out, int64_t value, const OrdinalOptions& options) {
  namespace nd = svNumerals::detail;
  const auto pad = detail::Pad(options.grammatical_case);
  const auto sex = detail::Sex(options.gender.value_or(Gender::masculine));
  const svNumerals::TNoun* unit = options.unit.empty() && options.forms.empty() && options.noun_forms.empty() &&
                                          !options.trust_forms && options.any_noun == nullptr
                                      ? nullptr
                                      : detail::NounOf({options.unit,
                                                        {},
                                                        options.forms,
                                                        options.noun_forms,
                                                        options.gender,
                                                        options.animate,
                                                        options.trust_forms,
                                                        options.any_noun});
  if (value < 0) {
    throw Error(ErrorKind::out_of_range, std::to_string(value) + " is below zero; a negative number has no ordinal");
  }
  std::array<char, nd::kOrdinalRoomIn<nd::Utf8>> text;
  char* end = nd::WriteOrdinalNumberAs<nd::Utf8>(text.data(), static_cast<uint64_t>(value), pad,
                                                 unit != nullptr ? unit->gender : sex,
                                                 unit != nullptr ? unit->animate : options.animate);
  const std::size_t start = out.size();
  out.append(text.data(), static_cast<std::size_t>(end - text.data()));
  if (options.yo || options.bare_thousand) {
    detail::Respell(out, start, {.yo = options.yo, .bare_thousand = options.bare_thousand});
  }
  // An ordinal is an adjective: its noun stands in the singular of the case, the locative
  // for the prepositional.
  const std::string_view noun = unit == nullptr          ? std::string_view()
                                : pad == svNumerals::wpP ? unit->Locative()
                                                         : unit->singular[pad];
  if (noun.empty()) return;
  const std::size_t nounStart = out.size();
  out += ' ';
  platform::AppendAnsiAsUtf8(out, noun);
  // Forms the caller gave are written as given.
  if (options.yo && !options.unit.empty()) detail::Respell(out, nounStart, {.yo = true});
}

std::string ordinal(int64_t value, const OrdinalOptions& options) {
  std::string out;
  ordinal_to(out, value, options);
  return out;
}

}  // namespace sumtext
