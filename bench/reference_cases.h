// bench/reference_cases.h — cardinal_to and ordinal_to into a reused string, each beside the
// reference writer (reference_writer.h) and ICU on the same inputs.
#pragma once

#include "measure.h"

namespace bench {

void AddAgainstReference(Registry& r);

}  // namespace bench
