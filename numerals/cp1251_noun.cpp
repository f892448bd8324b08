// A paradigm of the UTF-8 API in Windows-1251, for the writers that count a TNoun.
#include "sumtext/cp1251_noun.h"

#include <string>

#include "platform/errors.h"
#include "platform/text.h"
#include "sumtext/quote.h"

namespace sumtext {
namespace {

// Turns a UTF-8 paradigm into a Windows-1251 noun. The converted strings live in texts_, and Point
// ties the forms of noun_ to them, so it has to run after each fill or copy of texts_. A form that
// cannot be converted, or an unknown gender, raises an invalid_argument error out of the
// constructor.
std::string Converted(const std::string& utf8) {
  try {
    return platform::Utf8ToAnsi(utf8);
  } catch (const platform::EConvertError&) {
    throw Error(ErrorKind::invalid_argument, quote(utf8) + " is not a form Windows-1251 can write");
  }
}

// The unsigned cast turns a negative value into a huge one, so a single comparison rejects both
// ends. The final cast relies on both enums numbering the genders alike.
svNumerals::enumSex SexOf(Gender gender) {
  const auto value = static_cast<unsigned>(gender);
  if (value >= svNumerals::kGenderCount) {
    throw Error(ErrorKind::invalid_argument, std::to_string(value) + " is not a gender; the genders are 0 to 2");
  }
  return static_cast<svNumerals::enumSex>(value);
}

}  // namespace

Cp1251Noun::Cp1251Noun(const Paradigm& paradigm) {
  // Slots 0 to 5 take the singular cases and 6 to 11 the plural ones, so case 2 fills slots 2 and
  // 8. Point reads the same layout.
  for (std::size_t c = 0; c < 6; ++c) {
    texts_[c] = Converted(paradigm.singular[c]);
    texts_[6 + c] = Converted(paradigm.plural[c]);
  }
  texts_[12] = Converted(paradigm.few);
  texts_[13] = Converted(paradigm.count_plural);
  noun_.gender = SexOf(paradigm.gender);
  noun_.animate = paradigm.animate;
  Point();
}

Cp1251Noun::Cp1251Noun(const Noun& noun) : Cp1251Noun(noun.paradigm()) {}

// Copying noun_ brings the gender and animacy over; Point then ties the forms to this object's
// strings instead of the other's.
Cp1251Noun::Cp1251Noun(const Cp1251Noun& other) : texts_(other.texts_), noun_(other.noun_) { Point(); }

Cp1251Noun& Cp1251Noun::operator=(const Cp1251Noun& other) {
  if (this != &other) {
    texts_ = other.texts_;
    noun_ = other.noun_;
    Point();
  }
  return *this;
}

void Cp1251Noun::Point() noexcept {
  for (std::size_t c = 0; c < 6; ++c) {
    noun_.singular[c] = texts_[c];
    noun_.plural[c] = texts_[6 + c];
  }
  noun_.few = texts_[12];
  noun_.countPlural = texts_[13];
  noun_.locative = {};
}

}  // namespace sumtext
