# What the platform layer takes for granted about the compiler, checked before anything is
# built, so that a machine that lacks it fails here with a message rather than with wrong
# amounts at run time.
include(CheckCXXSourceCompiles)

# Money amounts and Format's floating-point conversions are 80-bit extended precision:
# a 64-bit significand and the x87 exponent range.
check_cxx_source_compiles([=[
  #include <limits>
  static_assert(std::numeric_limits<long double>::digits == 64, "64-bit significand");
  static_assert(std::numeric_limits<long double>::max_exponent == 16384, "15-bit exponent");
  int main() {}
]=] SUMTEXT_HAVE_80BIT_LONG_DOUBLE)
if(NOT SUMTEXT_HAVE_80BIT_LONG_DOUBLE)
  message(FATAL_ERROR
    "Sumtext needs long double to be the 80-bit extended-precision type (x86 and x86-64 "
    "with g++ or clang): money amounts and the floating-point Format are written for it. "
    "This compiler's long double is different (${CMAKE_CXX_COMPILER_ID} for "
    "${CMAKE_SYSTEM_PROCESSOR}).")
endif()
