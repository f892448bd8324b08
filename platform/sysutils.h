// platform/sysutils.h — the run-time helpers: text to integer and back, trimming, upper case.
//
//   platform::StrToInt64("-42");          // -42
//   platform::StrToInt(" 7");             // throws EConvertError: "' 7' is not a valid integer value"
//   platform::IntToStr(INT64_MIN);        // "-9223372036854775808"
//   platform::Trim("\t word \r\n");       // "word"
//   platform::AnsiUpperCase(Utf8ToAnsi("ёлка"));  // "ЁЛКА" in Windows-1251
//   platform::IsDigit('7');                       // true
//   platform::ShortestFloatText(0.1L);            // "0.1"
//   platform::AsciiLower('D');                    // 'd'
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/export.h"
#include "platform/text.h"

namespace platform {

// Decimal text with an optional leading '+' or '-' and nothing else, blanks included.
// Anything else, or a value out of range, raises EConvertError "'X' is not a valid integer value".
SUMTEXT_API int StrToInt(std::string_view s);
SUMTEXT_API int64_t StrToInt64(std::string_view s);

// Decimal text, with a leading '-' when negative.
SUMTEXT_API AnsiString IntToStr(int64_t value);

// The shortest decimal text that reads back to the same long double value, as form files write a
// Float: "0.1", "1e+20", "-0", "inf", "nan". Shortest round-trip notation picks the shorter of
// the fixed and the exponent form.
SUMTEXT_API AnsiString ShortestFloatText(long double value);

// Drops leading and trailing bytes whose code is at most that of the space.
SUMTEXT_API AnsiString Trim(std::string_view s);
SUMTEXT_API std::string_view TrimView(std::string_view s) noexcept;

// Upper and lower case for Windows-1251: ASCII and every Cyrillic letter of the code page.
// Independent of the process locale.
SUMTEXT_API AnsiString AnsiUpperCase(std::string_view s);
SUMTEXT_API char AnsiUpperChar(char c) noexcept;
SUMTEXT_API char AnsiLowerChar(char c) noexcept;

// A decimal digit '0'..'9', and nothing else whatever the locale.
constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// An ASCII letter 'A'..'Z' in lower case; every other byte, Cyrillic letters included, as it
// is. For names and format letters, which are ASCII whatever the text around them.
constexpr char AsciiLower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace platform
