// cli/cp1251_blocks.h — UTF-8 Russian text turned into Windows-1251 sixteen bytes at a time.
//
//   std::size_t read = 0, written = 0;
//   unsigned char before = 0;                      // the byte before text, 0 at its start
//   sumtext::cli::Cp1251Blocks(text, size, read, written, before);
//   // text[0, written) now holds Windows-1251 for text[0, read) as it was
//
// The words the command writes are ASCII and the letters А..п, р..я of two bytes each; a block
// of nothing else is converted at once, and the first block holding anything else (Ё, ё, a
// dash, a no-break space, a malformed byte) is left, with the rest, to a caller that converts
// one character at a time. This is the one job of this file; encoding.h converts any text.
#pragma once

#include <cstddef>

namespace sumtext::cli {

// Converts blocks of text from read, writing at written (never past read), as far as the
// blocks hold ASCII and А..я alone; read and written advance. before is the byte before read,
// and is left as the last byte read: when it is the first byte of a letter, the letter's
// second byte at read is still to be converted, by the caller.
void Cp1251Blocks(char* text, std::size_t size, std::size_t& read, std::size_t& written,
                  unsigned char& before) noexcept;

}  // namespace sumtext::cli
