// wasm/floating_charconv.h — the floating-point std::to_chars that the C++ library of
// Debian's emscripten lacks (it declares the integer overloads only).
//
// Included before every source of the WebAssembly build. The library's long double paths
// (amounts given as long double, FloatToStr) call these two overloads; the conversions that
// the JavaScript module offers read and write text and never reach them, so they are here to
// complete the build, and write what printf writes: the shortest %Lg text that reads back as
// the value, and %.*Lf or %.*Le for a given precision.
#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace sumtext_wasm {

inline std::to_chars_result Put(char* first, char* last, const char* text, int length) {
  if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<std::size_t>(length));
  return {first + length, std::errc{}};
}

}  // namespace sumtext_wasm

namespace std {

inline to_chars_result to_chars(char* first, char* last, long double value) {
  char text[64];
  int length = 0;
  for (int precision = 1; precision <= 40; ++precision) {
    length = std::snprintf(text, sizeof text, "%.*Lg", precision, value);
    if (std::strtold(text, nullptr) == value) break;
  }
  return sumtext_wasm::Put(first, last, text, length);
}

inline to_chars_result to_chars(char* first, char* last, long double value, chars_format format, int precision) {
  char text[128];
  const char* pattern = format == chars_format::fixed        ? "%.*Lf"
                        : format == chars_format::scientific ? "%.*Le"
                                                             : "%.*Lg";
  const int length = std::snprintf(text, sizeof text, pattern, precision, value);
  return sumtext_wasm::Put(first, last, text, length);
}

}  // namespace std
