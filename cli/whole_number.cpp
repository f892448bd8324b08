#include "cli/whole_number.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "cli/input_error.h"
#include "platform/sysutils.h"

namespace sumtext::cli {

namespace {

// Up to nineteen plain digits, the usual input, read without the checks of every digit that
// from_chars makes: they cannot overflow 64 bits unsigned. nullopt for anything else, or for
// a value beyond the signed range.
std::optional<int64_t> PlainDigits(std::string_view text) noexcept {
  if (text.empty() || text.size() > 19) return std::nullopt;
  uint64_t value = 0;
  for (const char c : text) {
    if (!platform::IsDigit(c)) return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
  return static_cast<int64_t>(value);
}

}  // namespace

int64_t ReadWholeNumber(std::string_view text) {
  if (const auto value = PlainDigits(text)) return *value;
  const bool plus = text.starts_with('+');
  const std::string_view digits = plus ? text.substr(1) : text;
  const char* const last = digits.data() + digits.size();
  int64_t value = 0;
  // from_chars takes a '-' itself but not a '+', and no second sign after ours.
  const auto [end, ec] = plus && digits.starts_with('-')
                             ? std::from_chars_result{digits.data(), std::errc::invalid_argument}
                             : std::from_chars(digits.data(), last, value);
  if (end != last || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    throw InputError("is not a number");
  }
  if (ec == std::errc::result_out_of_range) {
    throw InputError("is out of range: whole numbers go from -9223372036854775808 to 9223372036854775807");
  }
  return value;
}

}  // namespace sumtext::cli
