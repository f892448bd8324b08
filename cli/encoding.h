// cli/encoding.h — the encoding the user reads and writes, and conversion to the library's text.
//
//   sumtext::cli::Encoding e = sumtext::cli::ParseEncoding("utf8").value();
//   platform::AnsiString scratch;
//   std::string_view ansi = sumtext::cli::Decode(e, "двадцать", scratch);  // Windows-1251 bytes
//   std::string out;
//   sumtext::cli::AppendExternal(e, ansi, out);                             // "двадцать" in UTF-8 again
//
// The library works in Windows-1251; the command speaks UTF-8 unless told to speak
// Windows-1251 too, in which case no conversion happens at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace sumtext::cli {

enum class Encoding { kUtf8, kCp1251 };

constexpr bool IsUtf8(Encoding encoding) noexcept { return encoding == Encoding::kUtf8; }

// "utf8" (or "utf-8") and "cp1251" (or "windows-1251"), in any letter case; nullopt for any
// other name.
std::optional<Encoding> ParseEncoding(std::string_view name) noexcept;

// Text in the user's encoding as Windows-1251. Raises platform::EConvertError for malformed
// UTF-8 or a character that Windows-1251 lacks, and for Windows-1251 text holding 0x98, the
// one byte that is no character there.
platform::AnsiString ToAnsi(Encoding encoding, std::string_view text);

// The same, without copying when the text is already Windows-1251 (ASCII, or the Windows-1251
// encoding): the result views either text or scratch.
std::string_view Decode(Encoding encoding, std::string_view text, platform::AnsiString& scratch);

// Appends Windows-1251 text to out in the user's encoding.
void AppendExternal(Encoding encoding, std::string_view ansi, std::string& out);

// The command's own UTF-8 text (help, messages) in the user's encoding.
std::string FromUtf8(Encoding encoding, std::string_view utf8);

}  // namespace sumtext::cli
