#include "cli/whole_number.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include <string>

#include "sumtext/quote.h"
#include "sumtext/sumtext.h"
#include "platform/sysutils.h"

namespace sumtext::cli {

namespace {

// Eight digits as their number, or nullopt when a byte is no digit. The bytes are read as one
// little-endian word: a byte is a digit when its high half is 3 and stays 3 with 6 added; then
// neighbouring digits are joined in pairs, the pairs in fours and the fours into the whole.
std::optional<uint64_t> EightDigits(const char* text) noexcept {
  uint64_t chunk;
  std::memcpy(&chunk, text, sizeof chunk);
  constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0;
  if (((chunk & kHigh) | (((chunk + 0x0606060606060606) & kHigh) >> 4)) != 0x3333333333333333) return std::nullopt;
  chunk -= 0x3030303030303030;
  chunk = chunk * 10 + (chunk >> 8);
  constexpr uint64_t kPairs = 0x000000FF000000FF;
  return ((chunk & kPairs) * (100 + (1000000ULL << 32)) + ((chunk >> 16) & kPairs) * (1 + (10000ULL << 32))) >> 32;
}

// Up to nineteen plain digits, the usual input, read eight at a time without the checks of
// every digit that from_chars makes: they cannot overflow 64 bits unsigned. nullopt for
// anything else, or for a value beyond the signed range.
std::optional<int64_t> PlainDigits(std::string_view text) noexcept {
  if (text.empty() || text.size() > 19) return std::nullopt;
  uint64_t value = 0;
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (const std::size_t head = text.size() % 8; i < head; ++i) {
      if (!platform::IsDigit(text[i])) return std::nullopt;
      value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    for (; i < text.size(); i += 8) {
      const auto eight = EightDigits(text.data() + i);
      if (!eight) return std::nullopt;
      value = value * 100000000 + *eight;
    }
  }
  for (; i < text.size(); ++i) {
    if (!platform::IsDigit(text[i])) return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
  return static_cast<int64_t>(value);
}

// The length of a blank at the start of text: a space (1), U+00A0 (2) or U+202F (3); 0 for
// anything else.
std::size_t BlankAt(std::string_view text) noexcept {
  if (text.starts_with(' ')) return 1;
  if (text.starts_with("\xC2\xA0")) return 2;
  if (text.starts_with("\xE2\x80\xAF")) return 3;
  return 0;
}

// The text without the separators at either end, as blanks there are no part of the number.
std::string_view Trimmed(std::string_view text) noexcept {
  while (const std::size_t n = BlankAt(text)) text.remove_prefix(n);
  for (bool trimmed = true; trimmed && !text.empty();) {
    trimmed = false;
    for (const std::string_view blank : {std::string_view(" "), std::string_view("\xC2\xA0"), std::string_view("\xE2\x80\xAF")}) {
      if (text.ends_with(blank)) {
        text.remove_suffix(blank.size());
        trimmed = true;
      }
    }
  }
  return text;
}

// The length of a group separator at the start of text: a blank, an apostrophe (1) or U+2019 (3).
std::size_t SeparatorAt(std::string_view text) noexcept {
  if (text.starts_with('\'')) return 1;
  if (text.starts_with("\xE2\x80\x99")) return 3;
  return BlankAt(text);
}

// The digits of a whole part in groups of three after a first of one to three, each parted by
// one separator ("1 234", "12\u00A0345\u202F678"), without the separators; nullopt when the
// groups are not so. Plain digits come back as they are.
std::optional<std::string> Ungrouped(std::string_view digits) {
  std::string plain;
  std::size_t run = 0;
  bool grouped = false;
  for (std::size_t i = 0; i < digits.size();) {
    if (platform::IsDigit(digits[i])) {
      plain += digits[i++];
      ++run;
      continue;
    }
    const std::size_t separator = SeparatorAt(digits.substr(i));
    if (separator == 0 || run == 0 || (grouped ? run != 3 : run > 3)) return std::nullopt;
    grouped = true;
    run = 0;
    i += separator;
  }
  if (grouped && run != 3) return std::nullopt;
  return plain;
}

[[noreturn]] void NotANumber(std::string_view text) {
  throw sumtext::Error(sumtext::ErrorKind::invalid_input, sumtext::quote(text) + " is not a number");
}

}  // namespace

int64_t ReadWholeNumber(std::string_view text) {
  if (const auto value = PlainDigits(text)) return *value;
  const std::string_view number = Trimmed(text);
  const bool sign = number.starts_with('+') || number.starts_with('-');
  const auto digits = Ungrouped(number.substr(sign ? 1 : 0));
  if (!digits || digits->empty()) NotANumber(text);
  const std::string whole = (number.starts_with('-') ? "-" : "") + *digits;
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
  if (ec == std::errc::result_out_of_range) {
    throw sumtext::Error(sumtext::ErrorKind::out_of_range,
                         sumtext::quote(text) +
                             " is out of range: whole numbers go from -9223372036854775808 to 9223372036854775807");
  }
  if (ec != std::errc() || end != whole.data() + whole.size()) NotANumber(text);
  return value;
}

}  // namespace sumtext::cli
