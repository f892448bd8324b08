// sumtext/amount.h — decimal amount text read exactly. Not part of the public interface.
#pragma once

#include <cstdint>
#include <string_view>

namespace sumtext::detail {

// An amount as whole units and hundredths, with its sign.
struct Amount {
  bool negative = false;
  uint64_t units = 0;
  unsigned hundredths = 0;  // 0 .. 99
};

// Reads [+-]digits[(.|,)digits], rounding half away from zero to hundredths on the digits as
// written. Raises Error: invalid_input for other text, out_of_range for whole units beyond
// 2^63-1.
Amount ReadAmount(std::string_view text);

}  // namespace sumtext::detail
