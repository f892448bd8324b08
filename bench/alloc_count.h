// bench/alloc_count.h — counts the heap allocations made on the calling thread.
//
//   bench::CountIcuAllocations();    // first thing in main, before ICU is used
//   const uint64_t before = bench::Allocations();
//   auto text = svNumerals::TCustomWord::Num2Word(123, wpI, wsMan, "", "", "", "");
//   bench::Allocations() - before;   // 1: the buffer of the returned string
//
// The benchmark binary replaces the global operator new, so every allocation of the
// library and of the standard library passes through the counter; ICU allocates with its
// own functions, which CountIcuAllocations routes through the counter as well.
#pragma once

#include <cstdint>

namespace bench {

// How many times any form of the global operator new, or ICU's allocation or reallocation,
// has run on this thread.
uint64_t Allocations() noexcept;

// Has ICU allocate through the counter. ICU accepts this only before its first use: false
// when it refuses.
bool CountIcuAllocations() noexcept;

}  // namespace bench
