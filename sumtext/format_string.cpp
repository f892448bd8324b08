// Format strings of one whole number in UTF-8: the text copied, the number laid into each
// conversion.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "sumtext/internal/number_mask.h"

namespace sumtext::detail {
namespace {

// Widths, precisions and indexes above this are refused rather than honoured.
constexpr int kMaxField = 4096;

// Thrown and caught inside this file: the format string cannot lay the number out.
struct Unformattable {};

// Reads one format string from left to right, appending to out as it goes. The only argument
// is the number.
class FormatWriter {
 public:
  FormatWriter(std::string_view format, int64_t value, std::string& out) noexcept
      : format_(format), value_(value), out_(out) {}

  void Run() {
    while (pos_ < format_.size()) {
      const std::size_t percent = std::min(format_.find('%', pos_), format_.size());
      out_.append(format_.data() + pos_, percent - pos_);
      pos_ = percent;
      if (pos_ == format_.size()) return;
      ++pos_;
      if (Peek() == '%') {
        out_ += '%';
        ++pos_;
      } else {
        Conversion();
      }
    }
  }

 private:
  struct Field {
    bool left = false;
    int width = 0;
    int precision = -1;
  };

  // The character at the reading position; the string may not end inside a conversion.
  char Peek() const {
    if (pos_ == format_.size()) throw Unformattable{};
    return format_[pos_];
  }

  int64_t NextArg() {
    if (next_ >= 1) throw Unformattable{};
    ++next_;
    return value_;
  }

  static bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

  // A run of digits, or '*' taking the value from the next argument. Values beyond kMaxField
  // either way are refused, so nothing downstream can overflow.
  bool Number(int& value) {
    if (Peek() == '*') {
      ++pos_;
      const int64_t arg = NextArg();
      if (arg > kMaxField || arg < -kMaxField) throw Unformattable{};
      value = static_cast<int>(arg);
      return true;
    }
    if (!IsDigit(Peek())) return false;
    value = 0;
    for (; IsDigit(Peek()); ++pos_) {
      value = value * 10 + (format_[pos_] - '0');
      if (value > kMaxField) throw Unformattable{};
    }
    return true;
  }

  // [index:][-][width][.precision]; a negative width from '*' left-justifies, a negative
  // precision from '*' counts as none.
  Field ReadField() {
    Field field;
    int n = 0;
    bool haveWidth = Number(n);
    if (haveWidth && Peek() == ':') {
      if (n != 0) throw Unformattable{};  // the number is the only argument
      next_ = 0;
      ++pos_;
      haveWidth = false;
    }
    if (!haveWidth) {
      if (Peek() == '-') {
        field.left = true;
        ++pos_;
      }
      haveWidth = Number(n);
    }
    if (haveWidth) {
      field.left = field.left || n < 0;
      field.width = n < 0 ? -n : n;
    }
    if (Peek() == '.') {
      ++pos_;
      field.precision = Number(n) ? (n < 0 ? -1 : n) : 0;
    }
    return field;
  }

  void Conversion() {
    const Field field = ReadField();
    char type = Peek();
    if (type >= 'A' && type <= 'Z') type = static_cast<char>(type - 'A' + 'a');
    ++pos_;
    const int64_t value = NextArg();
    if (type != 'd' && type != 'u' && type != 'x') throw Unformattable{};
    const std::size_t start = out_.size();
    AppendInteger(type, field.precision, value);
    Pad(start, field);
  }

  // Signed decimal, unsigned decimal or upper-case hex, with at least precision digits.
  void AppendInteger(char type, int precision, int64_t value) {
    const bool negative = type == 'd' && value < 0;
    const auto bits = static_cast<uint64_t>(value);
    const uint64_t magnitude = negative ? 0 - bits : bits;
    std::array<char, 20> digits{};  // 2^64 - 1 has 20 decimal digits
    char* const first = digits.data();
    char* const last = std::to_chars(first, first + digits.size(), magnitude, type == 'x' ? 16 : 10).ptr;
    if (type == 'x') {
      std::transform(first, last, first, [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
    }
    if (negative) out_ += '-';
    out_.append(static_cast<std::size_t>(std::max(precision - static_cast<int>(last - first), 0)), '0');
    out_.append(first, last);
  }

  void Pad(std::size_t start, const Field& field) {
    const std::size_t length = out_.size() - start;
    const auto width = static_cast<std::size_t>(field.width);
    if (length >= width) return;
    if (field.left) {
      out_.append(width - length, ' ');
    } else {
      out_.insert(start, width - length, ' ');
    }
  }

  std::string_view format_;
  int64_t value_;
  std::string& out_;
  std::size_t pos_ = 0;
  std::size_t next_ = 0;
};

}  // namespace

bool FormatWholeNumber(std::string& out, std::string_view format, int64_t value) {
  const std::size_t original = out.size();
  try {
    FormatWriter(format, value, out).Run();
  } catch (const Unformattable&) {
    out.resize(original);
    return false;
  }
  return true;
}

}  // namespace sumtext::detail
