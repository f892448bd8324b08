// bench/utf8_cases.h — the benchmarks of the UTF-8 interface: cardinal_to into a reused
// string against ICU, and the UTF-8 words against the Windows-1251 ones converted afterwards.
#pragma once

#include "measure.h"

namespace bench {

void AddUtf8(Registry& r);

}  // namespace bench
