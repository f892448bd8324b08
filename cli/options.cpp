#include "cli/options.h"

#include <algorithm>

#include "cli/names.h"
#include "cli/quote.h"

namespace sumtext::cli {

namespace {

bool HasControlByte(std::string_view text) noexcept {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::string OptionName(std::string_view longName) { return "--" + std::string(longName); }

// The value the core reads for what the user gave: a flag's own, an old spelling's, or the text.
std::string CoreValue(const OptionDef& def, std::string utf8) {
  if (!def.implied.empty()) return std::string(def.implied);
  for (const ValueAlias& alias : def.values) {
    if (SameName(alias.spelling, utf8)) return std::string(alias.value);
  }
  return utf8;
}

}  // namespace

Settings::Settings(std::span<const GivenOption> given, Encoding encoding) : encoding_(encoding) {
  values_.reserve(given.size());
  for (const GivenOption& option : given) {
    // A line break or an escape in a noun or a mask would reach every line of the output.
    if (HasControlByte(option.value)) {
      throw UsageError(OptionName(option.def->longName) + ": " + Quote(option.value, IsUtf8(encoding_)) +
                       " holds a control character");
    }
    if (const auto problem = EncodingProblem(encoding, option.value)) {
      throw UsageError(OptionName(option.def->longName) + ": " + Quote(option.value, IsUtf8(encoding_)) + " " +
                       *problem);
    }
    std::string scratch;
    values_.push_back({option.def, CoreValue(*option.def, std::string(AsUtf8(encoding, option.value, scratch)))});
  }
}

// A message that begins with the option to blame names it once: "--unit 'попугай' is not …".
void Settings::Reject(const Value& value, std::string_view message) const {
  const std::string name = OptionName(value.def->longName);
  const bool named = message.starts_with(name + " ");
  throw UsageError((named ? std::string() : name + ": ") + FromUtf8(encoding_, message));
}

}  // namespace sumtext::cli
