// cli/encoding.h — the encoding the user reads and writes, and conversion to the core's UTF-8.
//
//   sumtext::cli::Encoding e = sumtext::cli::ParseEncoding("cp1251").value();
//   std::string scratch;
//   std::string_view utf8 = sumtext::cli::AsUtf8(e, "\xE4\xE2\xE0", scratch);  // "два"
//   std::string out;
//   sumtext::cli::AppendExternal(e, "два", out);                               // Windows-1251 again
//
// The core reads and writes UTF-8; the command speaks UTF-8 unless told to speak
// Windows-1251, and this is the one place where text is converted to and from it, by the
// code page's own table here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sumtext::cli {

enum class Encoding { kUtf8, kCp1251 };

constexpr bool IsUtf8(Encoding encoding) noexcept { return encoding == Encoding::kUtf8; }

// "utf8" (or "utf-8") and "cp1251" (or "windows-1251"), in any letter case; nullopt for any
// other name.
std::optional<Encoding> ParseEncoding(std::string_view name) noexcept;

// Whether every byte of text is ASCII, which reads the same in both encodings.
bool IsAscii(std::string_view text) noexcept;

// Why text in the encoding cannot be read, to follow its quote: "has invalid UTF-8 at
// character 3", or for Windows-1251 the byte 0x98, which is no character there; nullopt when
// it can be read.
std::optional<std::string> EncodingProblem(Encoding encoding, std::string_view text);

// Text without an EncodingProblem as UTF-8: the result views either text or scratch.
std::string_view AsUtf8(Encoding encoding, std::string_view text, std::string& scratch);

// Writes the UTF-8 text as Windows-1251 at out, which has room for utf8.size() bytes and is
// not utf8; returns how many it wrote, never more. ² and ³ become 2 and 3 («м2»), any other
// character Windows-1251 lacks '?',
// a byte that starts no character stays as it is. block: the width of the blocks of plain
// letters converted at once, WidestBlock() of cli/cp1251_blocks.h or a narrower one (0 for
// none), which give the same text.
std::size_t ToCp1251(std::string_view utf8, char* out, std::size_t block) noexcept;

// Appends UTF-8 text to out in the user's encoding, as ToCp1251 converts it.
void AppendExternal(Encoding encoding, std::string_view utf8, std::string& out);

// The same, as a string of its own.
std::string FromUtf8(Encoding encoding, std::string_view utf8);

}  // namespace sumtext::cli
