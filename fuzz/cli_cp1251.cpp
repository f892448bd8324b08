// Fuzzes the command's conversion of its UTF-8 output to Windows-1251.
//
// Input: any bytes, as the text to convert.
//
// Converted in blocks of every width this processor has, the text is the same as converted
// one character at a time, and never longer than the UTF-8; text that is all Windows-1251
// characters, read into UTF-8 and converted back, is itself again.
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/cp1251_blocks.h"
#include "cli/encoding.h"
#include "fuzz/check.h"

namespace {

std::string Converted(std::string_view utf8, std::size_t block) {
  std::string out(utf8.size(), '\0');
  const std::size_t size = sumtext::cli::ToCp1251(utf8, out.data(), block);
  fuzz::Require(size <= utf8.size(), "Windows-1251 is never longer than UTF-8", utf8);
  out.resize(size);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string alone = Converted(text, 0);
  for (const std::size_t block : {std::size_t{32}, std::size_t{64}}) {
    if (block > sumtext::cli::WidestBlock()) continue;
    fuzz::Require(Converted(text, block) == alone, "blocks convert as characters alone do", text);
  }
  if (!sumtext::cli::EncodingProblem(sumtext::cli::Encoding::kCp1251, text)) {
    std::string scratch;
    const std::string utf8(sumtext::cli::AsUtf8(sumtext::cli::Encoding::kCp1251, text, scratch));
    fuzz::Require(Converted(utf8, sumtext::cli::WidestBlock()) == text, "Windows-1251 comes back as it was", text);
  }
  return 0;
}
