// Fuzzes platform::Format with one integer or one long double argument.
//
// Input: a kind byte (bit 0: the argument is a long double), a conversion byte (bit 0 '-',
// bit 1 a width, bit 2 a precision, bits 3-4 the type), the width, the precision, the
// argument's bits (8 bytes, or the 10 bytes of an 80-bit value), then a mask.
//
// The mask from the input may be anything: Format gives text or raises EConvertError with
// the message that quotes it, and FormatTo leaves its output alone on the error. The
// conversion built from the header bytes always suits the argument, so it must succeed;
// an integer must read as printf writes it, a floating value must read back to itself
// within the rounding that its precision allows, and the width only adds blanks.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "fuzz/check.h"
#include "platform/errors.h"
#include "platform/format.h"

namespace {

using platform::AnsiString;
using platform::FormatArg;

struct Conversion {
  bool left;
  bool hasWidth;
  bool hasPrecision;
  int width;
  int precision;
  char type;
};

std::string MaskOf(const Conversion& c, bool withWidth) {
  std::string mask = "%";
  if (c.left) mask += '-';
  if (withWidth && c.hasWidth) mask += std::to_string(c.width);
  if (c.hasPrecision) mask += "." + std::to_string(c.precision);
  return mask + c.type;
}

AnsiString FormatOne(std::string_view mask, const FormatArg& arg) {
  return platform::Format(mask, std::span<const FormatArg>(&arg, 1));
}

// Any mask: text, or the format error that quotes the mask, and FormatTo agrees either way.
void CheckAnyMask(std::string_view mask, const FormatArg& arg) {
  const AnsiString prefix = "prefix:";
  AnsiString out = prefix;
  try {
    const AnsiString text = FormatOne(mask, arg);
    platform::FormatTo(out, mask, std::span<const FormatArg>(&arg, 1));
    fuzz::Require(out == prefix + text, "FormatTo appends what Format returns", out);
    if (mask.find('%') == std::string_view::npos) fuzz::Require(text == mask, "a mask without % is copied", text);
  } catch (const platform::EConvertError& e) {
    const std::string expected = "Format '" + std::string(mask) + "' invalid or incompatible with argument";
    fuzz::Require(e.Message() == expected, "the format error quotes the mask", e.Message());
    fuzz::Require(out == prefix, "FormatTo leaves its output as it was on an error", out);
  } catch (const platform::Exception& e) {
    fuzz::Require(false, "Format raises nothing but EConvertError", e.Message());
  }
}

// The width pads the unpadded text with blanks on the side that '-' selects.
void CheckWidth(const AnsiString& padded, const AnsiString& core, const Conversion& c) {
  const std::size_t width = c.hasWidth ? static_cast<std::size_t>(c.width) : 0;
  const std::string blanks(width > core.size() ? width - core.size() : 0, ' ');
  fuzz::Require(padded == (c.left ? core + blanks : blanks + core), "the width pads with blanks", padded);
}

void CheckInteger(const AnsiString& core, int64_t value, const Conversion& c) {
  // printf writes no digit for zero at precision 0; Format writes "0".
  const int precision = c.precision == 0 && value == 0 ? 1 : c.precision;
  const char* length = c.type == 'd' ? "lld" : c.type == 'u' ? "llu" : "llX";
  std::string cFormat = "%";
  if (c.hasPrecision) cFormat += "." + std::to_string(precision);
  cFormat += length;
  char expected[400];
  std::snprintf(expected, sizeof expected, cFormat.c_str(), static_cast<long long>(value));
  fuzz::Require(core == expected, "an integer conversion writes what printf writes", core);
}

// The number that the text reads as, '.' the decimal point, ',' separating thousands.
long double ReadBack(std::string_view text) {
  std::string digits;
  for (const char ch : text) {
    if (ch != ',') digits += ch;
  }
  char* end = nullptr;
  const long double value = std::strtold(digits.c_str(), &end);
  fuzz::Require(end == digits.c_str() + digits.size() && !digits.empty(), "the text is a number", text);
  return value;
}

// Digits after the point for f and n, significant digits for e and g.
int PrecisionOf(const Conversion& c) {
  if (c.type == 'f' || c.type == 'n') return c.hasPrecision ? c.precision : 2;
  return c.hasPrecision ? std::max(c.precision, 1) : 15;
}

// n writes what f writes, with a ',' between the groups of three digits of the whole part.
void CheckSeparators(const AnsiString& core, long double value, const Conversion& c) {
  Conversion fixed = c;
  fixed.type = 'f';
  AnsiString expected = FormatOne(MaskOf(fixed, false), FormatArg(value));
  const std::size_t first = expected.front() == '-' ? 1 : 0;
  for (std::size_t end = std::min(expected.find('.'), expected.size()); end > first + 3; end -= 3) {
    expected.insert(end - 3, 1, ',');
  }
  fuzz::Require(core == expected, "n is f with separators between thousands", core);
}

void CheckFloat(const AnsiString& core, long double value, const Conversion& c) {
  if (std::isnan(value)) return fuzz::Require(core == "NAN", "not a number writes NAN", core);
  if (std::isinf(value)) return fuzz::Require(core == (value < 0 ? "-INF" : "INF"), "infinity writes INF", core);
  fuzz::Require((core.front() == '-') == (value < 0), "the sign is that of the value", core);
  const int precision = PrecisionOf(c);
  const long double read = ReadBack(core);
  const long double magnitude = std::fabs(value);
  // The value is judged at 18 significant digits and then rounded to the precision.
  long double tolerance =
      magnitude * 1e-17L + std::fabs(read) * 1e-19L + std::numeric_limits<long double>::denorm_min();
  if (c.type == 'f' || c.type == 'n') {
    tolerance += 0.5L * std::pow(10.0L, -precision);
  } else {
    tolerance += magnitude * 0.5L * std::pow(10.0L, 1 - precision);
  }
  fuzz::Require(std::fabs(read - value) <= tolerance * (1 + 1e-9L), "the text reads back as the value", core);
  if (c.type == 'f' || c.type == 'n') {
    const std::size_t point = core.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : core.size() - point - 1;
    fuzz::Require(decimals == static_cast<std::size_t>(precision), "f and n write exactly the decimals asked", core);
  }
  if (c.type == 'n') CheckSeparators(core, value, c);
}

// The conversion built from the header always suits its argument.
void CheckConversion(const Conversion& c, const FormatArg& arg) {
  AnsiString padded, core;
  try {
    padded = FormatOne(MaskOf(c, true), arg);
    core = FormatOne(MaskOf(c, false), arg);
  } catch (const platform::Exception& e) {
    fuzz::Require(false, "a conversion that suits its argument succeeds", e.Message());
  }
  CheckWidth(padded, core, c);
  fuzz::Require(!core.empty(), "a conversion writes something", core);
  if (const auto* value = std::get_if<int64_t>(&arg)) {
    CheckInteger(core, *value, c);
  } else {
    CheckFloat(core, std::get<long double>(arg), c);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const bool isFloat = (in.Take<uint8_t>() & 1) != 0;
  const auto bits = in.Take<uint8_t>();
  Conversion c{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, in.Take<uint8_t>(), in.Take<uint8_t>(), 0};
  const int typeIndex = (bits >> 3) & 3;
  c.type = isFloat ? "fegn"[typeIndex] : "duxd"[typeIndex];
  const FormatArg arg = isFloat ? FormatArg(in.TakeBytes<long double>(10)) : FormatArg(in.Take<int64_t>());
  CheckConversion(c, arg);
  CheckAnyMask(in.Rest(), arg);
  return 0;
}
