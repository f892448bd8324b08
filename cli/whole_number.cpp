#include "cli/whole_number.h"

#include <charconv>

#include "cli/input_error.h"

namespace sumtext::cli {

int64_t ReadWholeNumber(std::string_view text) {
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
