// The text forms of property values, shared by GetPropText/SetPropText and the form files.
#include <locale.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/component.h"
#include "platform/errors.h"
#include "platform/ident.h"
#include "platform/internal/form_file.h"
#include "platform/properties.h"
#include "platform/sysutils.h"

namespace platform {
namespace {

constexpr char kQuote = '\'';
constexpr unsigned char kFirstPrintable = 32;

// Printable runs in quotes, a quote doubled, each control character as a #nn code.
AnsiString QuoteString(std::string_view s) {
  if (s.empty()) return "''";
  AnsiString out;
  bool quoted = false;
  for (const char c : s) {
    const bool control = static_cast<unsigned char>(c) < kFirstPrintable;
    if (control == quoted) {
      out += kQuote;
      quoted = !quoted;
    }
    if (control) {
      out += '#' + IntToStr(static_cast<unsigned char>(c));
    } else {
      out += c;
      if (c == kQuote) out += kQuote;
    }
  }
  if (quoted) out += kQuote;
  return out;
}

[[noreturn]] void ThrowBadString(std::string_view text) {
  throw EConvertError("Invalid string constant: " + std::string(text));
}

// Reads the quoted run that starts at text[pos] into out; returns the position after it.
std::size_t ReadQuoted(std::string_view text, std::size_t pos, AnsiString& out) {
  for (++pos; pos < text.size(); ++pos) {
    if (text[pos] != kQuote) {
      out += text[pos];
    } else if (pos + 1 < text.size() && text[pos + 1] == kQuote) {
      out += kQuote;
      ++pos;
    } else {
      return pos + 1;
    }
  }
  ThrowBadString(text);
}

// Reads the #nn code that starts at text[pos] into out; returns the position after it.
std::size_t ReadCharCode(std::string_view text, std::size_t pos, AnsiString& out) {
  const char* first = text.data() + pos + 1;
  const char* last = text.data() + text.size();
  unsigned code = 0;
  const auto [end, ec] = std::from_chars(first, last, code);
  if (ec != std::errc() || end == first || code > 255) ThrowBadString(text);
  out += static_cast<char>(code);
  return static_cast<std::size_t>(end - text.data());
}

AnsiString UnquoteString(std::string_view text) {
  if (text.empty()) ThrowBadString(text);
  AnsiString out;
  for (std::size_t pos = 0; pos < text.size();) {
    if (text[pos] == kQuote) {
      pos = ReadQuoted(text, pos, out);
    } else if (text[pos] == '#') {
      pos = ReadCharCode(text, pos, out);
    } else {
      ThrowBadString(text);
    }
  }
  return out;
}

// from_chars reports subnormal results as out of range, so those go through strtold in the
// C locale, which returns the nearest subnormal and flags underflow only through errno.
bool ParseSubnormal(const std::string& text, long double& value) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  char* end = nullptr;
  errno = 0;
  value = strtold_l(text.c_str(), &end, cLocale);
  return end == text.c_str() + text.size() && value != 0 && std::fpclassify(value) == FP_SUBNORMAL;
}

long double ParseFloat(std::string_view text) {
  // The library's from_chars for long double may read on to a terminating NUL (it does for
  // the inf and nan spellings), so it is given a NUL-terminated copy.
  const std::string copy(text);
  long double value = 0;
  const auto [end, ec] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
  const bool whole = end == copy.data() + copy.size();
  if (whole && ec == std::errc()) return value;
  if (whole && ec == std::errc::result_out_of_range && ParseSubnormal(copy, value)) return value;
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

AnsiString FormatEnum(const TEnumInfo& info, int64_t ordinal) {
  if (ordinal >= 0 && static_cast<std::size_t>(ordinal) < info.members.size()) {
    return AnsiString(info.members[static_cast<std::size_t>(ordinal)]);
  }
  return IntToStr(ordinal);
}

// A member name, ignoring ASCII case, or a decimal ordinal for a value outside the members.
int64_t ParseEnum(const TEnumInfo& info, std::string_view text) {
  for (std::size_t i = 0; i < info.members.size(); ++i) {
    if (SameIdent(info.members[i], text)) return static_cast<int64_t>(i);
  }
  if (!text.empty() && IsDigit(text.front())) return StrToInt64(text);
  throw EConvertError("'" + std::string(text) + "' is not a member of " + std::string(info.name));
}

int64_t ParseBoolean(std::string_view text) {
  if (SameIdent(text, "True")) return 1;
  if (SameIdent(text, "False")) return 0;
  throw EConvertError("'" + std::string(text) + "' is not a valid Boolean value");
}

TNotifyEvent FindHandler(const THandlerTable& handlers, std::string_view text) {
  const auto it = handlers.find(text);
  if (it == handlers.end()) throw EConvertError("'" + std::string(text) + "' is not a known handler");
  return TNotifyEvent(it->second.Handler(), it->first);
}

}  // namespace

AnsiString GetPropText(const TComponent& component, const TPropInfo& prop) {
  switch (prop.Kind()) {
    case TTypeKind::Int64:
    case TTypeKind::Byte: return IntToStr(prop.GetOrd(component));
    case TTypeKind::Enumeration: return FormatEnum(*prop.EnumType(), prop.GetOrd(component));
    case TTypeKind::Boolean: return prop.GetOrd(component) != 0 ? "True" : "False";
    case TTypeKind::Float: return ShortestFloatText(prop.GetFloat(component));
    case TTypeKind::String: return QuoteString(prop.GetStr(component));
    case TTypeKind::Method: return prop.GetMethod(component).Name();
  }
  return {};
}

AnsiString GetPropText(const TComponent& component, std::string_view name) {
  return GetPropText(component, GetPropInfo(component, name));
}

namespace {

// What a value of the kind is, for the message that refuses a string in its place.
std::string ExpectedValue(const TPropInfo& prop) {
  switch (prop.Kind()) {
    case TTypeKind::Enumeration: return "a member of " + std::string(prop.EnumType()->name);
    case TTypeKind::Boolean: return "a valid Boolean value";
    case TTypeKind::Float: return "a valid floating point value";
    case TTypeKind::Method: return "a handler name";
    default: return "a valid integer value";
  }
}

// The text of a value as a message quotes it: cut after kMaxQuoted characters, and a quoted
// run that the cut leaves open closed again.
std::string CutValue(std::string_view text) {
  std::string cut = detail::CutQuoted(text);
  if (cut.size() < text.size() && std::count(cut.begin(), cut.end(), kQuote) % 2 == 1) cut += kQuote;
  return cut;
}

// A quoted string, or a #nn code, given where no string belongs; the text is shown as it is,
// quotes and all.
void RefuseString(const TPropInfo& prop, std::string_view text) {
  if (prop.Kind() == TTypeKind::String || text.empty() || (text.front() != kQuote && text.front() != '#')) return;
  throw EConvertError("the string " + CutValue(text) + " is not " + ExpectedValue(prop));
}

// A floating-point value that reads well but that the component refuses, say a money
// amount too large for the whole roubles: the message names the value as it was given.
void SetFloatText(TComponent& component, const TPropInfo& prop, std::string_view text) {
  const long double value = ParseFloat(text);
  try {
    prop.SetFloat(component, value);
  } catch (const EConvertError& e) {
    throw EConvertError("the value " + CutValue(text) + " is refused: " + detail::ShortenQuotes(e.Message()));
  }
}

}  // namespace

void SetPropText(TComponent& component, const TPropInfo& prop, std::string_view text, const THandlerTable& handlers) {
  RefuseString(prop, text);
  switch (prop.Kind()) {
    case TTypeKind::Int64:
    case TTypeKind::Byte: return prop.SetOrd(component, StrToInt64(text));
    case TTypeKind::Enumeration: return prop.SetOrd(component, ParseEnum(*prop.EnumType(), text));
    case TTypeKind::Boolean: return prop.SetOrd(component, ParseBoolean(text));
    case TTypeKind::Float: return SetFloatText(component, prop, text);
    case TTypeKind::String: return prop.SetStr(component, UnquoteString(text));
    case TTypeKind::Method: return prop.SetMethod(component, FindHandler(handlers, text));
  }
}

void SetPropText(TComponent& component, std::string_view name, std::string_view text, const THandlerTable& handlers) {
  SetPropText(component, GetPropInfo(component, name), text, handlers);
}

}  // namespace platform
