// The command's own Windows-1251 table and converters, against the library's code page: every
// byte read, and UTF-8 text of every kind written, character by character.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "cli/cp1251_blocks.h"
#include "cli/encoding.h"
#include "platform/text.h"
#include "test_text.h"

namespace {

using sumtext::cli::Encoding;

// What Windows-1251 makes of UTF-8, one character at a time, by the library's table: '?' for
// a character it lacks, a malformed byte as it is.
std::string CharacterByCharacter(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const std::size_t length = platform::detail::DecodeUtf8(utf8, i, cp);
    if (length == 0) {
      out += utf8[i++];
      continue;
    }
    // ² and ³, which the code page lacks, as documents in it write them: «м2», «м3».
    const int byte = cp == U'²' ? '2' : cp == U'³' ? '3' : platform::detail::Cp1251Byte(cp);
    out += byte < 0 ? '?' : static_cast<char>(byte);
    i += length;
  }
  return out;
}

std::string Converted(std::string_view text, std::size_t block = sumtext::cli::WidestBlock()) {
  std::string out(text.size(), '\0');
  out.resize(sumtext::cli::ToCp1251(text, out.data(), block));
  return out;
}

TEST(CliEncoding, EveryByteReadsAsTheCodePageSaysAndComesBack) {
  for (int c = 0; c <= 0xFF; ++c) {
    const std::string byte(1, static_cast<char>(c));
    std::string scratch;
    const std::string utf8(sumtext::cli::AsUtf8(Encoding::kCp1251, byte, scratch));
    EXPECT_EQ(utf8, testing_text::Utf8(byte)) << c;
    EXPECT_EQ(Converted(utf8), byte) << c;
  }
}

// Text of letters, spaces and digits, the most of what the command writes, is converted in
// blocks (lines of up to 200 characters make many); every other character, a malformed byte included, breaks a block at
// any place. Џ and ѐ stand next to А and я in UTF-8, but not in the code page.
TEST(CliEncoding, TextOfEveryKindIsConvertedAsCharacterByCharacter) {
  const std::string_view letters[] = {"а", "п", "р", "я", "А", "П", "Р", "Я", "ж", "ы", " ", "7"};
  const std::string_view others[] = {"ё",  "Ё", "\u00A0", "—",        "€",    "№",    "\u00B2", "\u00B3",
                                     "😀",  "é", "\xD0",   "\xD1",     "\x80", "\xBF", "\xE2",   "\xFF",
                                     "\n", "Ђ", "џ",      "\xC0\x80", "Џ",    "ѐ"};
  std::mt19937 random(20261221);
  for (int run = 0; run < 20000; ++run) {
    std::string text;
    const auto length = random() % 200;
    for (unsigned i = 0; i < length; ++i) {
      text += random() % 8 != 0 ? letters[random() % std::size(letters)] : others[random() % std::size(others)];
    }
    // Every width of block this processor has, and none.
    for (const std::size_t block : {std::size_t{0}, std::size_t{32}, std::size_t{64}}) {
      if (block > sumtext::cli::WidestBlock()) continue;
      ASSERT_EQ(Converted(text, block), CharacterByCharacter(text)) << block << testing::PrintToString(text);
    }
  }
}

}  // namespace
