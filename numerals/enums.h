// numerals/enums.h — grammatical case and gender, shared by every conversion.
//
//   using namespace svNumerals;
//   TCustomWord::Digit2Word(1, wpV, wsWoman);   // "одну"
//
// Values outside the members (an enumPad of 6 or more, an enumSex of 3 or more) are
// accepted everywhere and give no word; they never cause undefined behaviour.
#pragma once

#include <cstdint>

namespace svNumerals {

// The grammatical case (падеж).
enum enumPad : uint8_t {
  wpI,  // nominative, именительный
  wpR,  // genitive, родительный
  wpV,  // accusative, винительный
  wpD,  // dative, дательный
  wpT,  // instrumental, творительный
  wpP,  // prepositional, предложный
};

// The grammatical gender (род).
enum enumSex : uint8_t {
  wsMan,    // masculine
  wsWoman,  // feminine
  wsNone,   // neuter
};

inline constexpr int kCaseCount = 6;
inline constexpr int kGenderCount = 3;

constexpr bool IsValid(enumPad pad) noexcept { return pad < kCaseCount; }
constexpr bool IsValid(enumSex sex) noexcept { return sex < kGenderCount; }

}  // namespace svNumerals
