// The writer of a date or a year in words in UTF-8, the core's own encoding.
#include "sumtext/internal/date_slots.h"

namespace sumtext::detail {

template void AppendDateAs<Utf8>(std::string&, const CalendarDate&, Case, const NounView&);

}  // namespace sumtext::detail
