// tests/test_text.h — comparing Windows-1251 results through UTF-8, so failures read as Russian.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace testing_text {

// The UTF-8 text of a Windows-1251 result.
inline std::string Utf8(std::string_view ansi) { return platform::AnsiToUtf8(ansi); }

// The Windows-1251 text of a UTF-8 literal, for arguments.
inline platform::AnsiString Ansi(std::string_view utf8) { return platform::Utf8ToAnsi(utf8); }

}  // namespace testing_text
