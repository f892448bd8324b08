#include "cli/options.h"

#include <algorithm>

#include "platform/errors.h"

namespace sumtext {

Settings::Settings(std::span<const GivenOption> given, Encoding encoding) {
  values_.reserve(given.size());
  for (const GivenOption& option : given) {
    try {
      values_.push_back({option.def->longName, option.value, ToAnsi(encoding, option.value)});
    } catch (const platform::Exception& e) {
      throw UsageError("--" + std::string(option.def->longName) + ": " + e.Message());
    }
  }
}

const Settings::Value* Settings::FindValue(std::string_view longName) const noexcept {
  const auto it = std::find_if(values_.rbegin(), values_.rend(),
                               [&](const Value& value) { return value.longName == longName; });
  return it == values_.rend() ? nullptr : &*it;
}

const AnsiString* Settings::Find(std::string_view longName) const noexcept {
  const Value* value = FindValue(longName);
  return value == nullptr ? nullptr : &value->ansi;
}

void Settings::Reject(std::string_view longName, std::string_view why) const {
  const Value* value = FindValue(longName);
  const std::string given = value == nullptr ? std::string() : value->given;
  throw UsageError("--" + std::string(longName) + ": '" + given + "' " + std::string(why));
}

}  // namespace sumtext
