#include "cli/whole_number.h"

#include <charconv>

#include "cli/input_error.h"

namespace sumtext::cli {

int64_t ReadWholeNumber(std::string_view text) {
  const bool plus = text.starts_with('+');
  const std::string_view digits = plus ? text.substr(1) : text;
  const std::string_view magnitude = !plus && digits.starts_with('-') ? digits.substr(1) : digits;
  if (magnitude.empty() || magnitude.find_first_not_of("0123456789") != std::string_view::npos) {
    throw InputError("is not a number");
  }
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec == std::errc::result_out_of_range) {
    throw InputError("is out of range: whole numbers go from -9223372036854775808 to 9223372036854775807");
  }
  return value;
}

}  // namespace sumtext::cli
