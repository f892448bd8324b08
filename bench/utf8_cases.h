// bench/utf8_cases.h — the benchmarks of the UTF-8 interface: cardinal_to into a reused
// string against ICU, the UTF-8 words against the Windows-1251 ones converted afterwards, and
// money from text against the words of its whole part and the Windows-1251 path.
#pragma once

#include "measure.h"

namespace bench {

void AddUtf8(Registry& r);

}  // namespace bench
