// Format: the core's format strings, with the integers and long doubles of FormatArg.
#include "platform/format.h"

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "platform/errors.h"
#include "platform/internal/format_parts.h"
#include "sumtext/internal/number_mask.h"

namespace platform {
namespace {

// The arguments as the core's writer asks for them: an integer conversion takes an int64_t,
// a floating one a long double.
class Arguments final : public sumtext::detail::FormatArguments {
 public:
  explicit Arguments(std::span<const FormatArg> args) noexcept : args_(args) {}

  std::size_t Count() const noexcept override { return args_.size(); }

  std::optional<int64_t> Whole(std::size_t place) const noexcept override {
    const FormatArg& arg = args_[place];
    if (!std::holds_alternative<int64_t>(arg)) return std::nullopt;
    return std::get<int64_t>(arg);
  }

  bool Append(std::string& out, std::size_t place, char type, int precision) const override {
    const FormatArg& arg = args_[place];
    switch (type) {
      case 'd':
      case 'u':
      case 'x':
        if (!std::holds_alternative<int64_t>(arg)) return false;
        sumtext::detail::AppendIntegerConversion(out, type, precision, std::get<int64_t>(arg));
        return true;
      case 'e':
      case 'f':
      case 'g':
      case 'n':
        if (!std::holds_alternative<long double>(arg)) return false;
        detail::AppendFloat(out, type, precision, std::get<long double>(arg));
        return true;
      default:  // 's', 'm' and 'p' take arguments that Format never has; the rest are unknown
        return false;
    }
  }

 private:
  std::span<const FormatArg> args_;
};

}  // namespace

void FormatTo(AnsiString& out, std::string_view mask, std::span<const FormatArg> args) {
  if (!sumtext::detail::FormatTo(out, mask, Arguments(args))) {
    throw EConvertError("Format '" + std::string(mask) + "' invalid or incompatible with argument");
  }
}

AnsiString Format(std::string_view mask, std::span<const FormatArg> args) {
  AnsiString out;
  FormatTo(out, mask, args);
  return out;
}

}  // namespace platform
