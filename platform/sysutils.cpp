#include "platform/sysutils.h"

#include <array>
#include <charconv>

#include "platform/errors.h"

namespace platform {
namespace {

[[noreturn]] void NotAnInteger(std::string_view s) {
  throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
}

template <typename Int>
Int ParseDecimal(std::string_view s) {
  std::string_view digits = s;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  // from_chars takes a '-' itself but not a '+', and no second sign after ours.
  if (digits.empty() || digits.front() == '+' || (s.front() == '+' && digits.front() == '-')) {
    NotAnInteger(s);
  }
  Int value{};
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) NotAnInteger(s);
  return value;
}

// The letters of Windows-1251 outside the runs a..z and а..я, as lower and upper case.
constexpr std::pair<unsigned char, unsigned char> kOtherLetters[] = {
    {0xB8, 0xA8},  // ё Ё
    {0x90, 0x80},  // ђ Ђ
    {0x83, 0x81},  // ѓ Ѓ
    {0x9A, 0x8A},  // љ Љ
    {0x9C, 0x8C},  // њ Њ
    {0x9D, 0x8D},  // ќ Ќ
    {0x9E, 0x8E},  // ћ Ћ
    {0x9F, 0x8F},  // џ Џ
    {0xA2, 0xA1},  // ў Ў
    {0xBC, 0xA3},  // ј Ј
    {0xB4, 0xA5},  // ґ Ґ
    {0xBA, 0xAA},  // є Є
    {0xB3, 0xB2},  // і І
    {0xBF, 0xAF},  // ї Ї
    {0xBE, 0xBD},  // ѕ Ѕ
};

// The upper-case byte of every Windows-1251 byte (toUpper true), or the lower-case one.
constexpr std::array<unsigned char, 256> MakeCase(bool toUpper) {
  std::array<unsigned char, 256> t{};
  for (unsigned i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  const auto pair = [&](unsigned lower, unsigned upper) {
    t[toUpper ? lower : upper] = static_cast<unsigned char>(toUpper ? upper : lower);
  };
  for (unsigned c = 'a'; c <= 'z'; ++c) pair(c, c - 'a' + 'A');
  for (unsigned c = 0xE0; c <= 0xFF; ++c) pair(c, c - 0x20);  // а..я
  for (const auto& [lower, upper] : kOtherLetters) pair(lower, upper);
  return t;
}

constexpr std::array<unsigned char, 256> kUpper = MakeCase(true);
constexpr std::array<unsigned char, 256> kLower = MakeCase(false);

}  // namespace

int StrToInt(std::string_view s) { return ParseDecimal<int>(s); }

int64_t StrToInt64(std::string_view s) { return ParseDecimal<int64_t>(s); }

AnsiString IntToStr(int64_t value) {
  std::array<char, 24> buf{};
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  return AnsiString(buf.data(), end);
}

// to_chars prints inf, -inf, nan, -nan and -0 for the special values and uses no locale.
AnsiString ShortestFloatText(long double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return AnsiString(buffer, result.ptr);
}

std::string_view TrimView(std::string_view s) noexcept {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

AnsiString Trim(std::string_view s) { return AnsiString(TrimView(s)); }

char AnsiUpperChar(char c) noexcept { return static_cast<char>(kUpper[static_cast<unsigned char>(c)]); }

char AnsiLowerChar(char c) noexcept { return static_cast<char>(kLower[static_cast<unsigned char>(c)]); }

AnsiString AnsiUpperCase(std::string_view s) {
  AnsiString out(s);
  for (char& c : out) c = AnsiUpperChar(c);
  return out;
}

}  // namespace platform
