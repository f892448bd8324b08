// The decimal digits of a long double, which Format's floating-point conversions ("%f",
// "%e", "%g") need. The WebAssembly build has none: its conversions format whole numbers
// only (a cardinal's mask takes one whole number and refuses "%f"), and the exact digits are
// written for the 80-bit x87 type, which WebAssembly does not have. Reaching either function
// is a fault of the build, so it stops there.
#include <cstdlib>

#include "platform/internal/format_parts.h"

namespace platform::detail {

Decimal ToDecimal(long double) { std::abort(); }

void RoundDecimal(Decimal&, int) noexcept { std::abort(); }

}  // namespace platform::detail
