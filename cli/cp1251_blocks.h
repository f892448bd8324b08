// cli/cp1251_blocks.h — UTF-8 Russian text turned into Windows-1251 a block of bytes at a time.
//
//   std::size_t read = 1, written = 1;   // the first character converted by the caller
//   sumtext::cli::Cp1251Blocks(utf8, out, read, written, sumtext::cli::WidestBlock());
//   // out[0, written) now holds Windows-1251 for utf8[0, read)
//
// The words the command writes are ASCII and the letters А..п, р..я of two bytes each; a block
// of nothing else is converted at once, and the first block holding anything else (Ё, ё, a
// dash, a no-break space, a malformed byte) is left, with the rest, to a caller that converts
// one character at a time. This is the one job of this file; encoding.h converts any text.
#pragma once

#include <cstddef>
#include <string_view>

namespace sumtext::cli {

// Converts blocks of utf8 from read, writing at out + written, as far as the blocks hold ASCII
// and А..я alone; read and written advance. read must be past the first byte, and stand at the
// start of a character or at the second byte of a letter whose first byte was converted. out
// has room for utf8.size() bytes, and written is never more than read. When the last byte
// read is the first byte of a letter, the letter's second byte is still to be converted.
// width is one this processor takes: 64 bytes with AVX-512, 32 with AVX2; 0 converts nothing.
void Cp1251Blocks(std::string_view utf8, char* out, std::size_t& read, std::size_t& written,
                  std::size_t width) noexcept;

// The widest block this processor converts, or 0 where there is no instruction set for it.
std::size_t WidestBlock() noexcept;

}  // namespace sumtext::cli
