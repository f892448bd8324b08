// sumtext/export.h — marks what the shared library exports.
//
//   class SUMTEXT_API Error : public std::exception { ... };          // exported with its members
//   SUMTEXT_API std::string cardinal(int64_t value, const CardinalOptions& options = {});
//
// The library is built with hidden visibility, so only what carries this mark is part of
// its binary interface; internals in namespace detail stay out of the dynamic symbol table.
#pragma once

#if defined(SUMTEXT_STATIC)
#define SUMTEXT_API
#elif defined(_WIN32) || defined(__CYGWIN__)
// A DLL exports what it marks while it is built (the library's own sources define
// SUMTEXT_BUILDING) and its users import it.
#if defined(SUMTEXT_BUILDING)
#define SUMTEXT_API __declspec(dllexport)
#else
#define SUMTEXT_API __declspec(dllimport)
#endif
#else
#define SUMTEXT_API __attribute__((visibility("default")))
#endif
