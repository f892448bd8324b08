// Format strings: the text copied as it is, each conversion's argument laid into it.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "sumtext/internal/number_mask.h"

namespace sumtext::detail {
namespace {

// Widths, precisions and indexes above this are refused rather than honoured.
constexpr int kMaxField = 4096;

// Thrown and caught inside this file: the format string cannot lay its arguments out.
struct Unformattable {};

// Reads one format string from left to right, appending to out as it goes.
class FormatWriter {
 public:
  FormatWriter(std::string_view format, const FormatArguments& args, std::string& out) noexcept
      : format_(format), args_(args), out_(out) {}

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

  std::size_t NextArg() {
    if (next_ >= args_.Count()) throw Unformattable{};
    return next_++;
  }

  static bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

  // A run of digits, or '*' taking the value from the next argument. Values beyond kMaxField
  // either way are refused, so nothing downstream can overflow.
  bool Number(int& value) {
    if (Peek() == '*') {
      ++pos_;
      const std::optional<int64_t> arg = args_.Whole(NextArg());
      if (!arg || *arg > kMaxField || *arg < -kMaxField) throw Unformattable{};
      value = static_cast<int>(*arg);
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
      if (n < 0 || static_cast<std::size_t>(n) >= args_.Count()) throw Unformattable{};
      next_ = static_cast<std::size_t>(n);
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
    const std::size_t place = NextArg();
    const std::size_t start = out_.size();
    if (!args_.Append(out_, place, type, field.precision)) throw Unformattable{};
    Pad(start, field);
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
  const FormatArguments& args_;
  std::string& out_;
  std::size_t pos_ = 0;
  std::size_t next_ = 0;
};

// One whole number, the only argument.
class WholeNumber final : public FormatArguments {
 public:
  explicit WholeNumber(int64_t value) noexcept : value_(value) {}
  std::size_t Count() const noexcept override { return 1; }
  std::optional<int64_t> Whole(std::size_t) const noexcept override { return value_; }
  bool Append(std::string& out, std::size_t, char type, int precision) const override {
    if (type != 'd' && type != 'u' && type != 'x') return false;
    AppendIntegerConversion(out, type, precision, value_);
    return true;
  }

 private:
  int64_t value_;
};

}  // namespace

bool FormatTo(std::string& out, std::string_view format, const FormatArguments& args) {
  const std::size_t original = out.size();
  try {
    FormatWriter(format, args, out).Run();
  } catch (const Unformattable&) {
    out.resize(original);
    return false;
  }
  return true;
}

bool FormatWholeNumber(std::string& out, std::string_view format, int64_t value) {
  return FormatTo(out, format, WholeNumber(value));
}

void AppendIntegerConversion(std::string& out, char type, int precision, int64_t value) {
  const bool negative = type == 'd' && value < 0;
  const auto bits = static_cast<uint64_t>(value);
  const uint64_t magnitude = negative ? 0 - bits : bits;
  std::array<char, 20> digits{};  // 2^64 - 1 has 20 decimal digits
  char* const first = digits.data();
  char* const last = std::to_chars(first, first + digits.size(), magnitude, type == 'x' ? 16 : 10).ptr;
  if (type == 'x') {
    std::transform(first, last, first, [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
  }
  if (negative) out += '-';
  out.append(static_cast<std::size_t>(std::max(precision - static_cast<int>(last - first), 0)), '0');
  out.append(first, last);
}

}  // namespace sumtext::detail
