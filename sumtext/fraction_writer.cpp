// The writer of a number with decimals in UTF-8, the core's own encoding.
#include "sumtext/internal/fraction_slots.h"

namespace sumtext::detail {

template void AppendDecimalAs<Utf8>(std::string&, uint64_t, uint32_t, int, Case);

}  // namespace sumtext::detail
