#include <string>

#include "sumtext/detail.h"

namespace sumtext::detail {

svNumerals::enumPad Pad(Case grammatical_case) {
  const auto value = static_cast<unsigned>(grammatical_case);
  if (value >= svNumerals::kCaseCount) {
    throw Error(ErrorKind::invalid_argument, std::to_string(value) + " is not a case; the cases are 0 to 5");
  }
  return static_cast<svNumerals::enumPad>(value);
}

svNumerals::enumSex Sex(Gender gender) {
  const auto value = static_cast<unsigned>(gender);
  if (value >= svNumerals::kGenderCount) {
    throw Error(ErrorKind::invalid_argument, std::to_string(value) + " is not a gender; the genders are 0 to 2");
  }
  return static_cast<svNumerals::enumSex>(value);
}

bool KopecksAsDigits(MoneyFormat format) {
  switch (format) {
    case MoneyFormat::accounting: return true;
    case MoneyFormat::words: return false;
  }
  throw Error(ErrorKind::invalid_argument,
              std::to_string(static_cast<unsigned>(format)) + " is not a money format");
}

}  // namespace sumtext::detail
