# What the platform layer takes for granted about the compiler, checked before anything is
# built, so that a machine that lacks it fails here with a message rather than with wrong
# amounts at run time.
include(CheckCXXSourceCompiles)

# The long double entry points (money amounts, Format's floating-point conversions, Float
# properties) round on the value's shortest round-trip text and its exact binary digits,
# which every binary floating-point type with infinities and NaNs has: the 80-bit x87 type
# of x86-64, the IEEE 128-bit type of AArch64 Linux and the 64-bit double of Windows on ARM
# and of macOS give the same amounts. A decimal or otherwise unusual long double does not.
check_cxx_source_compiles([=[
  #include <limits>
  static_assert(std::numeric_limits<long double>::radix == 2, "binary");
  static_assert(std::numeric_limits<long double>::digits >= 53, "at least double's precision");
  static_assert(std::numeric_limits<long double>::has_infinity, "infinities");
  static_assert(std::numeric_limits<long double>::has_quiet_NaN, "NaNs");
  int main() {}
]=] SUMTEXT_HAVE_BINARY_LONG_DOUBLE)
if(NOT SUMTEXT_HAVE_BINARY_LONG_DOUBLE)
  message(FATAL_ERROR
    "Sumtext needs long double to be a binary floating-point type at least as precise as "
    "double, with infinities and NaNs: money amounts and the floating-point Format are "
    "written for it. This compiler's long double is different (${CMAKE_CXX_COMPILER_ID} "
    "for ${CMAKE_SYSTEM_PROCESSOR}).")
endif()
