#include "cli/options.h"

#include <algorithm>

#include "cli/quote.h"
#include "platform/errors.h"

namespace sumtext::cli {

namespace {

bool HasControlByte(std::string_view text) noexcept {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::string OptionName(std::string_view longName) { return "--" + std::string(longName); }

}  // namespace

Settings::Settings(std::span<const GivenOption> given, Encoding encoding) : encoding_(encoding) {
  values_.reserve(given.size());
  for (const GivenOption& option : given) {
    // A line break or an escape in a noun or a mask would reach every line of the output.
    if (HasControlByte(option.value)) {
      throw UsageError(OptionName(option.def->longName) + ": " + Quote(option.value, IsUtf8(encoding_)) +
                       " holds a control character");
    }
    try {
      const std::string& value = option.def->implied.empty() ? option.value : std::string(option.def->implied);
      values_.push_back({option.def->Canonical(), value, ToAnsi(encoding, value)});
    } catch (const platform::Exception& e) {
      throw UsageError(OptionName(option.def->longName) + ": " + e.Message());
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
  throw UsageError(OptionName(longName) + ": " + Quote(given, IsUtf8(encoding_)) + " " + std::string(why));
}

void Settings::RejectSaying(std::string_view longName, std::string_view libraryMessage) const {
  const Value* value = FindValue(longName);
  const std::string own = value == nullptr ? std::string() : "'" + value->ansi + "'";
  const std::size_t at = own.empty() ? std::string_view::npos : libraryMessage.find(own);
  std::string message = OptionName(longName) + ": ";
  if (at == std::string_view::npos) {
    AppendExternal(encoding_, libraryMessage, message);
  } else {
    AppendExternal(encoding_, libraryMessage.substr(0, at), message);
    message += Quote(value->given, IsUtf8(encoding_));
    AppendExternal(encoding_, libraryMessage.substr(at + own.size()), message);
  }
  throw UsageError(message);
}

}  // namespace sumtext::cli
